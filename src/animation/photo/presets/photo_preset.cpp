/*
 * Supplies the photo sizes and the drawing steps that presets share. AnchorPosition works in
 * pixels with y pointing up, and StampMesh takes such a position and draws under a projection
 * where one unit is one pixel. StampMesh changes global graphics state, so it saves the matrices
 * before drawing and restores them after.
 */
#include "animation/photo/presets/photo_preset.h"

#include "platform/core/log.h"
#include "platform/math/math.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/render_texture.h"
#include "platform/scene/node.h"

namespace KavoPhoto::Presets {

constexpr int HIGH_SIDE = 1024;  // pixels
constexpr int LOW_SIDE = 512;    // pixels

int PhotoPresetResolutionExtensions::GetWidth(PhotoPresetResolution resolution) {
    return resolution == PhotoPresetResolution::High ? HIGH_SIDE : LOW_SIDE;
}

int PhotoPresetResolutionExtensions::GetHeight(PhotoPresetResolution resolution) {
    // Photos are square at either resolution.
    return GetWidth(resolution);
}

void PhotoPresetUtil::CheckSize(const Engine::RenderTexture& renderTexture, int width, int height) {
    if (renderTexture.Width() != width || renderTexture.Height() != height)
        Engine::Log::Warning("Render textures width or height does not match the preset.");
}

Engine::Vector3 PhotoPresetUtil::AnchorPosition(Engine::TextAnchor anchor, float width, float height, float hw,
                                                float hh, float px, float py) {
    // With width 1024, hw 128 and px 50, left is 178 and right is 846. The centre ignores both the
    // half size and the padding.
    float left = hw + px, centre = width / 2, right = width - hw - px;
    // The top has the larger y: with height 1024, hh 64 and py 50 it is 910, and the bottom is
    // 114.
    float top = height - hh - py, middle = height / 2, bottom = hh + py;
    switch (anchor) {
        case Engine::TextAnchor::UpperLeft:
            return {left, top, 0};
        case Engine::TextAnchor::UpperCenter:
            return {centre, top, 0};
        case Engine::TextAnchor::UpperRight:
            return {right, top, 0};
        case Engine::TextAnchor::MiddleLeft:
            return {left, middle, 0};
        case Engine::TextAnchor::MiddleCenter:
            return {centre, middle, 0};
        case Engine::TextAnchor::MiddleRight:
            return {right, middle, 0};
        case Engine::TextAnchor::LowerLeft:
            return {left, bottom, 0};
        case Engine::TextAnchor::LowerCenter:
            return {centre, bottom, 0};
        case Engine::TextAnchor::LowerRight:
            return {right, bottom, 0};
    }
    // Reached only by a value outside the nine anchors.
    return {0, 0, 0};
}

void PhotoPresetUtil::StampMesh(const std::shared_ptr<Engine::RenderTexture>& renderTexture, Engine::Node& camera,
                                const Engine::Mesh& mesh, Engine::Material& material, Engine::Vector3 position,
                                float scale) {
    Engine::Graphics::SetRenderTarget(renderTexture);
    // Kept for the end of the method, because the projection is replaced below.
    Engine::Matrix4 projection = Engine::Graphics::ProjectionMatrix();
    Engine::Matrix4 view = Engine::Graphics::ViewMatrix();
    auto width = static_cast<float>(renderTexture->Width()), height = static_cast<float>(renderTexture->Height());
    // Spans the texture's real size, not the preset's, with (0, 0) at the lower left.
    Engine::Graphics::LoadProjectionMatrix(Engine::Math::Ortho(0.0f, width, 0.0f, height, -1.0f, 1.0f));
    // Placed in the world by the camera's pose and brought back by the view of the camera that just rendered,
    // the stamp lands on its anchor in the picture wherever that camera stands.
    Engine::Vector3 placed = camera.TransformPoint(position);
    Engine::Matrix4 model = Engine::Math::TranslateScale(placed, Engine::Vector3(scale));
    Engine::Graphics::DrawMeshNow(mesh, model, &material);
    // Without this, later draws would still use the pixel projection.
    Engine::Graphics::LoadProjectionMatrix(projection);
    Engine::Graphics::LoadViewMatrix(view);
    // The picture does not stay bound as the target once the stamp is drawn.
    Engine::Graphics::SetRenderTarget(nullptr);
}

}  // namespace KavoPhoto::Presets
