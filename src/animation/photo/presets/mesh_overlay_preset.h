#pragma once

#include <memory>

#include "animation/photo/presets/photo_preset.h"

namespace KavoPhoto::Presets {

/// Draws a mesh over the picture, such as a frame or a sticker; it may make the photo the mesh's size.
class MeshOverlayPreset final : public IPhotoPreset {
public:
    MeshOverlayPreset() : MeshOverlayPreset(PhotoPresetResolution::High) {}
    explicit MeshOverlayPreset(PhotoPresetResolution resolution);

    Engine::TextAnchor MeshAlignment = Engine::TextAnchor::MiddleCenter;
    float MeshScale = 1.0f;  // overlay width over photo width
    float Padding = 0.05f;   // from the edges, as a fraction of the photo width, in both axes
    std::shared_ptr<Engine::Material> Material;
    std::shared_ptr<Engine::Mesh> Mesh;
    bool CropToMesh = false;

    /// With CropToMesh, the overlay's drawn size (whole pixels); else the size as set.
    int PhotoWidth() const override;
    void SetPhotoWidth(int pixels) override { m_PhotoWidth = pixels; }
    int PhotoHeight() const override;
    void SetPhotoHeight(int pixels) override { m_PhotoHeight = pixels; }
    /// Photo pixels per mesh unit at scale 1.
    float MeshSizeToPhotoRatio() const;
    Engine::Vector3 GetMeshPosition(float scale) const;

    void OnPostRender(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera) override;

private:
    Engine::Vector3 MeshSize() const;

    int m_PhotoWidth;
    int m_PhotoHeight;
};

}  // namespace KavoPhoto::Presets
