/*
 * Passes one render texture through the presets in list order, so that each draws on what the
 * earlier ones left.
 */
#include "animation/photo/presets/multi_preset.h"

#include "platform/render/render_texture.h"

namespace KavoPhoto::Presets {

MultiPreset::MultiPreset(PhotoPresetResolution resolution)
    : PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
      PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

void MultiPreset::OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera) {
    PhotoPresetUtil::CheckSize(*renderTexture, PhotoWidth, PhotoHeight);
    for (const auto& preset : m_Presets) {
        // An empty slot is skipped and the chain goes on.
        if (!preset)
            continue;
        // The size is written into the preset itself and stays there after the chain has run.
        preset->SetPhotoWidth(PhotoWidth);
        preset->SetPhotoHeight(PhotoHeight);
        preset->OnPostRender(renderTexture, camera);
    }
}

}  // namespace KavoPhoto::Presets
