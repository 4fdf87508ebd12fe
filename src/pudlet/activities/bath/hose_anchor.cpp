/*
 * Moves the hose's hanging point and pulls on the nozzle. Track only sets a target, which the
 * anchor's own update then eases toward; ApplyForces changes only the nozzle's velocity, and the
 * nozzle applies it in its own step.
 */
#include "pudlet/activities/bath/hose_anchor.h"

#include <algorithm>

#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/hose_nozzle.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseAnchor, "Pudlet.Bath.HoseAnchor");

void HoseAnchor::Describe(Engine::Schema<HoseAnchor>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Damping", &HoseAnchor::Damping);
    schema.Field("Strength", &HoseAnchor::Strength);
    schema.Field("RestingLength", &HoseAnchor::RestingLength);
}

Engine::Vector2 HoseAnchor::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void HoseAnchor::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

Engine::Rect HoseAnchor::CameraRect() {
    // A rect of zero size means not found yet, so without a main camera the next call tries again.
    if (m_CameraRect.Width == 0 && m_CameraRect.Height == 0)
        if (Engine::Camera* camera = Engine::Camera::Main()) {
            Engine::Vector3 min = camera->ViewportToWorldPoint({0, 0, 0});
            Engine::Vector3 max = camera->ViewportToWorldPoint({1, 1, 0});
            m_CameraRect = {min.x, min.y, max.x - min.x, max.y - min.y};
        }
    return m_CameraRect;
}

void HoseAnchor::OnStart() {
    // Starts with no gap, so the anchor stays put until the first Track.
    TargetPosition = Position();
}

void HoseAnchor::OnUpdate() {
    // A gap of 1 unit becomes 0.8 after one frame and 0.64 after two.
    SetPosition(Position() + FOLLOW_RESPONSE * (TargetPosition - Position()));
}

void HoseAnchor::Track(HoseNozzle& nozzle) {
    Engine::Rect rect = CameraRect();
    // The max keeps the upper bound from falling below the lower one, which std::clamp does not
    // allow.
    float x = std::clamp(nozzle.Position().x, rect.X, std::max(rect.X, rect.X + rect.Width));
    TargetPosition = {x, Position().y};
}

void HoseAnchor::ApplyForces(HoseNozzle& nozzle) {
    Engine::Vector2 d = Position() - nozzle.Position();
    // At a distance of 3 with the default values the stretch is 2 and adds 0.02 toward the anchor;
    // at 0.5 the hose is slack and adds nothing.
    float stretch = std::max(0.0f, glm::length(d) - RestingLength);
    nozzle.Velocity += stretch * Strength * Engine::Math::Normalize(d);
    // The clamp keeps a Damping above 1 from turning the velocity round.
    nozzle.Velocity *= Engine::Math::Clamp01(1 - Damping);
}

}  // namespace Pudlet::Bath
