#pragma once

#include <functional>
#include <memory>

#include "platform/render/camera.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Node;
class RenderTexture;
template <class T>
class Schema;
class Texture2D;
}  // namespace Engine

namespace KavoPhoto {

/// Renders the camera on its node once, on demand, into an off-screen picture of a chosen size; lets a post-render
/// step draw over it, reads it back and hands the photo to the caller one frame later.
class PhotoCamera : public Engine::Component, public Engine::CameraPostRenderListener {
public:
    /// Takes the finished photo, which it then owns.
    using CompleteDelegate = std::function<void(std::shared_ptr<Engine::Texture2D>)>;
    /// Draws into the rendered picture; given the photo camera's node for placing things.
    using PostRenderDelegate = std::function<void(const std::shared_ptr<Engine::RenderTexture>&, Engine::Node&)>;

    static constexpr int DEFAULT_ANTI_ALIASING = 8;  // samples

    static void Describe(Engine::Schema<PhotoCamera>& schema);

    virtual Engine::Camera* Camera();
    virtual Engine::Node& Transform() { return GetNode(); }

    const CompleteDelegate& OnCompleteAction() const { return m_OnCompleteAction; }
    const PostRenderDelegate& OnPostRenderAction() const { return m_OnPostRenderAction; }
    /// The picture in progress; without a completion callback it stays here, the caller's.
    const std::shared_ptr<Engine::RenderTexture>& RenderTarget() const { return m_RenderTarget; }

    /// A square photo, 8 samples of anti-aliasing, no post-render step.
    void TakePhoto(int sizeInPixels, CompleteDelegate onComplete);
    void TakePhoto(int widthInPixels, int heightInPixels, PostRenderDelegate onPostRender, CompleteDelegate onComplete);
    void TakePhoto(int widthInPixels, int heightInPixels, int antiAliasing, PostRenderDelegate onPostRender,
                   CompleteDelegate onComplete);

    /// Called by the camera once it has drawn into the render target.
    void OnPostRender(Engine::Camera& camera) override;
    virtual void OnPostRender();
    /// Draws the camera into the render target now.
    virtual void Render();
    /// A pooled target with a depth buffer.
    virtual std::shared_ptr<Engine::RenderTexture> GetRenderTexture(int width, int height, int antiAliasing);

protected:
    void OnWake() override;
    virtual Engine::Routine CallbackDelayed(CompleteDelegate callback, std::shared_ptr<Engine::Texture2D> photo);

private:
    Engine::Ref<Engine::Camera> m_Camera;
    CompleteDelegate m_OnCompleteAction;
    PostRenderDelegate m_OnPostRenderAction;
    std::shared_ptr<Engine::RenderTexture> m_RenderTarget;
};

}  // namespace KavoPhoto
