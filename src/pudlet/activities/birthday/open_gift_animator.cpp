/*
 * Plays one dance move at a time out of those gathered below the node. CurrentIndex is the shared
 * state: SetMove sets it, and Step reads it through CurrentMove, advances that move and hands its
 * pose to the pose adapter with a raised intensity. OnStart calls Reset, so the adapter begins
 * cleared and at the rest intensity.
 */
#include "pudlet/activities/birthday/open_gift_animator.h"

#include "platform/core/log.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/dance_move.h"
#include "pudlet/activities/dance/pose.h"
#include "pudlet/activities/dance/pose_adapter.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(OpenGiftAnimator, "Pudlet.Birthday.OpenGiftAnimator");

void OpenGiftAnimator::Describe(Engine::Schema<OpenGiftAnimator>& schema) {
    schema.Base<Engine::Component>();
}

const std::vector<Engine::Ref<Dance::DanceMove>>& OpenGiftAnimator::Moves() {
    // A flag rather than an empty list marks the search as done, so a node without moves is not
    // searched again on each call.
    if (!m_MovesGathered) {
        for (Dance::DanceMove* move : GetNode().GetComponentsInChildren<Dance::DanceMove>())
            m_Moves.emplace_back(move);
        m_MovesGathered = true;
    }
    return m_Moves;
}

Dance::DanceMove* OpenGiftAnimator::CurrentMove() {
    const auto& moves = Moves();
    // CurrentIndex is public, so it is checked against the list here; with no moves even index 0
    // is out of range and gives null.
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(moves.size()))
        return nullptr;
    return moves[static_cast<size_t>(CurrentIndex)].Get();
}

std::shared_ptr<Dance::Pose> OpenGiftAnimator::CurrentPose() {
    Dance::DanceMove* move = CurrentMove();
    return move ? move->CurrentPose() : nullptr;
}

int OpenGiftAnimator::RandomIndex() {
    int count = static_cast<int>(Moves().size());
    return count > 0 ? Engine::Random::Range(0, count) : 0;
}

int OpenGiftAnimator::NextIndex() {
    int count = static_cast<int>(Moves().size());
    // Wraps at the end: with three moves, index 2 gives (2 + 1) % 3 = 0.
    return count > 0 ? (CurrentIndex + 1) % count : 0;
}

Dance::PoseAdapter* OpenGiftAnimator::GetPoseAdapter() {
    return Engine::CachedOnNode(m_PoseAdapter, GetNode());
}

BabyPuppet::Puppet* OpenGiftAnimator::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode().Root());
}

void OpenGiftAnimator::SetMove(const std::string& name) {
    const auto& moves = Moves();
    bool found = false;
    for (size_t i = 0; i < moves.size(); ++i)
        if (moves[i] && moves[i]->Name() == name) {
            CurrentIndex = static_cast<int>(i);
            found = true;
            break;
        }
    if (!found) {
        CurrentIndex = 0;
        Engine::Log::Write(Engine::LogType::Log, this, "{0}", {"Couldn't find DanceMove of name " + name});
    }
    if (Dance::DanceMove* move = CurrentMove())
        move->ResetIndex();
}

void OpenGiftAnimator::Step() {
    Dance::DanceMove* move = CurrentMove();
    if (!move)
        return;
    // A finished move is rewound at the next step, so it loops for as long as Step is called.
    if (move->IsComplete())
        move->ResetIndex();
    move->Step();
    if (Dance::PoseAdapter* adapter = GetPoseAdapter()) {
        adapter->TargetPose = move->CurrentPose();
        // From the rest intensity of 0.8 the steps give 0.88, 0.96 and then 1, where the clamp
        // holds it.
        adapter->Intensity = Engine::Math::Clamp01(adapter->Intensity + IntensityStep);
    }
}

void OpenGiftAnimator::Reset(float intensity) {
    if (Dance::PoseAdapter* adapter = GetPoseAdapter()) {
        adapter->Intensity = intensity;
        adapter->Clear();
    }
}

void OpenGiftAnimator::OnStart() {
    Reset();
}

}  // namespace Pudlet::Birthday
