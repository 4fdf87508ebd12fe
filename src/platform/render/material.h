#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/assets/asset.h"
#include "platform/render/material_properties.h"

namespace Engine {

template <class T>
class Schema;
class Shader;

enum class BlendMode { Off, Alpha, Additive };
/// Stencil tests, numbered as materials store them in "_StencilComp".
enum class StencilCompare { Disabled, Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
/// What a passing fragment does to the stencil, as stored in "_StencilOp".
enum class StencilOp {
    Keep,
    Zero,
    Replace,
    IncrementSaturate,
    DecrementSaturate,
    Invert,
    IncrementWrap,
    DecrementWrap
};

/// A shader with its property values, render queue and blending: what renderers draw with, shared between them.
class Material final : public Asset {
public:
    static void Describe(Schema<Material>& schema);

    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    ~Material() override;
    /// A copy with the same shader and values, named "<name> (Instance)".
    std::shared_ptr<Material> Instantiate() const;

    /// Never null: a material loaded without a shader draws with the default one.
    const std::shared_ptr<Shader>& GetShader() const;
    void SetShader(std::shared_ptr<Shader> shader);

    /// "_Color".
    Color GetColor() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    /// "_MainTex".
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    /// Values read back as written, else the shader's default.
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { m_Properties.SetFloat(name, value); }
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value) { m_Properties.SetColor(name, value); }
    Vector4 GetVector(std::string_view name) const { return GetColor(name); }
    void SetVector(std::string_view name, const Vector4& value) { m_Properties.SetVector(name, value); }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const { return m_Properties.GetTexture(name); }
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    /// Whether the shader reads a property of that name.
    bool HasProperty(std::string_view name) const;
    const MaterialProperties& Properties() const { return m_Properties; }

    /// Lower queues draw first among renderers at one depth; -1 follows the shader.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }
    BlendMode Blending() const;
    void SetBlending(BlendMode mode) { m_Blending = mode; }

    /// Stencil through "_Ref", "_ReadMask", "_WriteMask", "_StencilComp" and "_StencilOp".
    void SetStencil(StencilCompare compare, StencilOp pass, int reference, int readMask = 255, int writeMask = 255);
    StencilCompare GetStencilCompare() const;
    StencilOp GetStencilPass() const;

private:
    std::shared_ptr<Shader> m_Shader;
    MaterialProperties m_Properties;
    int m_RenderQueue = -1;
    std::optional<BlendMode> m_Blending;  // none follows the shader
};

}  // namespace Engine
