/*
 * Turns pulls into changes of the torso's angular and radial velocity. Pulls from different
 * sources simply add up until ApplyUpdate adds the spring toward rest, moves the torso and damps
 * it, so a pull must come before that call to count in the same frame. The overloads without a
 * grab point act on the torso's tip, and the one with a frame count spreads its pull over a
 * routine.
 */
#include "pudlet/puppet/pull_torso_controller.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(PullTorsoController, "Pudlet.BabyPuppet.PullTorsoController");

void PullTorsoController::Describe(Engine::Schema<PullTorsoController>& schema) {
    schema.Base<BaseController>();
}

void PullTorsoController::PullTowardPoint(Engine::Vector2 grabPoint, Engine::Vector2 targetPoint, float angularStrength,
                                          float radialStrength) {
    Torso* torso = GetTorso();
    if (!torso)
        return;
    Engine::Vector2 r = grabPoint - torso->Position();
    float length = glm::length(r);
    if (length == 0.0f)
        return;  // a grab on the pivot has no lever
    // Splits the pull d into a part along the lever (n) and one across it (q, which is n turned by
    // 90 degrees). Example: pivot (0,0), grab (0,10), target (3,14), both strengths 2, angular
    // mass 100, radial mass 4, radial axis (0,1). Then n is (0,1), q is (-1,0) and d is (3,4): the
    // angular velocity changes by 10 * 2 * -3 / 100 = -0.6 and the radial velocity by 2 * 4 / 4 =
    // 2. No frame time enters, so each call is a full impulse.
    Engine::Vector2 n = r / length;
    Engine::Vector2 q{-n.y, n.x};
    Engine::Vector2 d = targetPoint - grabPoint;
    torso->SetAngularVelocity(torso->AngularVelocity() +
                              length * angularStrength * glm::dot(d, q) / torso->AngularMass());
    Engine::Vector2 radial = radialStrength * glm::dot(d, n) * n;
    torso->SetRadialVelocity(torso->RadialVelocity() + glm::dot(radial, torso->RadialAxis()) / torso->RadialMass());
}

void PullTorsoController::PullTowardPoint(Engine::Vector2 targetPoint, float strength) {
    if (Torso* torso = GetTorso())
        PullTowardPoint(torso->EndPoint(), targetPoint, strength, strength);
}

void PullTorsoController::PullTowardPoint(Engine::Vector2 targetPoint, float strength, int frames) {
    StartRoutine(RunPull(targetPoint, strength, static_cast<float>(frames)));
}

Engine::Routine PullTorsoController::RunPull(Engine::Vector2 targetPoint, float strength, float frames) {
    // At least one step runs, and the division below never meets zero: 0 frames acts like 1, a
    // single pull at full progress.
    float n = std::max(1.0f, frames);
    for (int i = 1; static_cast<float>(i) <= n; ++i) {
        // Torso and tip are fetched anew in each step, since both may change while the routine
        // waits. The easing therefore starts from the current tip: with 4 frames, step 2 aims
        // halfway between where the tip is now and the target.
        if (Torso* torso = GetTorso()) {
            Engine::Vector2 tip = torso->EndPoint();
            Engine::Vector3 eased = KavoEasing::Sine::EaseInOut(
                Engine::Vector3(tip, 0.0f), Engine::Vector3(targetPoint, 0.0f), static_cast<float>(i) / n);
            PullTowardPoint(tip, Engine::Vector2(eased), strength, strength);
        }
        co_await Engine::NextFrame();
    }
}

void PullTorsoController::ApplyUpdate() {
    Torso* torso = GetTorso();
    if (!torso)
        return;
    // The way back to rest is an ordinary pull from the tip to its resting place, with the torso's
    // own stiffnesses as strengths. It must precede ApplyVelocities to act in this frame.
    PullTowardPoint(torso->EndPoint(), torso->RestingEndPoint(), torso->AngularStiffness(), torso->RadialStiffness());
    torso->ApplyVelocities();
    torso->ApplyDamping();
}

}  // namespace Pudlet::BabyPuppet
