/*
 * Resolves what a material draws with: its own value where one is set, otherwise the shader's.
 * Property reads go through m_Properties with the shader's default as fallback, and the render
 * queue and blending follow the same pattern with -1 and an empty optional as "not set". GetShader
 * stands in the default shader for a missing one, so the other getters can use its result without
 * a check. The FieldCodec at the top moves the property values to and from data.
 */
#include "platform/render/material.h"

#include <algorithm>

#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::BlendMode, {{"Off", Engine::BlendMode::Off},
                                {"Alpha", Engine::BlendMode::Alpha},
                                {"Additive", Engine::BlendMode::Additive}});

namespace Engine {

/// Material properties in data: an object from property name to a number (a float), a list of four numbers (a
/// colour or vector) or a texture's GUID or resource name.
template <>
struct FieldCodec<MaterialProperties> {
    // Null leaves the properties as they were, and named ones are laid over those already there,
    // since nothing is cleared first. A member of the wrong kind is reported and skipped; the rest
    // are still read.
    static void Read(MaterialProperties& out, const Data& value, LoadContext& context) {
        if (value.IsNull())
            return;
        if (!value.IsObject()) {
            context.Fail("", "expected property names with their values");
            return;
        }
        for (const auto& member : value.GetMembers()) {
            const Data& item = member.Value;
            if (item.IsNumber()) {
                out.SetFloat(member.Key, item.AsFloat());
            } else if (item.IsArray() && item.Size() == 4) {
                Color color(0.0f);
                FieldCodec<Color>::Read(color, item, context);
                out.SetColor(member.Key, color);
            } else if (item.IsString() || item.IsNull()) {
                std::shared_ptr<Texture> texture;
                FieldCodec<std::shared_ptr<Texture>>::Read(texture, item, context);
                out.SetTexture(member.Key, std::move(texture));
            } else {
                context.Fail(member.Key, "expected a number, four numbers or a texture");
            }
        }
    }
    // The IsVector mark is not written: a vector goes out as four numbers and Read brings it back
    // as a colour with the same values.
    static void Write(const MaterialProperties& in, Data& value) {
        value = Data::MakeObject();
        for (const MaterialProperties::Entry& entry : in.Entries()) {
            Data& item = value[entry.Name];
            if (const float* number = std::get_if<float>(&entry.Item))
                item = Data(*number);
            else if (const Color* color = std::get_if<Color>(&entry.Item))
                FieldCodec<Color>::Write(*color, item);
            else
                FieldCodec<std::shared_ptr<Texture>>::Write(std::get<std::shared_ptr<Texture>>(entry.Item), item);
        }
    }
    static void Copy(const MaterialProperties& from, MaterialProperties& to, const CloneContext&) { to = from; }
};

ENGINE_REGISTER(Material, "Engine.Material");

void Material::Describe(Schema<Material>& schema) {
    schema.Base<Asset>();
    schema.Field("Shader", &Material::m_Shader);
    schema.Field("RenderQueue", &Material::m_RenderQueue);
    schema.Field("Properties", &Material::m_Properties);
    schema.Field("Blending", &Material::m_Blending);
}

Material::Material(std::shared_ptr<Shader> shader) : m_Shader(shader ? std::move(shader) : Shader::Default()) {}

Material::~Material() = default;

// Copies the raw fields, not the resolved getters, so a queue of -1 or an unset blending in the
// copy goes on following the shader. Textures are shared with the original, not duplicated.
std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(m_Shader);
    copy->SetName(Name() + " (Instance)");
    copy->m_Properties = m_Properties;
    copy->m_RenderQueue = m_RenderQueue;
    copy->m_Blending = m_Blending;
    return copy;
}

// The fallback is static because a reference is returned, which must outlive the call.
const std::shared_ptr<Shader>& Material::GetShader() const {
    static const std::shared_ptr<Shader> fallback = Shader::Default();
    return m_Shader ? m_Shader : fallback;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    m_Shader = shader ? std::move(shader) : Shader::Default();
}

// The fallback also applies when the stored value is of another kind. A name the shader does not
// know still reads back what was stored, or 0 if nothing was.
float Material::GetFloat(std::string_view name) const {
    const Shader::Property* p = GetShader()->FindProperty(name);
    return m_Properties.GetFloat(name, p ? p->Default.x : 0.0f);
}

Color Material::GetColor(std::string_view name) const {
    const Shader::Property* p = GetShader()->FindProperty(name);
    return m_Properties.GetColor(name, p ? p->Default : Color(0.0f));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_Properties.SetTexture(name, std::move(texture));
}

bool Material::HasProperty(std::string_view name) const {
    return GetShader()->HasProperty(name);
}

// Any negative queue follows the shader, not just -1.
int Material::RenderQueue() const {
    return m_RenderQueue >= 0 ? m_RenderQueue : GetShader()->RenderQueue();
}

// A stored Off counts as a choice and switches blending off even for a blended shader; only an
// empty optional follows it.
BlendMode Material::Blending() const {
    if (m_Blending)
        return *m_Blending;
    return GetShader()->IsBlended() ? BlendMode::Alpha : BlendMode::Off;
}

void Material::SetStencil(StencilCompare compare, StencilOp pass, int reference, int readMask, int writeMask) {
    SetFloat("_StencilComp", static_cast<float>(compare));
    SetFloat("_StencilOp", static_cast<float>(pass));
    SetFloat("_Ref", static_cast<float>(reference));
    SetFloat("_ReadMask", static_cast<float>(readMask));
    SetFloat("_WriteMask", static_cast<float>(writeMask));
}

StencilCompare Material::GetStencilCompare() const {
    int value = static_cast<int>(GetFloat("_StencilComp"));
    return static_cast<StencilCompare>(std::clamp(value, 0, static_cast<int>(StencilCompare::Always)));
}

StencilOp Material::GetStencilPass() const {
    int value = static_cast<int>(GetFloat("_StencilOp"));
    return static_cast<StencilOp>(std::clamp(value, 0, static_cast<int>(StencilOp::DecrementWrap)));
}

}  // namespace Engine
