#pragma once

#include <memory>
#include <vector>

#include "animation/photo/presets/photo_preset.h"

namespace KavoPhoto::Presets {

/// Runs several presets in order over one picture, each at the chain's size.
class MultiPreset final {
public:
    MultiPreset() : MultiPreset(PhotoPresetResolution::High) {}
    explicit MultiPreset(PhotoPresetResolution resolution);

    int PhotoWidth = 1024;
    int PhotoHeight = 1024;

    std::vector<std::shared_ptr<IPhotoPreset>>& Presets() { return m_Presets; }

    /// A failure in one preset ends the chain.
    void OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera);

private:
    std::vector<std::shared_ptr<IPhotoPreset>> m_Presets;
};

}  // namespace KavoPhoto::Presets
