/*
 * Places one mesh over the picture and hands it to PhotoPresetUtil to draw. The size, the anchor
 * position and the draw scale all rest on MeshSizeToPhotoRatio, which fits the mesh's width to the
 * photo's set width.
 */
#include "animation/photo/presets/mesh_overlay_preset.h"

#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"

namespace KavoPhoto::Presets {

MeshOverlayPreset::MeshOverlayPreset(PhotoPresetResolution resolution)
    : m_PhotoWidth(PhotoPresetResolutionExtensions::GetWidth(resolution)),
      m_PhotoHeight(PhotoPresetResolutionExtensions::GetHeight(resolution)) {}

Engine::Vector3 MeshOverlayPreset::MeshSize() const {
    return Mesh ? Mesh->GetBounds().Size() : Engine::Vector3(0.0f);
}

float MeshOverlayPreset::MeshSizeToPhotoRatio() const {
    // A mesh 4 units wide on a 1024 pixel photo gives 256 pixels per unit.
    return static_cast<float>(m_PhotoWidth) / MeshSize().x;
}

int MeshOverlayPreset::PhotoWidth() const {
    if (!CropToMesh)
        return m_PhotoWidth;
    return static_cast<int>(MeshSize().x * MeshSizeToPhotoRatio() * MeshScale);
}

int MeshOverlayPreset::PhotoHeight() const {
    if (!CropToMesh)
        return m_PhotoHeight;
    // The height follows the mesh's proportions and not m_PhotoHeight: a 4 by 2 mesh at 256 pixels
    // per unit and scale 0.5 gives 2 * 256 * 0.5 = 256 pixels.
    return static_cast<int>(MeshSize().y * MeshSizeToPhotoRatio() * MeshScale);
}

Engine::Vector3 MeshOverlayPreset::GetMeshPosition(float scale) const {
    Engine::Vector3 size = MeshSize();
    float ratio = MeshSizeToPhotoRatio() * scale;
    // Read through the getters, so that with CropToMesh the anchor works on the cropped size.
    auto width = static_cast<float>(PhotoWidth()), height = static_cast<float>(PhotoHeight());
    float padding = Padding * width;
    return PhotoPresetUtil::AnchorPosition(MeshAlignment, width, height, size.x * ratio / 2, size.y * ratio / 2,
                                           padding, padding);
}

void MeshOverlayPreset::OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture,
                                     Engine::Node& camera) {
    PhotoPresetUtil::CheckSize(*renderTexture, m_PhotoWidth, m_PhotoHeight);
    // Tested before the position is worked out, since the ratio divides by the mesh's width.
    if (!Mesh || !Material) {
        Engine::Log::Error("Mesh or material hasn't been set.");
        return;
    }
    PhotoPresetUtil::StampMesh(renderTexture, camera, *Mesh, *Material, GetMeshPosition(MeshScale),
                               MeshScale * MeshSizeToPhotoRatio());
}

}  // namespace KavoPhoto::Presets
