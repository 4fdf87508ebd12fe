/*
 * Takes a photo by rendering the node's camera into a temporary target and copying the pixels to a
 * texture. TakePhoto stores the two actions and the target, then Render draws; the camera's
 * post-render call leads to the parameterless OnPostRender, which runs the drawing step, reads the
 * picture back, releases the targets and starts a routine that delivers the photo on the next
 * frame. The stored members carry one photo at a time.
 */
#include "animation/photo/photo_camera.h"

#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoPhoto {

ENGINE_REGISTER(PhotoCamera, "KavoPhoto.PhotoCamera");

void PhotoCamera::Describe(Engine::Schema<PhotoCamera>&) {}

Engine::Camera* PhotoCamera::Camera() {
    // The lookup repeats as long as no camera is held, so one added to the node later is still
    // found.
    if (!m_Camera)
        m_Camera = GetComponent<Engine::Camera>();
    return m_Camera.Get();
}

void PhotoCamera::OnWake() {
    // It draws only when asked.
    if (Engine::Camera* camera = Camera())
        camera->SetEnabled(false);
}

void PhotoCamera::TakePhoto(int sizeInPixels, CompleteDelegate onComplete) {
    TakePhoto(sizeInPixels, sizeInPixels, DEFAULT_ANTI_ALIASING, nullptr, std::move(onComplete));
}

void PhotoCamera::TakePhoto(int widthInPixels, int heightInPixels, PostRenderDelegate onPostRender,
                            CompleteDelegate onComplete) {
    TakePhoto(widthInPixels, heightInPixels, DEFAULT_ANTI_ALIASING, std::move(onPostRender), std::move(onComplete));
}

void PhotoCamera::TakePhoto(int widthInPixels, int heightInPixels, int antiAliasing, PostRenderDelegate onPostRender,
                            CompleteDelegate onComplete) {
    // Both actions and the target must be in place before Render, since the post-render step reads
    // them from the members.
    m_OnPostRenderAction = std::move(onPostRender);
    m_OnCompleteAction = std::move(onComplete);
    m_RenderTarget = GetRenderTexture(widthInPixels, heightInPixels, antiAliasing);
    Render();
}

// An override must also give a target from the temporary pool, because OnPostRender hands it back
// there once a completion action is set.
std::shared_ptr<Engine::RenderTexture> PhotoCamera::GetRenderTexture(int width, int height, int antiAliasing) {
    return Engine::RenderTexture::GetTemporary(width, height, 24, antiAliasing);
}

void PhotoCamera::Render() {
    Engine::Camera* camera = Camera();
    // Without a camera or a target nothing is drawn here, and neither action is called.
    if (!camera || !m_RenderTarget)
        return;
    // The target stays attached after the draw: the post-render check compares it with the stored
    // one, and the completion path detaches it.
    camera->SetTargetTexture(m_RenderTarget);
    camera->Render();
}

void PhotoCamera::OnPostRender(Engine::Camera& camera) {
    // Lets through only this component's own camera drawing into the stored target; other cameras,
    // or this one drawing elsewhere, don't count as the photo.
    if (&camera == Camera() && m_RenderTarget && camera.TargetTexture() == m_RenderTarget)
        OnPostRender();
}

void PhotoCamera::OnPostRender() {
    // Runs before the read-back so that whatever it draws ends up in the photo.
    if (m_OnPostRenderAction)
        m_OnPostRenderAction(m_RenderTarget, Transform());
    // With no completion action there is no read-back or release, and the target stays attached to
    // the camera for the caller to use.
    if (!m_OnCompleteAction)
        return;
    // The photo takes its size from the target itself, so it also fits an override that chose
    // other dimensions.
    int width = m_RenderTarget->Width(), height = m_RenderTarget->Height();
    auto photo = std::make_shared<Engine::Texture2D>(width, height);
    photo->SetFilterMode(Engine::FilterMode::Bilinear);
    // One copy into a single-sample target resolves the anti-aliasing before the pixels are read.
    std::shared_ptr<Engine::RenderTexture> copy = Engine::RenderTexture::GetTemporary(width, height, 0, 1);
    Engine::Graphics::Blit(m_RenderTarget.get(), copy.get());
    copy->ReadPixels(*photo);
    Engine::Graphics::SetRenderTarget(nullptr);
    // Both targets go back to the pool only now that the pixels are in the photo, as the pool may
    // give them out again.
    Engine::RenderTexture::ReleaseTemporary(copy);
    Engine::RenderTexture::ReleaseTemporary(m_RenderTarget);
    m_RenderTarget.reset();
    // The camera must let go of the target too, or it would go on pointing at a released one.
    if (Engine::Camera* own = Camera())
        own->SetTargetTexture(nullptr);
    // The action leaves the member before it is called, so a new TakePhoto, even from inside the
    // callback, can store its own without touching this one.
    CompleteDelegate callback = std::move(m_OnCompleteAction);
    m_OnCompleteAction = nullptr;
    StartRoutine(CallbackDelayed(std::move(callback), std::move(photo)));
}

// Both parameters are taken by value, so the routine owns them across the wait.
Engine::Routine PhotoCamera::CallbackDelayed(CompleteDelegate callback, std::shared_ptr<Engine::Texture2D> photo) {
    co_await Engine::NextFrame();
    callback(std::move(photo));
}

}  // namespace KavoPhoto
