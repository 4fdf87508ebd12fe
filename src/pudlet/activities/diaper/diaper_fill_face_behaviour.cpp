/*
 * Adds a growing strain to the base avoiding behaviour. A timer that restarts on activation scales
 * both the torso's downward pull and the sideways shake, and ApplyUpdate advances it before
 * anything else so that the frame works with the new value.
 */
#include "pudlet/activities/diaper/diaper_fill_face_behaviour.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/math/math.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/look_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(DiaperFillFaceBehaviour, "Pudlet.Diaper.DiaperFillFaceBehaviour");

void DiaperFillFaceBehaviour::Describe(Engine::Schema<DiaperFillFaceBehaviour>& schema) {
    schema.Base<BabyPuppet::AvoidFaceBehaviour>();
}

void DiaperFillFaceBehaviour::OnActivate() {
    AvoidFaceBehaviour::OnActivate();
    m_DiaperTimer = 0;
}

void DiaperFillFaceBehaviour::ApplyUpdate() {
    m_DiaperTimer = Engine::Math::MoveTowards(m_DiaperTimer, MAX_TIME, Engine::Time::DeltaTime());
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (puppet) {
        BabyPuppet::Torso* torso = puppet->GetTorso();
        BabyPuppet::PullTorsoController* pull = puppet->GetPullTorsoController();
        BabyPuppet::PullController* strength = puppet->GetPullController();
        // The pull grows in a straight line: half the controller's strength after 1 s, all of it
        // from 2 s on.
        if (torso && pull && strength)
            pull->PullTowardPoint(torso->EndPoint() - Engine::Vector2(0, TORSO_PULL_DEPTH),
                                  strength->Strength() * m_DiaperTimer / MAX_TIME);
        BabyPuppet::Face* face = puppet->GetFace();
        BabyPuppet::LookController* look = puppet->GetLookController();
        // Mirrors the target through the face: a face at (1, 0) and a target at (3, 1) give a look
        // point of (-1, -1).
        if (face && look)
            look->LookAt(Engine::Vector3(2.0f * face->Position() - TargetPoint(), 0.0f));
    }
    AvoidFaceBehaviour::ApplyUpdate();
}

Engine::Vector2 DiaperFillFaceBehaviour::TargetPointOffset() {
    // The timer itself is the amplitude: at 1 s, x swings between -0.8 and 1.2 while y stays at
    // 0.2.
    float shake = m_DiaperTimer * std::sin(Engine::Time::Now() * Engine::Math::TWO_PI * SHAKE_FREQUENCY);
    return Engine::Vector2(0.2f, 0.2f) + Engine::Vector2(shake, 0);
}

}  // namespace Pudlet::Diaper
