/*
 * Stamps a logo mesh onto a photo of a preset resolution. OnPostRender has the signature of the
 * photo camera's drawing step: it checks the target's size, loads the mesh and material, and draws
 * the logo at a place and scale worked out from the preset's width and height.
 */
#include "animation/photo/presets/camera_roll_photo_preset.h"

#include "platform/assets/resources.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"

namespace KavoPhoto::Presets {

CameraRollPhotoPreset::CameraRollPhotoPreset(PhotoPresetResolution resolution)
    : m_PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
      m_PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

// Requested on each call rather than held here. The result can be none, which the callers test
// for.
std::shared_ptr<Engine::Mesh> CameraRollPhotoPreset::LogoMesh() const {
    return Engine::Resources::Load<Engine::Mesh>(LOGO_MESH);
}

std::shared_ptr<Engine::Material> CameraRollPhotoPreset::LogoMaterial() const {
    return Engine::Resources::Load<Engine::Material>(LOGO_MATERIAL);
}

float CameraRollPhotoPreset::LogoSizeToPhotoRatio() const {
    std::shared_ptr<Engine::Mesh> mesh = LogoMesh();
    float width = mesh ? mesh->GetBounds().Size().x : 0.0f;
    // Photo pixels per mesh unit when the logo spans the full width: 1080 pixels over a mesh 4
    // units wide gives 270. It needs a mesh wider than zero; OnPostRender returns before this when
    // there is no mesh.
    return static_cast<float>(m_PhotoWidth) / width;
}

Engine::Vector3 CameraRollPhotoPreset::GetLogoPosition(float scale) const {
    std::shared_ptr<Engine::Mesh> mesh = LogoMesh();
    Engine::Vector3 size = mesh ? mesh->GetBounds().Size() : Engine::Vector3(0.0f);
    // One ratio, taken from the width, serves both axes and keeps the logo's proportions. With 270
    // and a scale of 0.25 it is 67.5, so a 4 by 2 mesh has half sizes of 135 and 67.5 pixels.
    float ratio = LogoSizeToPhotoRatio() * scale;
    auto width = static_cast<float>(m_PhotoWidth), height = static_cast<float>(m_PhotoHeight);
    // Padding is a fraction of each side: 0.05 on a 1080 by 1920 photo means 54 pixels across and
    // 96 down.
    return PhotoPresetUtil::AnchorPosition(LogoAlignment, width, height, size.x * ratio / 2, size.y * ratio / 2,
                                           LogoPadding.x * width, LogoPadding.y * height);
}

void CameraRollPhotoPreset::OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                                         Engine::Node& camera) {
    // Comes first because the position and scale below follow the preset's size, not the target's.
    PhotoPresetUtil::CheckSize(*renderTexture, m_PhotoWidth, m_PhotoHeight);
    std::shared_ptr<Engine::Mesh> mesh = LogoMesh();
    std::shared_ptr<Engine::Material> material = LogoMaterial();
    if (!mesh || !material) {
        // A missing logo is logged and doesn't stop the photo, which goes on without the stamp.
        Engine::Log::Error("Mesh or material couldn't be found.");
        return;
    }
    // Position and size must use the same LogoScale, or the logo would drift from its anchor.
    PhotoPresetUtil::StampMesh(renderTexture, camera, *mesh, *material, GetLogoPosition(LogoScale),
                               LogoScale * LogoSizeToPhotoRatio());
}

}  // namespace KavoPhoto::Presets
