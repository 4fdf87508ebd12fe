/*
 * Pins down the order of steps within a frame, the cap on its length, and the conventions of the
 * math helpers and node transforms at their edges. The frame cases go through the one shared World
 * and Time, so they set the time values they depend on before running a frame. The math cases
 * mostly feed in degenerate input, such as zero lengths and empty ranges, and ask for a fixed or
 * at least finite answer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace Engine;

namespace {

std::vector<std::string> s_Order;

struct Stepper : Component {
    void OnStart() override { s_Order.push_back("start"); }
    void OnFixedStep() override { s_Order.push_back("fixed"); }
    void OnUpdate() override {
        s_Order.push_back("update");
        // Without this guard every update would start one more routine, and "routine" would be
        // recorded several times a frame.
        if (!m_Started) {
            m_Started = true;
            StartRoutine(Tick());
        }
    }
    void OnLateUpdate() override { s_Order.push_back("late"); }
    Routine Tick() {
        while (true) {
            // Waiting comes first, so the frame that starts the routine records nothing for it.
            co_await NextFrame();
            s_Order.push_back("routine");
        }
    }
    bool m_Started = false;
};

}  // namespace

TEST(Frame, StepsRunInTheirFixedOrder) {
    Node::Create("S").AddComponent<Stepper>();
    // A fixed step as long as the frame makes exactly one fall into the measured frame.
    Time::SetFixedDeltaTime(1.0f / 60);
    World::Get().Frame(1.0f / 60);
    // The first frame holds the start and launches the routine; it is cleared away so that the
    // second shows the steady order.
    s_Order.clear();
    World::Get().Frame(1.0f / 60);
    std::string joined;
    for (auto& step : s_Order)
        joined += step + " ";
    EXPECT_EQ(joined, "fixed update routine late ");
}

TEST(Frame, DeltaIsCappedAndSceneWideSearchFindsWakingComponents) {
    Time::SetMaximumDeltaTime(0.1f);
    World::Get().Frame(5.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.1f);

    struct Finder : Component {
        bool FoundSelf = false;
        // Runs inside AddComponent, so the search must already see a component that has not yet
        // been handed to its caller.
        void OnWake() override { FoundSelf = World::Get().FindComponent<Finder>() == this; }
    };
    Finder& finder = Node::Create("F").AddComponent<Finder>();
    EXPECT_TRUE(finder.FoundSelf);
}

TEST(Math, FixedConventions) {
    EXPECT_EQ(Math::Lerp(0, 10, 2), 10);
    EXPECT_EQ(Math::Lerp(0, 10, -1), 0);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(Math::InverseLerp(3, 3, 5), 0);
    EXPECT_EQ(Math::Sign(0), 1);
    EXPECT_EQ(Math::Sign(-0.0f), 1);
    EXPECT_EQ(Math::Normalize(Vector3(0.0f)), Vector3(0.0f));
    // Halves go to the even neighbour: 2.5 to 2 but 3.5 to 4.
    EXPECT_EQ(Math::Round(2.5f), 2);
    EXPECT_EQ(Math::Round(3.5f), 4);
    EXPECT_EQ(Math::Round(-2.5f), -2);
    EXPECT_GE(Math::Repeat(-0.5f, 3), 0);
    // The tiny negative angle is the hard one: -1e-8f + 360 rounds to 360 in float, which lies
    // outside the range.
    for (float angle : {-90.0f, 360.0f, 725.0f, -0.0f, -1e-8f}) {
        float wrapped = Math::WrapDegrees(angle);
        EXPECT_GE(wrapped, 0.0f) << angle;
        EXPECT_LT(wrapped, 360.0f) << angle;
        // A negative zero passes both comparisons above, so its sign bit is asked for separately.
        EXPECT_FALSE(std::signbit(wrapped)) << angle;
    }
}

TEST(Math, EulerAnglesRoundTripAndReadBackInRange) {
    const Vector3 cases[] = {{0, 0, 90}, {30, 45, 60}, {180, 0, 10}, {350, 10, 270}, {0, 0, -45}};
    for (Vector3 degrees : cases) {
        Quaternion q = Math::Euler(degrees);
        Vector3 back = Math::ToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        // Different triples can describe one rotation, so the rotations are compared and not the
        // angles.
        EXPECT_LT(Math::Angle(q, Math::Euler(back)), 0.01f) << degrees.x << " " << degrees.y << " " << degrees.z;
    }
    Node& node = Node::Create("N");
    node.SetLocalEulerAngles({0, 0, -90});
    EXPECT_NEAR(node.LocalEulerAngles().z, 270.0f, 1e-3);
}

TEST(Math, TransformsStayExactAndFinite) {
    Node& parent = Node::Create("P");
    Node& child = Node::Create("C", &parent);
    child.SetPosition({0.1f, -2.6f, 0.3f});
    EXPECT_EQ(child.Position().y, -2.6f);  // bit-exact under identity parents

    // Zero scale on two axes cannot be inverted; the child's local values need only stay finite.
    parent.SetLocalScale({0, 1, 0});
    child.SetPosition({1, 2, 3});
    Vector3 local = child.LocalPosition();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::isfinite(local[i]));
    EXPECT_TRUE(std::isfinite(child.InverseTransformPoint({1, 1, 1}).x));

    // Forward and up are parallel here, so their cross product is zero and gives no sideways axis.
    Quaternion look = Math::LookRotation({0, 1, 0}, {0, 1, 0});
    EXPECT_TRUE(std::isfinite(look.w) && std::isfinite(look.x));
    Node& still = Node::Create("S");
    still.SetEulerAngles({0, 0, 30});
    // Looking at its own position gives no direction, and the node keeps the rotation it had.
    still.LookAt(still.Position());
    EXPECT_NEAR(still.EulerAngles().z, 30.0f, 1e-3);
}
