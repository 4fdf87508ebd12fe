/*
 * Times a behaviour's activation, keeps it hooked to the puppet's face animator while it is
 * active, and derives the point it aims at. OnActivate and OnDeactivate form a pair that adds and
 * removes the same observer. The aim point comes from the puppet's target by way of the reach
 * clamp, or from the face when there is no target.
 */
#include "pudlet/puppet/puppet_behaviour.h"

#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(PuppetBehaviour, "Pudlet.BabyPuppet.PuppetBehaviour");

void PuppetBehaviour::Describe(Engine::Schema<PuppetBehaviour>& schema) {
    schema.Base<BaseController>();
}

float PuppetBehaviour::TimeSinceEnabled() const {
    if (!GetNode().ActiveSelf())
        return 0.0f;
    return Engine::Time::Now() - m_TimeEnabled;
}

Engine::Node* PuppetBehaviour::Target() {
    Puppet* puppet = GetPuppet();
    return puppet ? puppet->Target() : nullptr;
}

Engine::Vector2 PuppetBehaviour::TargetPoint() {
    Engine::Vector2 point{0.0f};
    if (Engine::Node* target = Target()) {
        point = ClampedTargetPoint(Engine::Vector2(target->Position()));
    } else if (Face* face = GetFace()) {
        point = face->Position();
    }
    // The offset goes on after the clamp, so the result may lie beyond the puppet's reach.
    return TargetPointOffset() + point;
}

Engine::Vector2 PuppetBehaviour::ClampedTargetPoint(Engine::Vector2 point) {
    Torso* torso = GetTorso();
    Puppet* puppet = GetPuppet();
    if (!torso || !puppet)
        return point;
    Engine::Vector2 tip = torso->EndPoint();
    Engine::Vector2 d = point - tip;
    float limit = puppet->TargetDistanceLimit;
    // Comparing squares avoids a root. With a limit of 5 and d = (6, 8), 100 exceeds 25 and the
    // result is tip + (3, 4); a zero d never gets as far as the division.
    if (glm::dot(d, d) > limit * limit)
        return tip + limit * d / glm::length(d);
    return point;
}

void PuppetBehaviour::OnActivate() {
    m_TimeEnabled = Engine::Time::Now();
    if (Puppet* puppet = GetPuppet())
        if (FaceAnimator* animator = puppet->GetFaceAnimator())
            animator->AddObserver(this);
}

void PuppetBehaviour::OnDeactivate() {
    if (Puppet* puppet = GetPuppet())
        if (FaceAnimator* animator = puppet->GetFaceAnimator())
            animator->RemoveObserver(this);
}

}  // namespace Pudlet::BabyPuppet
