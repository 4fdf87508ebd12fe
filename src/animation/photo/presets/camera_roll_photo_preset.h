#pragma once

#include <memory>

#include "animation/photo/presets/photo_preset.h"

namespace KavoPhoto::Presets {

/// Stamps the brand logo into a corner of photos that go to the gallery.
class CameraRollPhotoPreset final : public IPhotoPreset {
public:
    static constexpr const char* LOGO_MESH = "LogoMesh";
    static constexpr const char* LOGO_MATERIAL = "LogoMaterial";

    CameraRollPhotoPreset() : CameraRollPhotoPreset(PhotoPresetResolution::High) {}
    explicit CameraRollPhotoPreset(PhotoPresetResolution resolution);

    Engine::TextAnchor LogoAlignment = Engine::TextAnchor::LowerRight;
    float LogoScale = 0.29f;  // logo width over photo width
    int m_PhotoWidth = 1024;
    int m_PhotoHeight = 1024;
    /// From the edges, as fractions of the photo's width (x) and height (y).
    Engine::Vector2 LogoPadding{0.05f, 0.05f};

    int PhotoWidth() const override { return m_PhotoWidth; }
    void SetPhotoWidth(int pixels) override { m_PhotoWidth = pixels; }
    int PhotoHeight() const override { return m_PhotoHeight; }
    void SetPhotoHeight(int pixels) override { m_PhotoHeight = pixels; }

    /// Both loaded from the built-in resources on every read.
    std::shared_ptr<Engine::Mesh> LogoMesh() const;
    std::shared_ptr<Engine::Material> LogoMaterial() const;
    /// Photo pixels per logo-mesh unit at scale 1.
    float LogoSizeToPhotoRatio() const;
    Engine::Vector3 GetLogoPosition(float scale) const;

    void OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera) override;
};

}  // namespace KavoPhoto::Presets
