/*
 * Gives a body part a circular grab area and remembers where it was grabbed in the node's own
 * space, so the point follows the part as it moves.
 */
#include "pudlet/puppet/body_part_handle.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(BodyPartHandle, "Pudlet.BabyPuppet.BodyPartHandle");

void BodyPartHandle::Describe(Engine::Schema<BodyPartHandle>& schema) {
    schema.Field("LocalPosition", &BodyPartHandle::m_LocalPosition);
    schema.Field("Radius", &BodyPartHandle::m_Radius);
}

BodyPart* BodyPartHandle::GetBodyPart() {
    return Engine::CachedOnNode(m_BodyPart, GetNode());
}

Engine::Vector3 BodyPartHandle::Position() const {
    return GetNode().TransformPoint(m_LocalPosition);
}

Engine::Vector2 BodyPartHandle::GrabPoint() const {
    return Engine::Vector2(GetNode().TransformPoint({m_LocalGrabPoint, 0.0f}));
}

void BodyPartHandle::SetGrabPoint(Engine::Vector2 worldPoint) {
    // Borrows the node's depth so that the touch lies in the node's plane before it is converted.
    Engine::Vector3 world{worldPoint, GetNode().Position().z};
    m_LocalGrabPoint = Engine::Vector2(GetNode().InverseTransformPoint(world));
}

void BodyPartHandle::Grab(Engine::Vector2 worldPoint) {
    // The point is stored before the flag, so a handle grabbed here already has its new point.
    SetGrabPoint(worldPoint);
    m_IsGrabbed = true;
}

bool BodyPartHandle::HitTest(Engine::Vector2 worldPoint) const {
    Engine::Vector2 offset = worldPoint - Engine::Vector2(Position());
    // Squared lengths avoid a root, and the edge counts as a hit: offset (3, 4) with radius 5
    // compares 25 with 25.
    return glm::dot(offset, offset) <= m_Radius * m_Radius;
}

}  // namespace Pudlet::BabyPuppet
