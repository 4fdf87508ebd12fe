/*
 * Runs two timed checks that together steer where a rig looks: a scan that picks the nearest look
 * target around the face, and a check on whether the target being looked at still deserves
 * attention. Each is throttled by its own stamp of fixed-step time and ends in a message to the
 * rig, so neither sets the target itself. The defocuser reads the current target back from the
 * look behaviour on its node.
 */
#include "playset/rigs/behaviours/look_target_scanners.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/rigs/behaviours/look_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/looking/look_target_map.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(LookTargetFocuser, "KavoPlayset.Rigs.Behaviours.LookTargetFocuser");
ENGINE_REGISTER(LookTargetDefocuser, "KavoPlayset.Rigs.Behaviours.LookTargetDefocuser");

void LookTargetFocuser::Describe(Engine::Schema<LookTargetFocuser>& schema) {
    schema.Field("m_Face", &LookTargetFocuser::m_Face);
    schema.Field("m_ExcludeTarget", &LookTargetFocuser::m_ExcludeTarget);
    schema.Field("m_Interval", &LookTargetFocuser::m_Interval);
    schema.Field("m_ViewExtent", &LookTargetFocuser::m_ViewExtent);
}

Looking::ILookTarget* LookTargetFocuser::ExcludeTarget() const {
    return dynamic_cast<Looking::ILookTarget*>(m_ExcludeTarget.Get());
}

void LookTargetFocuser::SetExcludeTarget(Looking::ILookTarget* target) {
    // A target that is not a scene component casts to null, which leaves nothing excluded.
    m_ExcludeTarget = dynamic_cast<Engine::Component*>(target);
}

Looking::LookTargetMap* LookTargetFocuser::Map() {
    return Engine::CachedInParent(m_Map, GetNode());
}

float LookTargetFocuser::TimeSinceScan() const {
    return Engine::Time::FixedTime() - m_LastScanTime;
}

void LookTargetFocuser::UpdateLastScanTime() {
    m_LastScanTime = Engine::Time::FixedTime();
}

void LookTargetFocuser::RandomizeScanPhase() {
    // Subtracts from the stamp, so it has to follow UpdateLastScanTime. With an interval of 0.5
    // and a draw of 0.6 the stamp moves back 0.3 s, and the first scan is due once a further 0.2 s
    // have passed.
    m_LastScanTime -= Engine::Random::Value() * m_Interval;
}

void LookTargetFocuser::Activate() {
    UpdateLastScanTime();
    RandomizeScanPhase();
}

void LookTargetFocuser::UpdateBehaviour() {
    if (TimeSinceScan() <= m_Interval)
        return;
    UpdateLastScanTime();
    Scan();
}

void LookTargetFocuser::Scan() {
    Rigs::Face* face = m_Face.Get();
    Looking::LookTargetMap* map = Map();
    // Without a face there is nowhere to look from, and without a map nothing to look at.
    if (!face || !map)
        return;
    Engine::Vector2 at = face->Position();
    // The corners differ only in x: a face at x 3 with an extent of 2 asks for 1 to 5.
    Looking::ILookTarget* target = GetClosestTarget(map->GetTargets(at - ViewExtent(), at + ViewExtent()));
    if (!target)
        return;
    LookTargetFocusMessage message(target);
    RigBehaviourMessage::Dispatch(*this, message);
}

Looking::ILookTarget* LookTargetFocuser::GetClosestTarget(std::vector<Looking::ILookTarget*> targets) {
    if (Looking::ILookTarget* excluded = ExcludeTarget())
        std::erase(targets, excluded);
    Rigs::Face* face = m_Face.Get();
    Engine::Vector2 at = face ? face->Position() : Engine::Vector2(GetNode().Position());
    Looking::ILookTarget* closest = nullptr;
    float best = 0.0f;
    for (Looking::ILookTarget* target : targets) {
        float distance = glm::length(target->Position() - at);
        // The first target is taken whatever best holds, and the strict comparison keeps the
        // earlier of equals: distances 2, 1, 1 give the second target, so ties depend on the
        // list's order.
        if (!closest || distance < best) {
            closest = target;
            best = distance;
        }
    }
    return closest;
}

void LookTargetDefocuser::Describe(Engine::Schema<LookTargetDefocuser>& schema) {
    schema.Field("m_Face", &LookTargetDefocuser::m_Face);
    schema.Field("m_AttentionSpan", &LookTargetDefocuser::m_AttentionSpan);
    schema.Field("m_Interval", &LookTargetDefocuser::m_Interval);
    schema.Field("m_ViewExtent", &LookTargetDefocuser::m_ViewExtent);
}

ILookBehaviour* LookTargetDefocuser::LookBehaviour() {
    return Engine::CachedOnNode(m_LookBehaviour, GetNode());
}

Looking::ILookTarget* LookTargetDefocuser::LookTarget() {
    ILookBehaviour* behaviour = LookBehaviour();
    return behaviour ? behaviour->Target() : nullptr;
}

float LookTargetDefocuser::TimeSinceCheck() const {
    return Engine::Time::FixedTime() - m_LastCheckTime;
}

void LookTargetDefocuser::UpdateLastCheckTime() {
    m_LastCheckTime = Engine::Time::FixedTime();
}

void LookTargetDefocuser::RandomizeCheckPhase() {
    m_LastCheckTime -= Engine::Random::Value() * m_Interval;
}

void LookTargetDefocuser::Activate() {
    ResetAttentionTime();
    UpdateLastCheckTime();
    RandomizeCheckPhase();
}

void LookTargetDefocuser::UpdateBehaviour() {
    if (TimeSinceCheck() <= m_Interval)
        return;
    UpdateLastCheckTime();
    CheckAttention();
}

void LookTargetDefocuser::CheckAttention() {
    Looking::ILookTarget* target = LookTarget();
    // Expiry is tested before the time grows. With an interval of 0.5 and a span of 1, lost checks
    // raise the time to 0.5, 1.0 and 1.5, and the fourth check sends the message, even if the
    // target has just come back. With no target the message goes out at each check.
    if (!target || m_AttentionTime > m_AttentionSpan) {
        LookTargetDefocusMessage message;
        RigBehaviourMessage::Dispatch(*this, message);
        return;
    }
    if (IsTargetActive(target))
        ResetAttentionTime();
    else
        UpdateAttentionTime();
}

bool LookTargetDefocuser::IsTargetActive(Looking::ILookTarget* target) {
    return target->IsActive() && IsTargetInView(target);
}

bool LookTargetDefocuser::IsTargetInView(Looking::ILookTarget* target) {
    // Without a face nothing is in view, so the rig soon stops looking.
    Rigs::Face* face = m_Face.Get();
    // Only x counts, and strictly: with an extent of 2, a target exactly 2 away is out of view.
    return face && std::fabs(target->Position().x - face->Position().x) < m_ViewExtent;
}

}  // namespace KavoPlayset::Rigs::Behaviours
