/*
 * Fits a quad to its camera's view and keeps a render texture that strokes are drawn into. OnStart
 * sets up as much as the start mode asks for; the rest can be called by hand. Drawing goes through
 * Invoke, which swaps the render target for the length of a block. Around a pause the picture is
 * copied to an ordinary texture and drawn back one frame after the resume.
 */
#include "animation/drawing/drawing_surface.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material_properties.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(KavoDrawing::DrawingSurface::StartMode,
            {{"InitializeSurfaceAndRenderTexture",
              KavoDrawing::DrawingSurface::StartMode::InitializeSurfaceAndRenderTexture},
             {"InitializeSurface", KavoDrawing::DrawingSurface::StartMode::InitializeSurface},
             {"None", KavoDrawing::DrawingSurface::StartMode::None}});

namespace KavoDrawing {

ENGINE_REGISTER(DrawingSurface, "KavoDrawing.DrawingSurface");

void DrawingSurface::Describe(Engine::Schema<DrawingSurface>& schema) {
    schema.Field("m_Camera", &DrawingSurface::m_Camera);
    schema.Field("m_Color", &DrawingSurface::m_Color);
    schema.Field("m_StartMode", &DrawingSurface::m_StartMode);
    schema.Operation("Clear", &DrawingSurface::Clear);
}

Engine::Renderer* DrawingSurface::Renderer() {
    if (!m_Renderer)
        m_Renderer = GetComponent<Engine::Renderer>();
    return m_Renderer.Get();
}

// Does not check that there is a picture: Clear tests for one before coming here, and other
// callers need to do the same.
void DrawingSurface::Invoke(const std::function<void()>& block) {
    std::shared_ptr<Engine::RenderTexture> previous = Engine::Graphics::ActiveRenderTarget();
    Engine::Graphics::SetRenderTarget(m_RenderTexture);
    if (block)
        block();
    Engine::Graphics::SetRenderTarget(previous);
}

void DrawingSurface::Clear() {
    if (!m_RenderTexture)
        return;
    Invoke([this] { Engine::Graphics::ClearRenderTarget(m_Color); });
}

std::shared_ptr<Engine::Texture2D> DrawingSurface::SaveToTexture2D() {
    if (!m_RenderTexture)
        return nullptr;
    auto texture = std::make_shared<Engine::Texture2D>(m_RenderTexture->Width(), m_RenderTexture->Height());
    m_RenderTexture->ReadPixels(*texture);
    // Works on a copy of the pixels, so the changed ones have to be set back. Alpha is forced
    // because the background colour may itself be translucent.
    std::vector<Engine::Color32> pixels = texture->Pixels();
    for (Engine::Color32& pixel : pixels)
        pixel.a = 255;
    texture->SetPixels(std::move(pixels));
    texture->Apply();
    return texture;
}

void DrawingSurface::OnStart() {
    switch (m_StartMode) {
        case StartMode::InitializeSurfaceAndRenderTexture:
            InitializeSurfaceAndRenderTexture();
            break;
        case StartMode::InitializeSurface:
            InitializeSurface();
            break;
        case StartMode::None:
            break;
    }
}

void DrawingSurface::InitializeSurfaceAndRenderTexture() {
    // Without a camera neither step runs, so no picture is made either. This returns quietly,
    // whereas InitializeSurface logs a warning.
    if (!m_Camera)
        return;
    InitializeSurface();
    CreateRenderTexture();
}

void DrawingSurface::InitializeSurface() {
    Engine::Camera* camera = m_Camera.Get();
    if (!camera) {
        Engine::Log::Write(Engine::LogType::Warning, this, "Cannot initialize DrawingSurface without a camera");
        return;
    }
    // The orthographic size is half the view's height. A size of 5 with an aspect of 1.5 gives a
    // quad 15 wide and 10 high. The scale is local, so a scaled parent changes the area covered.
    float height = 2 * camera->OrthographicSize();
    GetNode().SetLocalScale({height * camera->Aspect(), height, 1});
}

void DrawingSurface::CreateRenderTexture() {
    // A second picture replaces the first rather than leaving it held.
    DestroyRenderTexture();
    Engine::Vector2Int screen = Engine::Device::ScreenSize();
    m_RenderTexture = std::make_shared<Engine::RenderTexture>(screen.x, screen.y, 0, 1);
    m_RenderTexture->SetName("DrawingSurface");
    if (Engine::Renderer* renderer = Renderer()) {
        Engine::MaterialPropertyBlock block;
        // The current properties are read first, so that setting the block back changes the
        // texture and keeps the others.
        renderer->GetPropertyBlock(block);
        block.SetTexture(TEXTURE_PROPERTY, m_RenderTexture);
        renderer->SetPropertyBlock(block);
    }
    // Has to follow the assignment of m_RenderTexture, since Clear does nothing without one.
    Clear();
}

void DrawingSurface::DestroyRenderTexture() {
    if (!m_RenderTexture)
        return;
    // The renderer is made to drop the picture before the member does, so that its properties no
    // longer refer to it.
    if (Engine::Renderer* renderer = Renderer()) {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        block.SetTexture(TEXTURE_PROPERTY, nullptr);
        renderer->SetPropertyBlock(block);
    }
    m_RenderTexture.reset();
}

void DrawingSurface::OnDestroy() {
    DestroyRenderTexture();
}

void DrawingSurface::OnPause(bool paused) {
    // A paused node runs no routines: the pause itself is handled here, the resume one frame later.
    if (paused) {
        if (m_RenderTexture) {
            m_TemporaryTexture =
                std::make_shared<Engine::Texture2D>(m_RenderTexture->Width(), m_RenderTexture->Height());
            m_RenderTexture->ReadPixels(*m_TemporaryTexture);
        }
        return;
    }
    // On an inactive node no restore is started, and the copy stays in m_TemporaryTexture.
    if (GetNode().ActiveInHierarchy())
        StartRoutine(RestoreAsync());
}

Engine::Routine DrawingSurface::RestoreAsync() {
    co_await Engine::NextFrame();
    // Both textures are tested after the wait, as either may have changed during that frame: the
    // picture may have been destroyed, or an earlier restore may have used up the copy.
    if (m_TemporaryTexture) {
        if (m_RenderTexture)
            Engine::Graphics::Blit(m_TemporaryTexture.get(), m_RenderTexture.get());
        m_TemporaryTexture.reset();
    }
}

}  // namespace KavoDrawing
