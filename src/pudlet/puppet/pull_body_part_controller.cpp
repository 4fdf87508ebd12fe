/*
 * Steers body parts by changing their angular velocity, as if a force pulled at a point on a
 * lever. The regular update pulls the end of a part toward its resting end point, which acts as a
 * spring, then applies velocities and damping. A timed pull adds to that same velocity over
 * several frames. Torsos are left out of both.
 */
#include "pudlet/puppet/pull_body_part_controller.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(PullBodyPartController, "Pudlet.BabyPuppet.PullBodyPartController");

void PullBodyPartController::Describe(Engine::Schema<PullBodyPartController>& schema) {
    schema.Base<BaseController>();
}

void PullBodyPartController::PullPartTowardPoint(BodyPart& part, Engine::Vector2 currentPoint,
                                                 Engine::Vector2 targetPoint, float strength) {
    if (dynamic_cast<Torso*>(&part)) {
        Engine::Log::Write(Engine::LogType::Warning, this,
                           "PullBodyPartController has no effect on Torso, use PullTorsoController instead");
        return;
    }
    if (part.IsFixed()) {
        part.SetAngularVelocity(0.0f);
        return;
    }
    // The lever runs from the pivot to the pulled point, and the sideways share of the pull turns
    // the part. Pivot (0,0), point (2,0), target (2,1), strength 3 and angular mass 4 add 2 * 3 *
    // 1 / 4 = 1.5.
    Engine::Vector2 r = currentPoint - part.Position();
    float length = glm::length(r);
    if (length == 0.0f)
        return;  // a point on the pivot has no lever
    Engine::Vector2 n = r / length;
    Engine::Vector2 q{-n.y, n.x};
    Engine::Vector2 d = targetPoint - currentPoint;
    part.SetAngularVelocity(part.AngularVelocity() + length * strength * glm::dot(d, q) / part.AngularMass());
}

void PullBodyPartController::PullPartTowardPoint(BodyPart& part, Engine::Vector2 targetPoint, float strength) {
    PullPartTowardPoint(part, part.EndPoint(), targetPoint, strength);
}

void PullBodyPartController::PullPartTowardPoint(BodyPart& part, Engine::Vector2 targetPoint, float strength,
                                                 int frames) {
    StartRoutine(RunPull(Engine::Ref<BodyPart>(part), targetPoint, strength, static_cast<float>(frames)));
}

Engine::Routine PullBodyPartController::RunPull(Engine::Ref<BodyPart> part, Engine::Vector2 targetPoint, float strength,
                                                float frames) {
    // A count below one still gives one pull. Four frames use 0.25, 0.5, 0.75 and 1, easing from
    // wherever the tip is at that frame.
    float n = std::max(1.0f, frames);
    for (int i = 1; static_cast<float>(i) <= n; ++i) {
        if (BodyPart* alive = part.Get()) {
            Engine::Vector2 tip = alive->EndPoint();
            Engine::Vector3 eased = KavoEasing::Sine::EaseInOut(
                Engine::Vector3(tip, 0.0f), Engine::Vector3(targetPoint, 0.0f), static_cast<float>(i) / n);
            PullPartTowardPoint(*alive, tip, Engine::Vector2(eased), strength);
        }
        // Waiting happens even if the part has gone, so the routine still lasts its full count of
        // frames.
        co_await Engine::NextFrame();
    }
}

void PullBodyPartController::ApplySockets() {
    for (BodyPart* part : BodyParts())
        part->ApplySocket();
}

void PullBodyPartController::UpdateBodyPart(BodyPart& part) {
    PullPartTowardPoint(part, part.EndPoint(), part.CalculateRestingEndPoint(), part.AngularStiffness());
    part.ApplyVelocities();
    part.ApplyDamping();
}

void PullBodyPartController::ApplyUpdate() {
    // Skipping torsos here also avoids a logged warning on each update.
    for (BodyPart* part : BodyParts())
        if (!dynamic_cast<Torso*>(part))
            UpdateBodyPart(*part);
}

}  // namespace Pudlet::BabyPuppet
