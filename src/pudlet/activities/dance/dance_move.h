#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dance {

class Pose;

/// A named loop of poses that a dance steps through, one pose a step. Its object's name is its name.
class DanceMove final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DanceMove>& schema);

    int DurationInSteps = 4;  // steps before the dance moves on to its next move
    std::vector<std::shared_ptr<Pose>> Poses;
    int CurrentIndex = 0;
    int StepCount = 0;  // steps since the last reset

    const std::string& Name() const;
    bool HasPoses() const { return !Poses.empty(); }
    int LastIndex() const { return static_cast<int>(Poses.size()) - 1; }
    /// 0 without poses.
    int NextIndex() const;
    /// None without poses.
    std::shared_ptr<Pose> CurrentPose() const;
    bool IsComplete() const { return StepCount >= DurationInSteps; }

    /// On to the next pose; a move without poses stays put.
    void Step();
    /// Back to just before the first pose, so that the next step shows it.
    void ResetIndex();
};

}  // namespace Pudlet::Dance
