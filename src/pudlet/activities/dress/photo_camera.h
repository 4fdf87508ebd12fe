#pragma once

#include <functional>
#include <memory>

#include "platform/render/camera.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class RenderTexture;
class Texture2D;
}  // namespace Engine

namespace Pudlet::Dress {

/// Renders the switched-off camera on its node into a square picture, only when asked; reads the picture back
/// inside that render and hands it over one frame later.
class PhotoCamera final : public Engine::Component, public Engine::CameraPostRenderListener {
public:
    using PhotoCallback = std::function<void(std::shared_ptr<Engine::Texture2D>)>;

    static void Describe(Engine::Schema<PhotoCamera>& schema);

    static constexpr int DEPTH_BITS = 24;  // with 8 bits of stencil
    static constexpr int SMOOTHING_SAMPLES = 2;

    Engine::Camera* GetCamera();
    PhotoCallback Callback;
    std::shared_ptr<Engine::RenderTexture> RenderTarget;

    /// Renders a size x size picture, smoothed, and hands it to the callback a frame later.
    void TakePhoto(int size, PhotoCallback callback);
    /// A pooled size x size target with depth and stencil, multisampled when smoothing is allowed.
    std::shared_ptr<Engine::RenderTexture> GetRenderTexture(int size, bool allowSmoothing);
    /// Draws the camera once into the render target.
    void Render();
    void OnPostRender(Engine::Camera& camera) override;

private:
    Engine::Routine CallbackDelayed(PhotoCallback callback, std::shared_ptr<Engine::Texture2D> photo);

    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Pudlet::Dress
