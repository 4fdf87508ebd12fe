/*
 * Walks a loop of poses by index and counts the steps apart from it, so a move may last longer or
 * shorter than its loop: 2 poses with a duration of 4 run through twice.
 */
#include "pudlet/activities/dance/dance_move.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/pose.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceMove, "Pudlet.Dance.DanceMove");

void DanceMove::Describe(Engine::Schema<DanceMove>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("DurationInSteps", &DanceMove::DurationInSteps);
    schema.Field("Poses", &DanceMove::Poses);
    schema.Field("CurrentIndex", &DanceMove::CurrentIndex);
    schema.Field("StepCount", &DanceMove::StepCount);
}

const std::string& DanceMove::Name() const {
    return GetNode().Name();
}

int DanceMove::NextIndex() const {
    return HasPoses() ? (CurrentIndex + 1) % static_cast<int>(Poses.size()) : 0;
}

std::shared_ptr<Pose> DanceMove::CurrentPose() const {
    if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(Poses.size()))
        return nullptr;
    return Poses[static_cast<size_t>(CurrentIndex)];
}

void DanceMove::Step() {
    if (!HasPoses())
        return;
    CurrentIndex = NextIndex();
    StepCount += 1;
}

void DanceMove::ResetIndex() {
    // With 3 poses this is index 2, and the next step wraps to 0. Without poses it is -1, which
    // CurrentPose answers with none.
    CurrentIndex = LastIndex();
    StepCount = 0;
}

}  // namespace Pudlet::Dance
