/*
 * Declares a preset that redraws the whole picture with one material, which the owner has to set
 * before the first render.
 */
#pragma once

#include <memory>

#include "animation/photo/presets/photo_preset.h"

namespace KavoPhoto::Presets {

/// Runs the whole picture through a material: a filter.
class MaterialPreset final : public IPhotoPreset {
public:
    MaterialPreset() : MaterialPreset(PhotoPresetResolution::High) {}
    explicit MaterialPreset(PhotoPresetResolution resolution);

    int PhotoWidth() const override { return m_PhotoWidth; }
    // Only the size check reads this value; the filter itself works at the texture's own size.
    void SetPhotoWidth(int pixels) override { m_PhotoWidth = pixels; }
    int PhotoHeight() const override { return m_PhotoHeight; }
    void SetPhotoHeight(int pixels) override { m_PhotoHeight = pixels; }
    /// Receives the picture as "_MainTex".
    std::shared_ptr<Engine::Material> Material;

    void OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera) override;

private:
    // Has no default here, as the resolution constructor sets both sides.
    int m_PhotoWidth;
    int m_PhotoHeight;
};

}  // namespace KavoPhoto::Presets
