/*
 * Overrides one colour property on a renderer through its property block. Waking resolves the
 * property name to an ID and shows the stored colour; later changes pass through SetColor to
 * ApplyColor, which does nothing unless the shared material has the property.
 */
#include "playset/rigs/effects/material_colorer.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"

namespace KavoPlayset::Effects::Color {

ENGINE_REGISTER(MaterialColorer, "KavoPlayset.Effects.Color.MaterialColorer");

void MaterialColorer::Describe(Engine::Schema<MaterialColorer>& schema) {
    schema.Field("m_Renderer", &MaterialColorer::m_Renderer);
    schema.Field("m_PropertyName", &MaterialColorer::m_PropertyName);
    schema.Field("m_Color", &MaterialColorer::m_Color);
}

void MaterialColorer::OnWake() {
    // The ID has to be resolved before ApplyColor, which looks the property up by it. A name set
    // after waking has no effect until the ID is set too.
    m_ColorPropertyID = Engine::MaterialProperties::PropertyToID(m_PropertyName);
    ApplyColor(m_Color);
}

void MaterialColorer::SetColor(const Engine::Color& color) {
    if (color == m_Color)
        return;
    m_Color = color;
    ApplyColor(color);
}

bool MaterialColorer::IsEnabled() const {
    Engine::Renderer* renderer = m_Renderer.Get();
    if (!renderer || !renderer->SharedMaterial())
        return false;
    return renderer->SharedMaterial()->HasProperty(Engine::MaterialProperties::PropertyName(m_ColorPropertyID));
}

const Engine::MaterialPropertyBlock& MaterialColorer::GetMaterialPropertyBlock() {
    if (!m_HasPropertyBlock) {
        if (Engine::Renderer* renderer = m_Renderer.Get())
            renderer->GetPropertyBlock(m_MaterialPropertyBlock);
        m_HasPropertyBlock = true;
    }
    return m_MaterialPropertyBlock;
}

void MaterialColorer::ApplyColor(const Engine::Color& color) {
    if (!IsEnabled())
        return;
    // Loads the renderer's existing values before the first write, so they are handed back along
    // with the colour.
    GetMaterialPropertyBlock();
    m_MaterialPropertyBlock.SetColor(Engine::MaterialProperties::PropertyName(m_ColorPropertyID), color);
    m_Renderer->SetPropertyBlock(m_MaterialPropertyBlock);
}

}  // namespace KavoPlayset::Effects::Color
