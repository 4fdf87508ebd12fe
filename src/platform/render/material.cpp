#include "platform/render/material.h"

#include <algorithm>

#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::BlendMode, {{"Off", Engine::BlendMode::Off},
                                {"Alpha", Engine::BlendMode::Alpha},
                                {"Additive", Engine::BlendMode::Additive}});

namespace Engine {

ENGINE_REGISTER(Material, "Engine.Material");

void Material::Describe(Schema<Material>& schema) {
    schema.Base<Asset>();
    schema.Field("Shader", &Material::m_Shader);
    schema.Field("RenderQueue", &Material::m_RenderQueue);
}

Material::Material(std::shared_ptr<Shader> shader) : m_Shader(shader ? std::move(shader) : Shader::Default()) {}

Material::~Material() = default;

std::shared_ptr<Material> Material::Instantiate() const {
    auto copy = std::make_shared<Material>(m_Shader);
    copy->SetName(Name() + " (Instance)");
    copy->m_Properties = m_Properties;
    copy->m_RenderQueue = m_RenderQueue;
    copy->m_Blending = m_Blending;
    copy->m_BlendingSet = m_BlendingSet;
    return copy;
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    m_Shader = shader ? std::move(shader) : Shader::Default();
}

float Material::GetFloat(std::string_view name) const {
    const Shader::Property* p = m_Shader->FindProperty(name);
    return m_Properties.GetFloat(name, p ? p->Default.x : 0.0f);
}

Color Material::GetColor(std::string_view name) const {
    const Shader::Property* p = m_Shader->FindProperty(name);
    return m_Properties.GetColor(name, p ? p->Default : Color(0.0f));
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_Properties.SetTexture(name, std::move(texture));
}

bool Material::HasProperty(std::string_view name) const {
    return m_Shader->HasProperty(name);
}

int Material::RenderQueue() const {
    return m_RenderQueue >= 0 ? m_RenderQueue : m_Shader->RenderQueue();
}

BlendMode Material::Blending() const {
    if (m_BlendingSet)
        return m_Blending;
    return m_Shader->IsBlended() ? BlendMode::Alpha : BlendMode::Off;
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
