/*
 * Covers the view with a white quad, fades it out, reports completion and destroys its own node.
 * Create hangs the flash under a camera and sets its callback; starting the component launches
 * FlashAsync, which builds the quad and its material, sizes it and then moves through the White,
 * Fade and Complete states. The material is kept in a member because the fade changes its colour
 * on every step.
 */
#include "animation/photo/photo_flash.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoPhoto {

ENGINE_REGISTER(PhotoFlash, "KavoPhoto.PhotoFlash");

void PhotoFlash::Describe(Engine::Schema<PhotoFlash>&) {}

PhotoFlash& PhotoFlash::Create(Engine::Camera& camera, float camZ, CompleteDelegate completeCallback) {
    Engine::Node& node = Engine::Node::Create("PhotoFlash", &camera.GetNode());
    // A local position, so the flash moves and turns with the camera. The returned reference is
    // good only until the flash completes, since its node is then destroyed.
    node.SetLocalPosition({0, 0, camZ});
    PhotoFlash& flash = node.AddComponent<PhotoFlash>();
    flash.SetCamera(&camera);
    flash.SetOnComplete(std::move(completeCallback));
    return flash;
}

Engine::Camera* PhotoFlash::Camera() {
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

std::shared_ptr<Engine::Material> PhotoFlash::CreateMaterial() {
    return std::make_shared<Engine::Material>(Engine::Shader::Find("Kavo/Transparent Color"));
}

void PhotoFlash::OnStart() {
    StartRoutine(FlashAsync());
}

Engine::Routine PhotoFlash::FlashAsync() {
    Engine::Node& quad = Engine::Node::Create("Quad", &Transform());
    quad.SetLocalPosition({0, 0, 0});
    auto& renderer = quad.AddComponent<Engine::MeshRenderer>();
    renderer.SetShadowCasting(Engine::ShadowCasting::Off);
    renderer.SetReceiveShadows(false);
    renderer.SetMesh(Engine::Mesh::CreateQuad());
    m_Material = CreateMaterial();
    // Shared with the renderer, so that the colours set on m_Material below show on the quad.
    renderer.SetSharedMaterial(m_Material);
    m_Renderer = &renderer;

    // Sized by the main camera's view at the flash's depth, whichever camera it hangs under.
    if (Engine::Camera* main = Engine::Camera::Main()) {
        // Corner minus centre is half the view at this depth, and the extents are half the quad,
        // so their quotient is the scale. Half a view of 4 by 3 over extents of 0.5 by 0.5 gives a
        // scale of 8 by 6.
        float depth = Transform().LocalPosition().z;
        Engine::Vector3 corner = main->ViewportToWorldPoint({1, 1, depth});
        Engine::Vector3 centre = main->ViewportToWorldPoint({0.5f, 0.5f, depth});
        Engine::Vector3 extents = renderer.WorldBounds().Extents;
        // Guards the divisions: a quad without width or height keeps its scale.
        if (extents.x > 0 && extents.y > 0)
            quad.SetLocalScale({(corner.x - centre.x) / extents.x, (corner.y - centre.y) / extents.y, 1});
    }

    m_State = PhotoFlashState::White;
    // Full white is set before the first wait, so the material has its colour when the quad is
    // first drawn.
    m_Material->SetColor({1, 1, 1, 1});
    co_await Engine::Seconds(WHITE_SECONDS);

    m_State = PhotoFlashState::Fade;
    m_Elapsed = 0;
    m_Duration = FADE_SECONDS;
    while (true) {
        m_Elapsed += Engine::Time::DeltaTime();
        // The last step usually overshoots, and the clamp ends the fade exactly: 0.52 seconds of
        // 0.5 would be 1.04 and becomes 1.
        float t = std::clamp(m_Elapsed / m_Duration, 0.0f, 1.0f);
        m_Material->SetColor({1, 1, 1, KavoEasing::Cubic::EaseIn(1.0f, 0.0f, t)});
        co_await Engine::NextFrame();
        // Tested after the wait, so the last colour, set with t at 1, gets a frame of its own
        // before the flash ends.
        if (m_Elapsed >= m_Duration)
            break;
    }

    m_State = PhotoFlashState::Complete;
    // The callback runs while the flash still exists; destroying the node comes last and takes the
    // quad, its child, along.
    if (m_OnComplete)
        m_OnComplete();
    Engine::Node::Destroy(GetNode());
}

}  // namespace KavoPhoto
