#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::BabyPuppet {
class Puppet;
}
namespace Pudlet::Dance {
class DanceMove;
class Pose;
class PoseAdapter;
}  // namespace Pudlet::Dance

namespace Pudlet::Birthday {

/// The dance the baby does while a gift is unwrapped: one of the moves below it, a pose a step, each step a
/// little stronger, released when the gift opens.
class OpenGiftAnimator final : public Engine::Component {
public:
    static void Describe(Engine::Schema<OpenGiftAnimator>& schema);

    static constexpr float IntensityStep = 0.08f;
    static constexpr float RestIntensity = 0.8f;  // where every unwrap dance starts

    int CurrentIndex = 0;

    /// Every move below the animator, in hierarchy order; gathered once.
    const std::vector<Engine::Ref<Dance::DanceMove>>& Moves();
    bool HasMoves() { return !Moves().empty(); }
    /// None without moves.
    Dance::DanceMove* CurrentMove();
    std::shared_ptr<Dance::Pose> CurrentPose();
    int RandomIndex();
    int NextIndex();
    Dance::PoseAdapter* GetPoseAdapter();
    BabyPuppet::Puppet* GetPuppet();

    /// Makes the move of that name current, or the first when none bears it, ready to show its first pose.
    void SetMove(const std::string& name);
    /// One pose on, a little stronger.
    void Step();
    /// The pose let go, and the strength back to where a dance starts. Run-time work: its own signature keeps it
    /// apart from the component's authoring reset, which runs while the scene is still being built.
    void Reset(float intensity = RestIntensity);

private:
    void OnStart() override;

    std::vector<Engine::Ref<Dance::DanceMove>> m_Moves;
    bool m_MovesGathered = false;
    Engine::Ref<Dance::PoseAdapter> m_PoseAdapter;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Birthday
