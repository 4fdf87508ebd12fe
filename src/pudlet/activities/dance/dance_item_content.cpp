/*
 * Runs a damped spring on the node's scale: each update turns the present squish into velocity,
 * the velocity into a new scale, and then moves the node so that its lower edge returns to the
 * anchor taken at start. The squish is not stored but read back from the local y scale, so
 * anything else that sets that scale disturbs the spring. Pushes change only the velocity and show
 * at the next update.
 */
#include "pudlet/activities/dance/dance_item_content.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceItemContent, "Pudlet.Dance.DanceItemContent");

void DanceItemContent::Describe(Engine::Schema<DanceItemContent>& schema) {
    schema.Base<Engine::Component>();
}

float DanceItemContent::Squish() const {
    return 1 - GetNode().LocalScale().y;
}

void DanceItemContent::SetSquish(float value) {
    // The lower limit keeps 1 / h finite: 0.5 gives half the height and twice the width, while 1
    // or more stops at height 0.01.
    float h = std::max(MIN_HEIGHT, 1 - value);
    GetNode().SetLocalScale({1 / h, h, 1});
}

float DanceItemContent::SquishEnergy() const {
    float squish = Squish();
    // Kinetic plus spring energy for unit mass; 0.04 is half of SquishStiffness and has to change
    // with it.
    return 0.5f * SquishVelocity * SquishVelocity + 0.04f * squish * squish;
}

Engine::Renderer* DanceItemContent::GetRenderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

Engine::Bounds DanceItemContent::Bounds() {
    Engine::Renderer* renderer = GetRenderer();
    return renderer ? renderer->WorldBounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
}

Engine::Vector2 DanceItemContent::Bottom() {
    Engine::Bounds bounds = Bounds();
    return {bounds.Min().x + bounds.Extents.x, bounds.Min().y};
}

Engine::Vector2 DanceItemContent::LocalBottom() {
    Engine::Vector2 bottom = Bottom();
    Engine::Vector3 world(bottom, GetNode().Position().z);
    Engine::Node* parent = GetNode().Parent();
    return Engine::Vector2(parent ? parent->InverseTransformPoint(world) : world);
}

void DanceItemContent::AddSquishForce(float amount) {
    // A full push from rest gives velocity 0.12 and energy 0.0072, already over the limit, so a
    // second push straight after it is dropped.
    if (SquishEnergy() < SquishEnergyLimit)
        SquishVelocity += std::clamp(amount, -1.0f, 1.0f) * FORCE_TO_VELOCITY;
}

void DanceItemContent::ApplySquishForces() {
    SquishVelocity = (SquishVelocity - SquishStiffness * Squish()) * SquishDamping;
}

void DanceItemContent::ApplySquishVelocity() {
    SetSquish(Squish() + SquishVelocity);
}

void DanceItemContent::ApplyBottomAnchor() {
    // Measured after the new scale is set, so the shift is just what the scaling moved the edge.
    Engine::Vector2 shift = LocalBottomAnchor - LocalBottom();
    Engine::Vector3 position = GetNode().LocalPosition();
    GetNode().SetLocalPosition({position.x + shift.x, position.y + shift.y, position.z});
}

void DanceItemContent::OnStart() {
    LocalBottomAnchor = LocalBottom();
}

void DanceItemContent::OnUpdate() {
    ApplySquishForces();
    ApplySquishVelocity();
    ApplyBottomAnchor();
}

}  // namespace Pudlet::Dance
