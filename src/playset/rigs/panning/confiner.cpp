/*
 * Works out how far left and right a body at a given parallax depth may go, and holds bodies to
 * those limits. CalculateBoundary takes the panning the camera still has in each direction,
 * projects it to the depth and widens it by half the view less the inset. ApplyConfiner then
 * checks a body against such a pair. The pair depends on the present pan position, so one computed
 * earlier goes stale as the pan moves.
 */
#include "playset/rigs/panning/confiner.h"

#include <algorithm>
#include <limits>

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/moveable_util.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/parallax/parallax_projector.h"

namespace KavoPlayset::Panning {

ENGINE_REGISTER(Confiner, "KavoPlayset.Panning.Confiner");

void Confiner::Describe(Engine::Schema<Confiner>& schema) {
    schema.Field("m_Bounds", &Confiner::m_Bounds);
    schema.Field("m_Camera", &Confiner::m_Camera);
    schema.Field("m_Projector", &Confiner::m_Projector);
    schema.Field("m_BoundaryInset", &Confiner::m_BoundaryInset);
}

Engine::Camera* Confiner::GetCamera() {
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

Engine::Vector2 Confiner::ScreenExtents() {
    // Zero doubles as not measured, so a call made while there is no camera leaves it zero and the
    // next call tries again.
    if (m_ScreenExtents != Engine::Vector2(0.0f))
        return m_ScreenExtents;
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return m_ScreenExtents;
    Engine::Vector3 low = camera->ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    Engine::Vector3 high = camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    m_ScreenExtents = Engine::Vector2(high.x - low.x, high.y - low.y) * 0.5f;
    return m_ScreenExtents;
}

Engine::Vector2 Confiner::CalculateBoundary(float parallaxDepth) {
    PanBounds* bounds = m_Bounds.Get();
    Parallax::ParallaxProjector* projector = m_Projector.Get();
    // Both are part of the set-up; without them any x is within reach.
    if (!bounds || !projector)
        return {-std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float camera = projector->ParallaxPosition().x;
    Engine::Vector2 margins = bounds->CameraMargins();
    // Travel left to the camera on each side, held at zero once it is past a margin. With margins
    // (-10, 10), a camera at 4 gives -14 and 6; at -12 it gives 0 and 22.
    float left = std::min(margins.x - camera, 0.0f);
    float right = std::max(margins.y - camera, 0.0f);
    float extent = ScreenExtents().x - m_BoundaryInset;
    float projectedLeft = projector->ProjectVector({left, 0.0f}, parallaxDepth).x;
    float projectedRight = projector->ProjectVector({right, 0.0f}, parallaxDepth).x;
    return {projectedLeft - extent, projectedRight + extent};
}

void Confiner::ApplyConfiner(const Core::IMoveable* item, Engine::Vector2 boundary, float bounciness) const {
    ApplyConfiner(item, boundary.x, boundary.y, bounciness);
}

void Confiner::ApplyConfiner(const Core::IMoveable* item, float left, float right, float bounciness) const {
    Core::Moveable* body = Core::MoveableUtil::GetMoveable(item);
    if (!body)
        return;
    Engine::Vector2 position = body->Position();
    Engine::Vector2 velocity = body->Velocity();
    float next = position.x + velocity.x;
    float x = position.x;
    if (next < left) {
        // A body past the limit but already heading back keeps its velocity; reversing it would
        // send it outward again. With left = -21 and bounciness 0.5, x = -20 and velocity -3 give
        // next = -23, so the body lands on -21 with velocity 1.5.
        if (velocity.x < 0)
            velocity.x = -velocity.x * bounciness;
        x = left;
    } else if (next > right) {
        if (velocity.x > 0)
            velocity.x = -velocity.x * bounciness;
        x = right;
    }
    body->SetPosition({x, position.y});
    body->SetVelocity(velocity);
}

void Confiner::SetBounds(PanBounds* bounds) {
    m_Bounds = bounds;
}

void Confiner::SetProjector(Parallax::ParallaxProjector* projector) {
    m_Projector = projector;
}

void Confiner::SetCamera(Engine::Camera* camera) {
    m_Camera = camera;
}

}  // namespace KavoPlayset::Panning
