/*
 * Turns value trees into JSON text and fills typed records from it, optionally translating names
 * between PascalCase and underscores. Writing builds a renamed copy of the whole tree and then
 * prints it. Reading leaves the tree as parsed and instead translates each field name of the
 * record before looking it up, so both directions use the same PascalCase-to-underscore rule. A
 * load context carries that rule down into nested records.
 */
#include "foundation/data/json_convert.h"

#include <cctype>

#include "platform/core/log.h"

namespace KavoUtils {

constexpr int INDENT = 2;  // spaces

namespace JsonConvertStringExtensions {

std::string PascalToUnderscoreCase(std::string_view words) {
    std::string out;
    out.reserve(words.size() * 2);
    for (size_t i = 0; i < words.size(); ++i) {
        auto c = static_cast<unsigned char>(words[i]);
        // No underscore goes before the first letter, and each later capital gets its own: ItemID2
        // becomes item_i_d2.
        if (i > 0 && std::isupper(c))
            out += '_';
        out += static_cast<char>(std::tolower(c));
    }
    return out;
}

std::string SingleWordToPascalCase(std::string_view word) {
    std::string out(word);
    if (!out.empty())
        out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string UnderscoreWordsToPascalCase(std::string_view underscoreLowercaseWords) {
    std::string out;
    size_t start = 0;
    // Runs once more when start equals the size, so text ending in an underscore finishes on an
    // empty piece that is skipped. For a__b the pieces are a, an empty one and b, giving AB.
    while (start <= underscoreLowercaseWords.size()) {
        size_t end = underscoreLowercaseWords.find('_', start);
        if (end == std::string_view::npos)
            end = underscoreLowercaseWords.size();
        if (end > start)
            out += SingleWordToPascalCase(underscoreLowercaseWords.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

}  // namespace JsonConvertStringExtensions

std::string UnderscoreLowerCasePropertyNameContractResolver::ResolvePropertyName(std::string_view name) const {
    return JsonConvertStringExtensions::PascalToUnderscoreCase(name);
}

std::string PascalCasePropertyNameContractResolver::ResolvePropertyName(std::string_view name) const {
    return JsonConvertStringExtensions::UnderscoreWordsToPascalCase(name);
}

const PropertyNameContractResolver* JsonConvert::ResolverFor(Settings settings) {
    // Both rules are function statics, so the returned pointers stay valid between calls and
    // callers must not delete them.
    static const UnderscoreLowerCasePropertyNameContractResolver objectToJson;
    // Also goes from PascalCase to underscores, because reading starts from a field of the code:
    // ItemId is sought in the text under item_id.
    static const UnderscoreLowerCasePropertyNameContractResolver jsonToObject;
    switch (settings) {
        case Settings::ObjectToJson:
            return &objectToJson;
        case Settings::JsonToObject:
            return &jsonToObject;
        case Settings::None:
            break;
    }
    return nullptr;
}

namespace {

// Copies recursively; a value that is neither array nor object comes back unchanged, which ends
// the recursion. Names that differ just in style collide: ItemId and item_id both resolve to
// item_id.
Engine::Data Renamed(const Engine::Data& value, const PropertyNameContractResolver& resolver) {
    if (value.IsArray()) {
        Engine::Data out = Engine::Data::MakeArray();
        for (const Engine::Data& element : value.Elements())
            out.Append(Renamed(element, resolver));
        return out;
    }
    if (!value.IsObject())
        return value;
    Engine::Data out = Engine::Data::MakeObject();
    for (const Engine::Data::Member& member : value.GetMembers())
        out[resolver.ResolvePropertyName(member.Key)] = Renamed(member.Value, resolver);
    return out;
}

/// Field readers need a load context; plain JSON has no references or assets to resolve. The naming rule
/// reaches every record read through it, however deep inside other records and arrays.
class PlainContext final : public Engine::LoadContext {
public:
    explicit PlainContext(const PropertyNameContractResolver* resolver) : m_Resolver(resolver) {}

    Engine::Object* FindObject(const Engine::Data&, const Engine::TypeInfo*) override { return nullptr; }
    std::shared_ptr<Engine::Object> FindAsset(const Engine::Data&, std::type_index) override { return nullptr; }
    void Fail(std::string_view field, std::string_view why) override {
        Engine::Log::Warning("[JsonConvert] {0}: {1}", std::string(field), std::string(why));
    }
    // Without a rule too, so that members no field claims are passed over at every depth, as at the top.
    bool RenamesFields() const override { return true; }
    std::string FieldKey(std::string_view field) const override {
        return m_Resolver ? m_Resolver->ResolvePropertyName(field) : std::string(field);
    }

private:
    const PropertyNameContractResolver* m_Resolver;
};

}  // namespace

std::string JsonConvert::SerializeObject(const Engine::Data& value, Formatting formatting, Settings settings) {
    int indent = formatting == Formatting::Indented ? INDENT : -1;
    if (const PropertyNameContractResolver* resolver = ResolverFor(settings))
        return Renamed(value, *resolver).ToJson(indent);
    return value.ToJson(indent);
}

std::optional<Engine::Data> JsonConvert::Parse(std::string_view text) {
    // Empty text counts as no value, not as an error; text of blanks alone still goes to the
    // parser.
    if (text.empty())
        return std::nullopt;
    std::string error;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(text, &error);
    if (!data)
        throw JsonParseError(error);
    return data;
}

std::optional<Engine::Data> JsonConvert::DeserializeObject(std::string_view text, Settings) {
    // A tree keeps the names as written: the rule maps code's names, and a tree has none.
    return Parse(text);
}

// The record must be an object of the given type, since fields are written through an untyped
// pointer. A field whose key is absent is not read and keeps what the caller put there, which in
// DeserializeObject is the T{} default.
void JsonConvert::ReadRecord(std::type_index type, void* record, const Engine::Data& data,
                             const PropertyNameContractResolver* resolver) {
    const Engine::TypeInfo* info = Engine::TypeRegistry::Find(type);
    if (!info)
        throw Engine::InvalidOperation("JsonConvert: the type has no schema.");
    PlainContext context(resolver);
    info->ForEachField([&](const Engine::FieldInfo& field) {
        if (const Engine::Data* value = data.Find(context.FieldKey(field.Name)))
            field.Read(record, *value, context);
    });
}

}  // namespace KavoUtils
