/*
 * Turns the device's acceleration into pulls on the puppet's body parts. Each update reads the
 * strength and distance limit from the puppet's pull controller, works out a target for every part
 * from its tip, its resting point and the shared acceleration, and hands the target to the torso
 * or body part controller. No state is kept between frames apart from the cached puppet.
 */
#include "pudlet/activity/baby_shaker.h"

#include "platform/input/input.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::Activity {

ENGINE_REGISTER(BabyShaker, "Pudlet.Activity.BabyShaker");

BabyPuppet::Puppet* BabyShaker::Puppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

Engine::Vector2 BabyShaker::ShakeTarget(Engine::Vector2 endPoint, Engine::Vector2 restingEndPoint, Engine::Vector2 a,
                                        float limit) {
    Engine::Vector2 target = endPoint + a;
    float beyond = glm::length(target - restingEndPoint) - limit;
    if (beyond > 0.0f)
        target += Engine::Math::Normalize(a) * beyond;
    return target;
}

void BabyShaker::OnUpdate() {
    BabyPuppet::Puppet* puppet = Puppet();
    if (!puppet)
        return;
    BabyPuppet::PullController* pull = puppet->GetPullController();
    BabyPuppet::PullTorsoController* torso = puppet->GetPullTorsoController();
    BabyPuppet::PullBodyPartController* parts = puppet->GetPullBodyPartController();
    // All three controllers are needed; if one is missing, no part is pulled this frame.
    if (!pull || !torso || !parts)
        return;
    float strength = pull->Strength() * STRENGTH_SHARE;
    float limit = pull->DistanceLimit() * LIMIT_SHARE;
    // A hard shake counts no more than length 1: (3, 4) becomes (0.6, 0.8), while weaker motion
    // keeps its size.
    Engine::Vector2 a = Engine::Math::ClampMagnitude(Engine::Vector2(Engine::Input::UserAcceleration()), 1.0f);
    for (BabyPuppet::BodyPart* part : puppet->BodyParts()) {
        Engine::Vector2 target = ShakeTarget(part->EndPoint(), part->CalculateRestingEndPoint(), a, limit);
        // The torso has a controller of its own, so it is sorted out first. Legs end up with 0.2 *
        // 0.5 = 0.1 of the pull controller's strength, the remaining parts with 0.2.
        if (dynamic_cast<BabyPuppet::Torso*>(part))
            torso->PullTowardPoint(target, strength);
        else if (dynamic_cast<BabyPuppet::Leg*>(part))
            parts->PullPartTowardPoint(*part, target, strength * LEG_SHARE);
        else
            parts->PullPartTowardPoint(*part, target, strength);
    }
}

}  // namespace Pudlet::Activity
