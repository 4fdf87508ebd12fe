#pragma once

#include <string>

#include "platform/math/types.h"
#include "platform/render/material_properties.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Renderer;
}

namespace KavoPlayset::Effects::Color {

/// Gives one renderer its own value of one colour property through its property block, so that objects sharing
/// a material can each show their own colour without a copy of it.
class MaterialColorer : public Engine::Component {
public:
    static void Describe(Engine::Schema<MaterialColorer>& schema);

    Engine::Color GetColor() const { return m_Color; }
    /// Stores and shows a colour that differs from the stored one; the same colour again does nothing.
    void SetColor(const Engine::Color& color);
    Engine::Renderer* GetRenderer() const { return m_Renderer.Get(); }
    void SetRenderer(Engine::Renderer* renderer) { m_Renderer = renderer; }
    const std::string& PropertyName() const { return m_PropertyName; }
    void SetPropertyName(std::string name) { m_PropertyName = std::move(name); }
    int ColorPropertyID() const { return m_ColorPropertyID; }
    void SetColorPropertyID(int id) { m_ColorPropertyID = id; }
    /// The renderer is set and its shared material has the property.
    bool IsEnabled() const;
    const Engine::MaterialPropertyBlock& GetMaterialPropertyBlock();

    void ApplyColor(const Engine::Color& color);

private:
    void OnWake() override;

    Engine::Ref<Engine::Renderer> m_Renderer;
    std::string m_PropertyName;
    Engine::Color m_Color{0.0f};
    Engine::MaterialPropertyBlock m_MaterialPropertyBlock;
    bool m_HasPropertyBlock = false;  // filled from the renderer's own block at the first application
    int m_ColorPropertyID = -1;
};

}  // namespace KavoPlayset::Effects::Color
