// The shell's and the business module's routine hosts: a delayed call waits its seconds of frame time, then runs
// once.
#include <gtest/gtest.h>

#include <functional>

#include "business/core/coroutine_runner.h"
#include "foundation/scene_fixture.h"
#include "shell/widgets/coroutine_runner.h"

using FoundationTesting::Frames;

TEST(CoroutineRunner, BothHostsCallAnActionOnceAfterItsDelayAndBearAnEmptyOne) {
    struct Host {
        const char* Name;
        std::function<void(float, std::function<void()>)> DelayForSeconds;
        std::function<void(std::function<void()>)> Delay;
    };
    for (const Host& host :
         {Host{"shell", &KavoApp::CoroutineRunner::DelayForSeconds, &KavoApp::CoroutineRunner::Delay},
          Host{"business", &KavoBiz::CoroutineRunner::DelayForSeconds, &KavoBiz::CoroutineRunner::Delay}}) {
        int calls = 0;
        host.DelayForSeconds(0.5f, [&calls] { ++calls; });
        Frames(24);  // 0.4 s
        EXPECT_EQ(calls, 0) << host.Name;
        Frames(12);  // 0.6 s
        EXPECT_EQ(calls, 1) << host.Name;
        Frames(60);
        EXPECT_EQ(calls, 1) << host.Name;

        // The short form waits a tenth of a second.
        host.Delay([&calls] { ++calls; });
        Frames(4);
        EXPECT_EQ(calls, 1) << host.Name;
        Frames(4);
        EXPECT_EQ(calls, 2) << host.Name;

        host.DelayForSeconds(0.0f, {});
        Frames(2);
        EXPECT_EQ(calls, 2) << host.Name;
    }
}
