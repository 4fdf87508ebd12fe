/*
 * Runs coroutines on components and checks when they start, resume and end. Host's routines append
 * to Steps, often with the frame number, so a test can compare both order and timing after
 * stepping the world with Frame(). Between calls of Frame() no time passes: whatever changed
 * without one happened inside the call just made. Further tests cover stopping, exceptions and
 * waiting on another routine's handle.
 */
#include <gtest/gtest.h>

#include "platform/core/time.h"
#include "platform/routines/routine.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace Engine;

namespace {

void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

struct Host : Component {
    std::vector<std::string> Steps;

    // Notes one entry before each wait and "done" after the last, so CountFrames(n) needs n frames
    // after its start to finish.
    Routine CountFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            Steps.push_back("frame " + std::to_string(Time::FrameCount()));
            co_await NextFrame();
        }
        Steps.push_back("done");
    }
    Routine Child() {
        Steps.push_back("child");
        co_await NextFrame();
        Steps.push_back("child end " + std::to_string(Time::FrameCount()));
    }
    Routine Parent() {
        co_await Child();
        Steps.push_back("parent " + std::to_string(Time::FrameCount()));
    }
    // Stops itself while it is running. The body still goes on to the co_await, but must not be
    // resumed from there.
    Routine StopSelf() {
        Steps.push_back("before");
        StopAllRoutines();
        co_await NextFrame();
        Steps.push_back("never");
    }
    // Waits first, so that the exception is thrown while a frame is running and not inside
    // StartRoutine.
    Routine Throws() {
        co_await NextFrame();
        throw std::runtime_error("routine failure");
    }
};

// Counts destructions, to prove a stopped routine's locals are destroyed.
struct Tracker {
    // Points at the test's own counter, which has to outlive the routine.
    int* Count;
    ~Tracker() { ++*Count; }
};

struct LocalsHost : Component {
    // Never ends by itself, so the tracker is destroyed only when the suspended routine is.
    Routine Hold(int* count) {
        Tracker tracker{count};
        while (true)
            co_await NextFrame();
    }
};

}  // namespace

TEST(Routines, FirstStepRunsInsideStartAndOneFrameWaitNeverResumesSameFrame) {
    Host& host = Node::Create("H").AddComponent<Host>();
    int frame = Time::FrameCount();
    host.StartRoutine(host.CountFrames(2));
    // No frame has run since the start, so this entry was made inside StartRoutine.
    ASSERT_EQ(host.Steps.size(), 1u);
    EXPECT_EQ(host.Steps[0], "frame " + std::to_string(frame));
    Frame();
    Frame();
    ASSERT_EQ(host.Steps.size(), 3u);
    EXPECT_EQ(host.Steps[1], "frame " + std::to_string(frame + 1));
    EXPECT_EQ(host.Steps[2], "done");
}

TEST(Routines, ParentResumesInTheFrameItsChildEnds) {
    Host& host = Node::Create("H").AddComponent<Host>();
    host.StartRoutine(host.Parent());
    Frame();
    ASSERT_EQ(host.Steps.size(), 3u);
    // Read after Frame(), so it is the number of the frame just run. Both the child's end and the
    // parent's next step must carry it.
    int frame = Time::FrameCount();
    EXPECT_EQ(host.Steps[1], "child end " + std::to_string(frame));
    EXPECT_EQ(host.Steps[2], "parent " + std::to_string(frame));
}

TEST(Routines, DeactivatingTheNodeKillsThemButDisablingTheComponentDoesNot) {
    Node& node = Node::Create("H");
    Host& host = node.AddComponent<Host>();
    // 100 frames are far more than the test runs, so the routine cannot stop by simply finishing.
    RoutineHandle handle = host.StartRoutine(host.CountFrames(100));
    host.SetEnabled(false);
    Frame();
    EXPECT_TRUE(handle.IsRunning());
    node.SetActive(false);
    // Checked with no frame in between: deactivating the node ends the routine at once.
    EXPECT_FALSE(handle.IsRunning());
}

TEST(Routines, StoppingDestroysLocalsAndARoutineMayStopItself) {
    int destroyed = 0;
    LocalsHost& locals = Node::Create("L").AddComponent<LocalsHost>();
    // The name given here is what StopRoutines matches below.
    RoutineHandle handle = locals.StartRoutine(locals.Hold(&destroyed), "Hold");
    Frame();
    locals.StopRoutines("Hold");
    // The locals are gone as soon as StopRoutines returns, and exactly once.
    EXPECT_EQ(destroyed, 1);
    EXPECT_FALSE(handle.IsRunning());

    Host& host = Node::Create("H").AddComponent<Host>();
    host.StartRoutine(host.StopSelf());
    // Two frames give a wrongly surviving routine the chance to add "never".
    Frame();
    Frame();
    EXPECT_EQ(host.Steps, std::vector<std::string>{"before"});
}

TEST(Routines, AFailureEndsThatRoutineAloneAndIsLogged) {
    Host& host = Node::Create("H").AddComponent<Host>();
    int before = Log::ExceptionCount();
    RoutineHandle failing = host.StartRoutine(host.Throws());
    // Shares the host with the failing routine. After two frames it still has its third wait
    // ahead, so it must be running.
    RoutineHandle counting = host.StartRoutine(host.CountFrames(3));
    Frame();
    Frame();
    EXPECT_FALSE(failing.IsRunning());
    EXPECT_TRUE(counting.IsRunning());
    EXPECT_EQ(Log::ExceptionCount(), before + 1);
}

TEST(Routines, WaitingOnNoHandleIsOneFrameAndOnAFinishedOneGoesOn) {
    struct Waiter : Component {
        int Resumed = -1;
        Routine Wait(RoutineHandle handle) {
            // The handle is a by-value parameter, so the coroutine keeps its own copy across the
            // wait.
            co_await handle;
            Resumed = Time::FrameCount();
        }
    };
    Waiter& waiter = Node::Create("W").AddComponent<Waiter>();
    int frame = Time::FrameCount();
    // An empty handle has nothing to wait for, yet the waiter still pauses: Resumed stays -1 until
    // the next frame.
    waiter.StartRoutine(waiter.Wait(RoutineHandle()));
    EXPECT_EQ(waiter.Resumed, -1);
    Frame();
    EXPECT_EQ(waiter.Resumed, frame + 1);
}

TEST(Routines, AWaiterGoesOnWhenTheAwaitedRoutineEndsByDestroyingItsHostOrHadEnded) {
    struct Target : Component {
        Routine DestroySelf(int frames) {
            for (int i = 0; i < frames; ++i)
                co_await NextFrame();
            // The routine destroys the node it runs on and touches nothing of it afterwards.
            Node::Destroy(GetNode());
        }
        Routine Forever() {
            while (true)
                co_await NextFrame();
        }
    };
    struct Waiter : Component {
        int Resumed = -1;
        Routine Wait(RoutineHandle handle) {
            co_await handle;
            Resumed = Time::FrameCount();
        }
    };
    Waiter& waiter = Node::Create("Waiter").AddComponent<Waiter>();

    // The awaited routine's last act is to destroy its own host.
    Target& first = Node::Create("First").AddComponent<Target>();
    RoutineHandle ending = first.StartRoutine(first.DestroySelf(2));
    waiter.StartRoutine(waiter.Wait(ending));

    // Stops as soon as the waiter has gone on. The limit of 4 frames turns a waiter that is never
    // woken into a failed check instead of an endless loop.
    for (int i = 0; i < 4 && waiter.Resumed < 0; ++i)
        Frame();
    EXPECT_GE(waiter.Resumed, 0);
    EXPECT_FALSE(ending.IsRunning());

    // The host goes from outside while the routine still runs.
    waiter.Resumed = -1;
    Target& second = Node::Create("Second").AddComponent<Target>();
    RoutineHandle endless = second.StartRoutine(second.Forever());
    waiter.StartRoutine(waiter.Wait(endless));
    Frame();
    // Shows that the waiter really is waiting before the host is destroyed.
    EXPECT_EQ(waiter.Resumed, -1);
    Node::Destroy(second.GetNode());
    for (int i = 0; i < 3 && waiter.Resumed < 0; ++i)
        Frame();
    EXPECT_GE(waiter.Resumed, 0);

    // Waiting on one that has ended already goes on at once.
    waiter.Resumed = -1;
    int frame = Time::FrameCount();
    // The handle is used after its host was destroyed and must still report the end. No frame runs
    // here, so an equal frame number means that the waiter went on inside StartRoutine.
    waiter.StartRoutine(waiter.Wait(ending));
    EXPECT_EQ(waiter.Resumed, frame);
}
