#include "pudlet/activities/dress/photo_camera.h"

#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(PhotoCamera, "Pudlet.Dress.PhotoCamera");

void PhotoCamera::Describe(Engine::Schema<PhotoCamera>& schema) {
    schema.Base<Engine::Component>();
}

Engine::Camera* PhotoCamera::GetCamera() {
    return Engine::CachedOnNode(m_Camera, GetNode());
}

void PhotoCamera::TakePhoto(int size, PhotoCallback callback) {
    Callback = std::move(callback);
    RenderTarget = GetRenderTexture(size, true);
    Render();
}

std::shared_ptr<Engine::RenderTexture> PhotoCamera::GetRenderTexture(int size, bool allowSmoothing) {
    return Engine::RenderTexture::GetTemporary(size, size, DEPTH_BITS, allowSmoothing ? SMOOTHING_SAMPLES : 1);
}

void PhotoCamera::Render() {
    Engine::Camera* camera = GetCamera();
    if (!camera || !RenderTarget)
        return;
    // The camera clears the target as it draws, so nothing of the pooled target's last use shows.
    camera->SetTargetTexture(RenderTarget);
    camera->Render();
}

void PhotoCamera::OnPostRender(Engine::Camera& camera) {
    if (&camera != GetCamera() || !Callback || !RenderTarget || camera.TargetTexture() != RenderTarget)
        return;
    int w = RenderTarget->Height();
    // A copy into a single-sample target resolves the multisampling before the pixels are read.
    std::shared_ptr<Engine::RenderTexture> resolved = Engine::RenderTexture::GetTemporary(w, w, 0, 1);
    Engine::Graphics::Blit(RenderTarget.get(), resolved.get());
    Engine::Graphics::SetRenderTarget(resolved);
    auto photo = std::make_shared<Engine::Texture2D>(w, w);
    photo->SetFilterMode(Engine::FilterMode::Bilinear);
    resolved->ReadPixels(*photo);
    Engine::Graphics::SetRenderTarget(nullptr);
    Engine::RenderTexture::ReleaseTemporary(resolved);
    Engine::RenderTexture::ReleaseTemporary(RenderTarget);
    RenderTarget.reset();
    camera.SetTargetTexture(nullptr);
    // The routine keeps its own callback, so a second photo started meanwhile completes on its own.
    StartRoutine(CallbackDelayed(Callback, std::move(photo)));
}

Engine::Routine PhotoCamera::CallbackDelayed(PhotoCallback callback, std::shared_ptr<Engine::Texture2D> photo) {
    co_await Engine::NextFrame();
    if (callback)
        callback(std::move(photo));
}

}  // namespace Pudlet::Dress
