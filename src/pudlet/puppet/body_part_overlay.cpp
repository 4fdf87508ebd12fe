/*
 * Copies a body part's pose onto this node on each update, through the virtual Align, so a derived
 * class can change how it follows.
 */
#include "pudlet/puppet/body_part_overlay.h"

#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(BodyPartOverlay, "Pudlet.BabyPuppet.BodyPartOverlay");

void BodyPartOverlay::Describe(Engine::Schema<BodyPartOverlay>& schema) {
    schema.Field("BodyPart", &BodyPartOverlay::m_BodyPart);
    schema.Operation("Align", &BodyPartOverlay::Align);
}

void BodyPartOverlay::OnUpdate() {
    Align();
}

void BodyPartOverlay::Align() {
    BodyPart* part = m_BodyPart.Get();
    // With no part set, the overlay stays where it is.
    if (!part)
        return;
    Engine::Node& node = GetNode();
    Engine::Vector3 partPosition = part->Transform().Position();
    // A part at (3, 4, -1) and an overlay at z -2 give (3, 4, -2).
    node.SetPosition({partPosition.x, partPosition.y, node.Position().z});
    node.SetRotation(part->Transform().Rotation());
    node.SetLocalScale(part->Transform().LocalScale());
}

}  // namespace Pudlet::BabyPuppet
