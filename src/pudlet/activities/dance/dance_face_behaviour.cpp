/*
 * Updates the face in a fixed order, expression, then face animator, then gaze; without a puppet
 * nothing happens.
 */
#include "pudlet/activities/dance/dance_face_behaviour.h"

#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/look_controller.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceFaceBehaviour, "Pudlet.Dance.DanceFaceBehaviour");

void DanceFaceBehaviour::Describe(Engine::Schema<DanceFaceBehaviour>& schema) {
    schema.Base<BabyPuppet::FaceBehaviour>();
    schema.Field("MinExpressionDuration", &DanceFaceBehaviour::MinExpressionDuration);
}

void DanceFaceBehaviour::ApplyUpdate() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    BabyPuppet::FaceExpression* expression = puppet->GetFaceExpression();
    // With a minimum of 0.5, an expression enabled 0.3 seconds ago stays and one enabled 0.6
    // seconds ago may be replaced; with no expression at all, one is applied at once.
    if (!expression || expression->TimeSinceEnabled() > MinExpressionDuration)
        ApplyFaceExpression();
    if (BabyPuppet::FaceAnimator* animator = GetFaceAnimator())
        animator->ApplyUpdate();
    // Without a target the look controller is left as it is.
    if (puppet->Target())
        if (BabyPuppet::LookController* look = puppet->GetLookController())
            look->LookAt(Engine::Vector3(TargetPoint(), 0.0f));
}

}  // namespace Pudlet::Dance
