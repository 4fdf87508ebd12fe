/*
 * Starts counting routines through the helper under string keys and steps the world by hand to see
 * which keys still run. Shared counters record how far the routine bodies got, so one that was
 * refused or halted shows up as a number. The checks depend on the exact number of frames stepped
 * after each start.
 */
#include <gtest/gtest.h>

#include "foundation/routines/coroutine_helper.h"
#include "foundation/scene_fixture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace Engine;
using FoundationTesting::Frame;
using KavoUtils::CoroutineHelper;

namespace {

class Host : public Component {};

// The counter is taken by value so the coroutine keeps it alive between frames. With frames = 3 it
// reads 1 after the start and 3 two frames later; the third frame only leaves the loop. A routine
// therefore needs as many frames after its start as it was given.
Routine CountFramesAsync(std::shared_ptr<int> counter, int frames) {
    for (int i = 0; i < frames; ++i) {
        ++*counter;
        co_await NextFrame();
    }
}

Routine EndAtOnceAsync(std::shared_ptr<int> counter) {
    ++*counter;
    co_return;
}

}  // namespace

TEST(CoroutineHelper, OneRunPerKeyAndTheHandleEndsWithTheFirstRun) {
    Host& host = Node::Create("Host").AddComponent<Host>();
    CoroutineHelper helper(host);
    auto first = std::make_shared<int>(0);
    auto second = std::make_shared<int>(0);
    RoutineHandle a = helper.StartCoroutine("nav", CountFramesAsync(first, 3));
    EXPECT_EQ(*first, 1);  // the first step runs inside the call
    // The key is still busy, so this routine's body does not run and its counter stays at 0.
    RoutineHandle b = helper.StartCoroutine("nav", CountFramesAsync(second, 1));
    EXPECT_EQ(*second, 0);
    EXPECT_TRUE(helper.IsRunningCoroutine("nav"));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(helper.IsRunningCoroutine("nav"));
    EXPECT_FALSE(a.IsRunning());
    EXPECT_FALSE(b.IsRunning());
    EXPECT_FALSE(helper.WaitForCoroutine("nav"));
}

TEST(CoroutineHelper, ARoutineThatEndsAtOnceLeavesNoKey) {
    Host& host = Node::Create("Host").AddComponent<Host>();
    CoroutineHelper helper(host);
    auto counter = std::make_shared<int>(0);
    helper.StartCoroutine("quick", EndAtOnceAsync(counter));
    EXPECT_EQ(*counter, 1);
    EXPECT_FALSE(helper.IsRunningCoroutine("quick"));
    helper.StartCoroutine("quick", EndAtOnceAsync(counter));
    EXPECT_EQ(*counter, 2);
}

TEST(CoroutineHelper, StoppingForgetsKeysAndHaltsTheirRoutines) {
    Host& host = Node::Create("Host").AddComponent<Host>();
    CoroutineHelper helper(host);
    auto kept = std::make_shared<int>(0);
    auto stopped = std::make_shared<int>(0);
    helper.StartCoroutine("keep", CountFramesAsync(kept, 100));
    helper.StartCoroutine("a", CountFramesAsync(stopped, 100));
    helper.StartCoroutine("b", CountFramesAsync(stopped, 100));
    helper.StopAllCoroutinesExcept("keep");
    Frame();
    // One step at the start and one in the frame make 2. The two stopped routines share a counter
    // and took only their first steps, which also makes 2.
    EXPECT_EQ(*kept, 2);
    EXPECT_EQ(*stopped, 2);
    EXPECT_TRUE(helper.IsRunningCoroutine("keep"));
    EXPECT_FALSE(helper.IsRunningCoroutine("a"));
    helper.StopAllCoroutines();
    EXPECT_FALSE(helper.IsRunningCoroutine("keep"));
    Frame();
    EXPECT_EQ(*kept, 2);
}

TEST(CoroutineHelper, SeveralRoutinesUnderOneKeyEndWithTheLast) {
    Host& host = Node::Create("Host").AddComponent<Host>();
    CoroutineHelper helper(host);
    auto counter = std::make_shared<int>(0);
    std::vector<Routine> routines;
    routines.push_back(CountFramesAsync(counter, 1));
    routines.push_back(CountFramesAsync(counter, 3));
    RoutineHandle all = helper.StartCoroutine("both", std::move(routines));
    EXPECT_EQ(*counter, 2);
    // The one-frame routine ends here while the other goes on, so the key must stay.
    Frame();
    EXPECT_TRUE(helper.IsRunningCoroutine("both"));
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(helper.IsRunningCoroutine("both"));
    EXPECT_FALSE(all.IsRunning());
    EXPECT_FALSE(helper.IsRunningCoroutine("none"));
    // An empty list has nothing to wait for and must leave no key behind.
    helper.StartCoroutine("none", std::vector<Routine>{});
    EXPECT_FALSE(helper.IsRunningCoroutine("none"));
}
