#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
class Renderer;
class RenderTexture;
template <class T>
class Schema;
class Texture2D;
}  // namespace Engine

namespace KavoDrawing {

/// A unit quad that covers its camera's view and shows a screen-sized picture that strokes accumulate in. The
/// picture survives an application pause.
class DrawingSurface final : public Engine::Component {
public:
    enum class StartMode : int32_t { InitializeSurfaceAndRenderTexture = 0, InitializeSurface = 1, None = 2 };

    static constexpr const char* TEXTURE_PROPERTY = "_MainTex";

    static void Describe(Engine::Schema<DrawingSurface>& schema);

    Engine::Camera* Camera() const { return m_Camera.Get(); }
    void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
    /// What Clear fills the picture with; white unless set.
    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    StartMode StartupMode() const { return m_StartMode; }
    void SetStartupMode(StartMode mode) { m_StartMode = mode; }
    Engine::Renderer* Renderer();
    Engine::Node& Transform() { return GetNode(); }
    const std::shared_ptr<Engine::RenderTexture>& RenderTexture() const { return m_RenderTexture; }
    /// The picture's copy held between a pause and the frame after the resume.
    const std::shared_ptr<Engine::Texture2D>& TemporaryTexture() const { return m_TemporaryTexture; }

    /// Runs the block with the picture as the target of immediate drawing, then puts the previous target back.
    void Invoke(const std::function<void()>& block);
    /// Fills the picture with the background colour.
    void Clear();
    /// A new readable copy of the picture without alpha (every pixel opaque); none without a picture.
    std::shared_ptr<Engine::Texture2D> SaveToTexture2D();

    /// Scales the quad to cover the camera's view.
    void InitializeSurface();
    void InitializeSurfaceAndRenderTexture();
    /// A screen-sized picture, bound to the renderer's "_MainTex" and cleared. One made before is released.
    void CreateRenderTexture();
    void DestroyRenderTexture();

private:
    void OnStart() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;
    /// Puts the copy taken at the pause back, one frame after the resume.
    Engine::Routine RestoreAsync();

    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Color m_Color{1, 1, 1, 1};
    StartMode m_StartMode = StartMode::InitializeSurfaceAndRenderTexture;
    Engine::Ref<Engine::Renderer> m_Renderer;
    std::shared_ptr<Engine::RenderTexture> m_RenderTexture;
    std::shared_ptr<Engine::Texture2D> m_TemporaryTexture;
};

}  // namespace KavoDrawing
