/*
 * Places a layer along x from how far the camera has travelled, then has its wrap items refresh
 * their positions. Enabling records where the camera and the layer stand, and both the late update
 * and the hard wrap handler compute the layer's x from those two points, so rounding does not
 * build up from frame to frame. The wrap items come from a list made at start or from a fresh
 * search of the children.
 */
#include "pudlet/world/parallax_layer.h"

#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/game.h"
#include "pudlet/world/wrap.h"
#include "pudlet/world/wrap_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(ParallaxLayer, "Pudlet.World.ParallaxLayer");

void ParallaxLayer::Describe(Engine::Schema<ParallaxLayer>& schema) {
    schema.Field("m_MoveFactor", &ParallaxLayer::m_MoveFactor);
    schema.Field("m_CacheWrapsAtStart", &ParallaxLayer::m_CacheWrapsAtStart);
}

void ParallaxLayer::Reset() {
    m_MoveFactor = 1.0f;
    m_CacheWrapsAtStart = false;
}

WrapController* ParallaxLayer::GetWrapController() {
    return Engine::CachedInParent(m_WrapController, GetNode());
}

Engine::Node* ParallaxLayer::CameraNode() {
    if (!m_CameraTransform) {
        // The camera controller's node is preferred and the main camera is the fallback. With
        // neither, the result is null and the next call searches again.
        if (CameraController* controller = CameraController::Current())
            m_CameraTransform = &controller->GetNode();
        else if (Engine::Camera* camera = Engine::Camera::Main())
            m_CameraTransform = &camera->GetNode();
    }
    return m_CameraTransform.Get();
}

std::vector<Wrap*> ParallaxLayer::WrapChildren() {
    std::vector<Wrap*> wraps;
    // A cached list that is empty still counts as cached, so no search follows. Items that have
    // since gone are skipped.
    if (CachedWraps) {
        for (const auto& wrap : *CachedWraps)
            if (wrap)
                wraps.push_back(wrap.Get());
        return wraps;
    }
    return GetNode().GetComponentsInChildren<Wrap>(true);
}

void ParallaxLayer::OnEnable() {
    // Both starting points are taken again on each enable, so travel is measured from the latest
    // one.
    if (Engine::Node* camera = CameraNode())
        CameraStartPosition = camera->Position();
    StartPosition = GetNode().Position();
    if (WrapController* controller = GetWrapController())
        m_HardWrapConnection = controller->OnHardWrap.Subscribe(this, &ParallaxLayer::OnHardWrap);
}

void ParallaxLayer::OnDisable() {
    if (WrapController* controller = m_WrapController.Get())
        controller->OnHardWrap.Unsubscribe(m_HardWrapConnection);
    m_HardWrapConnection = {};
}

void ParallaxLayer::OnStart() {
    if (!m_CacheWrapsAtStart)
        return;
    std::vector<Engine::Ref<Wrap>> cached;
    for (Wrap* wrap : GetNode().GetComponentsInChildren<Wrap>(true))
        cached.emplace_back(wrap);
    CachedWraps = std::move(cached);
}

float ParallaxLayer::ParallaxX(float cameraX) const {
    // A factor of 1 keeps the layer still in the world and 0 moves it along with the camera. With
    // 0.25, a camera 8 units past its start puts the layer 8 * 0.75 = 6 units past its own.
    return StartPosition.x + (cameraX - CameraStartPosition.x) * (1.0f - m_MoveFactor);
}

void ParallaxLayer::TranslateAlongX(Engine::Node& node, float distance) {
    node.Translate({distance, 0, 0}, false);
}

void ParallaxLayer::ApplyParallax() {
    Engine::Node* camera = CameraNode();
    if (!camera)
        return;
    float x = ParallaxX(camera->Position().x);
    TranslateAlongX(GetNode(), x - GetNode().Position().x);
    for (Wrap* wrap : WrapChildren())
        wrap->RefreshPosition();
}

void ParallaxLayer::OnLateUpdate() {
    ApplyParallax();
}

void ParallaxLayer::OnHardWrap(int, int) {
    // The layer takes the place that this frame's late update will give it for the camera's new position, so
    // that update moves nothing and the wrap children keep their place in the world.
    Engine::Node* camera = CameraNode();
    float current = GetNode().Position().x;
    float r = camera ? ParallaxX(camera->Position().x) : Engine::Math::Repeat(current, Game::WidthInMeters);
    float shift = r - current;
    TranslateAlongX(GetNode(), shift);
    for (Wrap* wrap : WrapChildren()) {
        TranslateAlongX(wrap->GetNode(), -shift);
        wrap->RefreshPosition();
    }
}

}  // namespace Pudlet::World
