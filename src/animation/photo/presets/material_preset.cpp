/*
 * Filters the finished picture in place: Material draws it into a temporary texture, and a plain
 * copy brings the result back into the caller's texture.
 */
#include "animation/photo/presets/material_preset.h"

#include "platform/core/log.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"

namespace KavoPhoto::Presets {

MaterialPreset::MaterialPreset(PhotoPresetResolution resolution)
    : m_PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
      m_PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

void MaterialPreset::OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node&) {
    PhotoPresetUtil::CheckSize(*renderTexture, m_PhotoWidth, m_PhotoHeight);
    if (!Material) {
        Engine::Log::Error("Material hasn't been set on the MaterialPreset!");
        return;
    }
    // A texture can't be read and drawn to in the same blit, so the filtered picture needs a
    // second one of equal size.
    std::shared_ptr<Engine::RenderTexture> temporary =
        Engine::RenderTexture::GetTemporary(renderTexture->Width(), renderTexture->Height(), 0, 1);
    Engine::Graphics::Blit(renderTexture.get(), temporary.get(), Material.get());
    Engine::Graphics::Blit(temporary.get(), renderTexture.get());
    // Given back only now, after the last blit that reads from it.
    Engine::RenderTexture::ReleaseTemporary(temporary);
    Engine::Graphics::SetRenderTarget(nullptr);
}

}  // namespace KavoPhoto::Presets
