// The swing camera's zoom and pan, stepped by hand, and the seat's shadow.
#include <gtest/gtest.h>

#include "pudlet/activities/swing/swing_camera.h"
#include "pudlet/activities/swing/swing_shadow.h"

using namespace Engine;
using Pudlet::Swing::SwingCamera;
using Pudlet::Swing::SwingShadow;

namespace {

constexpr float STEP = 1.0f / 60;

float StepFor(SwingCamera::Zoom& zoom, bool heldOrMoving, float size, float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += STEP)
        size = zoom.Step(heldOrMoving, size, STEP);
    return size;
}

}  // namespace

// The scene opens with the seat unclassified: the camera zooms out to 4 in 1 s, then in to 3.2 over 5 s; a
// push during the zoom in turns it round from where it is.
TEST(SwingCamera, ZoomsOutWhileMovingAndInWhenStopped) {
    SwingCamera::Zoom zoom;
    float size = StepFor(zoom, true, 3.2f, 0.5f);
    EXPECT_GT(size, 3.3f);
    EXPECT_LT(size, 3.9f);
    size = StepFor(zoom, true, size, 0.5f);
    EXPECT_NEAR(size, 4.0f, 1e-4f);
    size = StepFor(zoom, false, size, 2.5f);
    EXPECT_NEAR(size, 3.6f, 0.01f);  // half way in, by the ease's symmetry
    float turned = zoom.Step(true, size, STEP);
    EXPECT_EQ(zoom.Direction, -1);
    EXPECT_FLOAT_EQ(zoom.Initial, size);
    EXPECT_NEAR(turned, size, 0.01f);
    size = StepFor(zoom, false, StepFor(zoom, true, turned, 1), 5);
    EXPECT_NEAR(size, 3.2f, 1e-4f);
}

TEST(SwingCamera, TheGainDropsNearTheEdgesOfTheRange) {
    struct Case {
        float p;
        float gain;
    };
    const Case cases[] = {{0, 0.01f},    {0.15f, 0.01f + 0.03f * (1 - 0.70711f)}, {0.3f, 0.04f}, {0.5f, 0.04f},
                          {0.7f, 0.04f}, {0.85f, 0.01f + 0.03f * (1 - 0.70711f)}, {1, 0.01f}};
    for (const Case& c : cases)
        EXPECT_NEAR(SwingCamera::Pan::GetEnvelope(c.p), c.gain, 1e-4f) << c.p;
}

// The pan closes 4 % of the gap in the middle of its range, stays inside it, and on an axis where the view is
// not smaller than the area it holds the area's centre (instead of dividing by nothing).
TEST(SwingCamera, PansTowardTheAimInsideTheArea) {
    SwingCamera::Pan pan;
    Bounds view{{0, 0, 0}, {4, 3, 0}};
    Bounds area{{1, 2, 0}, {10, 3, 0}};  // 20 x 6: the camera ranges over x -5 .. 7, and not at all in y
    Vector3 moved = pan.Step(view, area, {1, 0, -10}, {7, 9, 0});
    EXPECT_NEAR(moved.x, 1 + 6 * 0.04f, 1e-4f);
    EXPECT_FLOAT_EQ(moved.y, 2);
    EXPECT_FLOAT_EQ(moved.z, -10);

    Vector3 far = pan.Step(view, area, {7, 2, -10}, {100, 2, 0});
    EXPECT_FLOAT_EQ(far.x, 7);  // at the edge it cannot leave the range
    Vector3 outside = pan.Step(view, area, {50, 2, -10}, {50, 2, 0});
    EXPECT_FLOAT_EQ(outside.x, 7);

    Bounds small{{0, 0, 0}, {1, 1, 0}};
    Vector3 held = pan.Step(view, small, {3, 3, -10}, {5, 5, 0});
    EXPECT_FLOAT_EQ(held.x, 0);
    EXPECT_FLOAT_EQ(held.y, 0);
}

// The seat's height between the view's bottom and y = 2; a bottom at or above 2 leaves nothing to climb.
TEST(SwingShadow, HeightRunsFromTheViewsBottomUpToTwo) {
    struct Case {
        float seat;
        float bottom;
        float height;
    };
    const Case cases[] = {
        {-4, -4, 0}, {-5, -4, 0}, {-1, -4, 0.5f}, {2, -4, 1}, {3, -4, 1}, {2.5f, 2, 1}, {3, 2.5f, 1}, {3, 3, 1},
    };
    for (const Case& c : cases) {
        float h = SwingShadow::Height(c.seat, c.bottom);
        EXPECT_TRUE(std::isfinite(h));
        EXPECT_NEAR(h, c.height, 1e-5f) << c.seat << " over " << c.bottom;
    }
}
