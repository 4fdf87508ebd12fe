#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/time.h"
#include "platform/routines/next_fixed_step.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace Engine;

namespace {

/// Notes the fixed time at which its routine goes on after each wait for a fixed step.
class StepWaiter : public Component {
public:
    std::vector<double> Resumed;
    Routine WaitAsync(int count) {
        for (int i = 0; i < count; ++i) {
            auto step = std::make_shared<NextFixedStep>();
            co_await step;
            Resumed.push_back(Time::FixedTimeDouble());
        }
    }
};

}  // namespace

// With fixed steps of 0.02 s and frames of 1/60 s, some frames run no step: a waiter goes on only in a frame in
// which a step ran, once for each wait.
TEST(NextFixedStepTest, GoesOnOnlyAfterAFixedStepHasRun) {
    Time::SetFixedDeltaTime(0.02f);
    auto& waiter = Node::Create("waiter").AddComponent<StepWaiter>();
    World::Get().Frame(1.0f / 60.0f);
    double before = Time::FixedTimeDouble();
    waiter.StartRoutine(waiter.WaitAsync(3));
    EXPECT_TRUE(waiter.Resumed.empty()) << "never inside the call that starts it";
    for (int frame = 0; frame < 12; ++frame)
        World::Get().Frame(1.0f / 60.0f);
    ASSERT_EQ(waiter.Resumed.size(), 3u);
    EXPECT_GT(waiter.Resumed[0], before);
    EXPECT_GT(waiter.Resumed[1], waiter.Resumed[0]);
    EXPECT_GT(waiter.Resumed[2], waiter.Resumed[1]);
}
