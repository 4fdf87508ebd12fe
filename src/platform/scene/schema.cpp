/*
 * Carries records, colours, rotations, rectangles and boxes between data and memory, for the
 * codecs that need no template. A field read goes through FieldInfo::Read, which wraps the context
 * in a FieldScope, so that a codec can fail with an empty field name and still have the field
 * named in the report.
 */
#include "platform/scene/schema.h"

#include "platform/core/hex.h"
#include "platform/math/math.h"

namespace Engine {

namespace {

/// Passes everything on, naming the field in failures that name none.
class FieldScope final : public LoadContext {
public:
    // Holds both by reference, so a scope must not outlive the Read call that makes it.
    FieldScope(LoadContext& inner, const std::string& field) : m_Inner(inner), m_Field(field) {}
    Object* FindObject(const Data& reference, const TypeInfo* expected) override {
        return m_Inner.FindObject(reference, expected);
    }
    std::shared_ptr<Object> FindAsset(const Data& reference, std::type_index type) override {
        return m_Inner.FindAsset(reference, type);
    }
    void Fail(std::string_view field, std::string_view why) override {
        // The innermost field gives the name: a bad "Width" inside a record field "Box" is filled
        // in as "Width", and the outer scope passes that on unchanged.
        m_Inner.Fail(field.empty() ? std::string_view(m_Field) : field, why);
    }
    bool RenamesFields() const override { return m_Inner.RenamesFields(); }
    std::string FieldKey(std::string_view field) const override { return m_Inner.FieldKey(field); }

private:
    LoadContext& m_Inner;
    const std::string& m_Field;
};

}  // namespace

void FieldInfo::Read(void* object, const Data& value, LoadContext& context) const {
    FieldScope scoped(context, Name);
    ReadValue(object, value, scoped);
}

namespace Detail {

const TypeInfo* RequireType(std::type_index cpp) {
    const TypeInfo* info = TypeRegistry::Find(cpp);
    if (!info)
        throw InvalidOperation(std::string("Type ") + cpp.name() + " has no schema.");
    return info;
}

// A null leaves the record as it is without complaint, and fields missing from the data keep their
// present values.
void ReadRecord(const TypeInfo& type, void* object, const Data& value, LoadContext& context) {
    if (!value.IsObject()) {
        if (!value.IsNull())
            context.Fail("", "expected a record of " + type.Name);
        return;
    }
    // The data's keys are in the context's own spelling here, so the walk goes from schema to
    // data. A key that matches no field goes unreported in this mode.
    if (context.RenamesFields()) {
        type.ForEachField([&](const FieldInfo& field) {
            if (const Data* member = value.Find(context.FieldKey(field.Name)))
                field.Read(object, *member, context);
        });
        return;
    }
    for (const auto& member : value.GetMembers()) {
        const FieldInfo* field = type.FindField(member.Key);
        if (!field) {
            context.Fail(member.Key, "no such field on " + type.Name);
            continue;
        }
        field->Read(object, member.Value, context);
    }
}

void WriteRecord(const TypeInfo& type, const void* object, Data& value) {
    value = Data::MakeObject();
    type.ForEachField([&](const FieldInfo& field) { field.Write(object, value[field.Name]); });
}

void CopyRecord(const TypeInfo& type, const void* from, void* to, const CloneContext& context) {
    type.ForEachField([&](const FieldInfo& field) { field.Copy(from, to, context); });
}

}  // namespace Detail

// "#FF8000" gives 255/255, 128/255 and 0/255, about (1, 0.502, 0), with alpha left at 1; nine
// characters fill alpha as well. The result is written only once every digit has parsed.
bool ParseHexColor(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9)
        return false;
    if (text[0] != '#')
        return false;
    float channels[4] = {0, 0, 0, 1};
    for (size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = HexDigitValue(text[1 + i * 2]);
        int low = HexDigitValue(text[2 + i * 2]);
        if (high < 0 || low < 0)
            return false;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

void FieldCodec<Quaternion>::Read(Quaternion& out, const Data& value, LoadContext& context) {
    // Starts from zero rather than from the present rotation, so [0, 90] means 90 degrees for y
    // and none for x and z.
    Vector3 degrees(0.0f);
    FieldCodec<Vector3>::Read(degrees, value, context);
    out = Math::Euler(degrees);
}

void FieldCodec<Quaternion>::Write(const Quaternion& in, Data& value) {
    FieldCodec<Vector3>::Write(Math::ToEuler(in), value);
}

void FieldCodec<Rect>::Read(Rect& out, const Data& value, LoadContext& context) {
    // Unlike a vector, a rectangle takes no partial list: with other than four elements it stays
    // as it was.
    if (!value.IsArray() || value.Size() != 4) {
        context.Fail("", "expected [x, y, width, height]");
        return;
    }
    out = {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat(), value[3].AsFloat()};
}

void FieldCodec<Rect>::Write(const Rect& in, Data& value) {
    value = Data::MakeArray();
    value.Append(in.X);
    value.Append(in.Y);
    value.Append(in.Width);
    value.Append(in.Height);
}

void FieldCodec<Bounds>::Read(Bounds& out, const Data& value, LoadContext& context) {
    if (!value.IsArray() || value.Size() != 6) {
        context.Fail("", "expected [centre x, y, z, extent x, y, z]");
        return;
    }
    // The list [0, 1, 0, 2, 3, 4] gives centre (0, 1, 0) and extents (2, 3, 4).
    out.Center = {value[0].AsFloat(), value[1].AsFloat(), value[2].AsFloat()};
    out.Extents = {value[3].AsFloat(), value[4].AsFloat(), value[5].AsFloat()};
}

void FieldCodec<Bounds>::Write(const Bounds& in, Data& value) {
    value = Data::MakeArray();
    for (int i = 0; i < 3; ++i)
        value.Append(in.Center[i]);
    for (int i = 0; i < 3; ++i)
        value.Append(in.Extents[i]);
}

}  // namespace Engine
