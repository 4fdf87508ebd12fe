/*
 * Gives puppet controllers their way to the puppet and its parts. GetPuppet searches upwards and
 * caches what it finds; the part getters start from it and ask the puppet on each call. Without a
 * puppet they return null, or an empty list for BodyParts, so callers must test the pointers.
 */
#include "pudlet/puppet/base_controller.h"

#include "foundation/touch/camera_utils.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(BaseController, "Pudlet.BabyPuppet.BaseController");

namespace {
// BodyParts returns a reference, so the empty case needs a list that outlives the call.
const std::vector<BodyPart*> NO_PARTS;
}

void BaseController::Describe(Engine::Schema<BaseController>&) {}

Puppet* BaseController::GetPuppet() {
    return CachedInParent(m_Puppet, GetNode());
}

Torso* BaseController::GetTorso() {
    Puppet* puppet = GetPuppet();
    return puppet ? puppet->GetTorso() : nullptr;
}

Face* BaseController::GetFace() {
    Puppet* puppet = GetPuppet();
    return puppet ? puppet->GetFace() : nullptr;
}

const std::vector<BodyPart*>& BaseController::BodyParts() {
    Puppet* puppet = GetPuppet();
    return puppet ? puppet->BodyParts() : NO_PARTS;
}

Head* BaseController::GetHead() {
    Puppet* puppet = GetPuppet();
    // The cast also gives null when the part stored under this key is not a Head; the arm getters
    // work the same way.
    return puppet ? dynamic_cast<Head*>(puppet->GetBodyPart(BodyPartKey::Head)) : nullptr;
}

Arm* BaseController::ArmLeft() {
    Puppet* puppet = GetPuppet();
    return puppet ? dynamic_cast<Arm*>(puppet->GetBodyPart(BodyPartKey::ArmLeft)) : nullptr;
}

Arm* BaseController::ArmRight() {
    Puppet* puppet = GetPuppet();
    return puppet ? dynamic_cast<Arm*>(puppet->GetBodyPart(BodyPartKey::ArmRight)) : nullptr;
}

Engine::Vector2 BaseController::WorldPointForTouch(const KavoTouch::Touch& touch) const {
    // The conversion to Vector2 drops the depth.
    return Engine::Vector2(KavoTouch::CameraUtils::ScreenToWorldPoint(touch.Position(), GetNode()));
}

}  // namespace Pudlet::BabyPuppet
