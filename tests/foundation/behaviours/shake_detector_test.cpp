/*
 * Feeds set accelerations to a ShakeDetector and counts its event. The detector compares each
 * reading with a running average, so steady gravity stays quiet while a sudden offset raises the
 * event step after step.
 */
#include <gtest/gtest.h>

#include "foundation/behaviours/shake_detector.h"
#include "foundation/scene_fixture.h"
#include "platform/core/time.h"
#include "platform/input/input.h"

using namespace Engine;
using FoundationTesting::Frame;

TEST(ShakeDetector, QuietWhileStillAndRaisedEveryStepOfAShake) {
    Input::SetAcceleration({0, -1, 0});
    auto& detector = Node::Create("Shaker").AddComponent<KavoUtils::ShakeDetector>();
    int shakes = 0;
    detector.ShakeDetected.Subscribe([&shakes](KavoUtils::ShakeDetector&) { ++shakes; });
    // Ties the fixed steps to sixtieths of a second; the count of at least three below relies on a
    // step in each frame.
    Time::SetFixedDeltaTime(1.0f / 60.0f);
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(shakes, 0);
    Input::SetAcceleration({2.4f, -1, 0});  // 2.4 g off the average: 5.76 squared
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_GE(shakes, 3);
    Input::SetAcceleration({2.1f, -1, 0});  // under the allowance once the average has drifted a little
    int before = shakes;
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(shakes, before);
}
