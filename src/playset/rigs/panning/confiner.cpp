#include "playset/rigs/panning/confiner.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/moveable_util.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/parallax/parallax_projector.h"

namespace KavoPlayset::Panning {

// A parallax depth this close to minus the focal length would project to infinity.
constexpr float MIN_PROJECTION_DISTANCE = 0.001f;

ENGINE_REGISTER(Confiner, "KavoPlayset.Panning.Confiner");

void Confiner::Describe(Engine::Schema<Confiner>& schema) {
    schema.Field("m_Bounds", &Confiner::m_Bounds);
    schema.Field("m_Projector", &Confiner::m_Projector);
    schema.Field("MarginLeft", &Confiner::m_MarginLeft);
    schema.Field("MarginRight", &Confiner::m_MarginRight);
    schema.Field("Camera", &Confiner::m_Camera);
    schema.Field("FocalLength", &Confiner::m_FocalLength);
    schema.Field("BoundaryInset", &Confiner::m_BoundaryInset);
}

void Confiner::SetBounds(PanBounds* bounds) {
    m_Bounds = bounds;
}

void Confiner::SetProjector(Parallax::ParallaxProjector* projector) {
    m_Projector = projector;
}

float Confiner::MarginLeft() const {
    PanBounds* bounds = m_Bounds.Get();
    return bounds ? bounds->CameraMargins().x : m_MarginLeft;
}

float Confiner::MarginRight() const {
    PanBounds* bounds = m_Bounds.Get();
    return bounds ? bounds->CameraMargins().y : m_MarginRight;
}

Engine::Vector2 Confiner::ParallaxPosition() const {
    Parallax::ParallaxProjector* projector = m_Projector.Get();
    return projector ? projector->ParallaxPosition() : m_ParallaxPosition;
}

float Confiner::FocalLength() const {
    Parallax::ParallaxProjector* projector = m_Projector.Get();
    return projector ? projector->FocalLength() : m_FocalLength;
}

void Confiner::SetMargins(float left, float right) {
    m_MarginLeft = left;
    m_MarginRight = right;
}

Engine::Camera* Confiner::GetCamera() {
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

Engine::Vector2 Confiner::ScreenExtents() {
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

float Confiner::ProjectToDepth(float distance, float depth) const {
    float focalLength = FocalLength();
    return distance * focalLength / std::max(MIN_PROJECTION_DISTANCE, focalLength + depth);
}

Engine::Vector2 Confiner::CalculateBoundary(float parallaxDepth) {
    float camera = ParallaxPosition().x;
    float left = std::min(MarginLeft() - camera, 0.0f);
    float right = std::max(MarginRight() - camera, 0.0f);
    float extent = ScreenExtents().x - m_BoundaryInset;
    return {ProjectToDepth(left, parallaxDepth) - extent, ProjectToDepth(right, parallaxDepth) + extent};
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

}  // namespace KavoPlayset::Panning
