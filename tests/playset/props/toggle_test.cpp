// Toggles: one child shown at a time, and the triggers that step them.
#include <gtest/gtest.h>

#include <vector>

#include "platform/device/random.h"
#include "playset/motion/rotatable.h"
#include "playset/props/props_fixture.h"
#include "playset/rigs/toggles/toggle.h"
#include "playset/rigs/toggles/toggle_triggers.h"

using KavoPlayset::Toggles::Toggle;
using namespace PropTesting;

namespace {

// Builds toggles over numbered child nodes and checks which child shows after a step. The triggers
// are judged by their toggle's index, which moves on when a piece enters or leaves a socket, or
// when a rotatable's angle is near a multiple of an interval. MakeToggle adds the children and
// sets the mode before it calls Step, because that step starts the toggle. Shown reads the nodes
// themselves, so a toggle whose index and visible child disagree is caught.
Toggle& MakeToggle(int children, Toggle::Modes mode) {
    Engine::Node& node = Engine::Node::Create("Toggle");
    for (int i = 0; i < children; ++i)
        Engine::Node::Create("Child" + std::to_string(i), &node);
    Toggle& toggle = node.AddComponent<Toggle>();
    toggle.SetMode(mode);
    Step();  // starts it
    return toggle;
}

/// Which children show, as their indices.
std::vector<int> Shown(Toggle& toggle) {
    std::vector<int> shown;
    // ActiveSelf reads a child's own switch, so the state of its parents plays no part.
    for (size_t i = 0; i < toggle.Transform().ChildCount(); ++i)
        if (toggle.Transform().Child(i).ActiveSelf())
            shown.push_back(static_cast<int>(i));
    return shown;
}

}  // namespace

TEST(Toggle, CycleStepsThroughTheChildrenInOrderShowingOneAtATime) {
    Toggle& toggle = MakeToggle(3, Toggle::Modes::Cycle);
    EXPECT_EQ(Shown(toggle), std::vector<int>{0});
    // Three children: 0 goes to 1, then 2, wraps to 0 and goes on to 1.
    for (int expected : {1, 2, 0, 1}) {
        toggle.ToggleNext();
        EXPECT_EQ(Shown(toggle), std::vector<int>{expected});
    }
}

TEST(Toggle, RandomNeverShowsTheSameChildTwiceAndOneChildStays) {
    Toggle& two = MakeToggle(2, Toggle::Modes::Random);
    // With two children, never repeating means strict alternation. A plain even draw would get
    // through all six rounds just once in 64 runs on average.
    for (int i = 0; i < 6; ++i) {
        int before = two.ActiveIndex();
        two.ToggleNext();
        EXPECT_NE(two.ActiveIndex(), before);
        EXPECT_EQ(Shown(two), std::vector<int>{two.ActiveIndex()});
    }
    Toggle& one = MakeToggle(1, Toggle::Modes::Random);
    // There is no other child to pick, so the step must leave the one child showing.
    one.ToggleNext();
    EXPECT_EQ(one.ActiveIndex(), 0);
    EXPECT_EQ(Shown(one), std::vector<int>{0});
}

TEST(Toggle, WithoutChildrenStepsAreIgnored) {
    Toggle& empty = MakeToggle(0, Toggle::Modes::Random);
    EXPECT_EQ(empty.ActiveIndex(), 0);
    empty.ToggleNext();
    EXPECT_EQ(empty.ActiveIndex(), 0);
    Toggle& emptied = MakeToggle(2, Toggle::Modes::Cycle);
    // Destroyed at once, so the toggle, which started with two children, finds none at its next
    // step. The higher index goes first so that index 0 still names the other child.
    Engine::Node::DestroyImmediate(emptied.Transform().Child(1));
    Engine::Node::DestroyImmediate(emptied.Transform().Child(0));
    emptied.ToggleNext();
    EXPECT_EQ(emptied.ActiveIndex(), 0);
}

TEST(ToggleTriggers, SocketArrivalsAndDeparturesStepTheirToggles) {
    // Four children for at most three steps: the index cannot wrap, so it equals the number of
    // steps taken.
    Toggle& onAttach = MakeToggle(4, Toggle::Modes::Cycle);
    Toggle& onBoth = MakeToggle(4, Toggle::Modes::Cycle);
    auto& socket = MakeSocket("Seat");
    auto& attach = Engine::Node::Create("OnAttach").AddComponent<KavoPlayset::Toggles::ToggleOnAttach>();
    attach.SetToggle(&onAttach);
    attach.SetSocket(&socket);
    // The trigger was enabled when it was added, before it had a socket. Switching it off and on
    // runs its enabling again with toggle and socket set.
    attach.SetEnabled(false);
    attach.SetEnabled(true);
    auto& both = Engine::Node::Create("OnBoth").AddComponent<KavoPlayset::Toggles::ToggleOnAttachAndDetach>();
    both.SetToggle(&onBoth);
    both.SetSocket(&socket);
    both.SetEnabled(false);
    both.SetEnabled(true);
    TestPiece& piece = MakePiece("Piece");
    socket.Attach(&piece);
    socket.Detach(&piece);
    socket.Attach(&piece);
    EXPECT_EQ(onAttach.ActiveIndex(), 2);
    EXPECT_EQ(onBoth.ActiveIndex(), 3);  // in, out and in again
}

TEST(ToggleTriggers, RotationStepsWithinADegreePastEachMultipleAndOnExactNegativeMultiples) {
    // With 1000 children the index cannot wrap back to its old value within these few steps and
    // hide one.
    Toggle& toggle = MakeToggle(1000, Toggle::Modes::Cycle);
    Engine::Node& wheel = Engine::Node::Create("Wheel");
    auto& rotatable = wheel.AddComponent<KavoPlayset::Core::Rotatable>();
    auto& trigger = wheel.AddComponent<KavoPlayset::Toggles::ToggleWithRotation>();
    trigger.SetToggle(&toggle);
    trigger.SetRotatable(&rotatable);
    trigger.SetRotationInterval(90.0f);
    struct Case {
        float Degrees;
        bool Steps;
    };
    // With an interval of 90, an angle of 90.9 is 0.9 past a multiple and steps, while 91 is a
    // full degree past and does not. Coming close from below is not enough, as 179.5 shows. Below
    // zero the degree of grace is gone: -90 steps, but -89.5 and -0.5 do not.
    for (Case c : std::vector<Case>{{0.0f, true},
                                    {0.5f, true},
                                    {1.5f, false},
                                    {45.0f, false},
                                    {90.0f, true},
                                    {90.9f, true},
                                    {91.0f, false},
                                    {179.5f, false},
                                    {-90.0f, true},
                                    {-0.5f, false},
                                    {-89.5f, false}}) {
        rotatable.SetDegrees(c.Degrees);
        int before = toggle.ActiveIndex();
        Step();
        EXPECT_EQ(toggle.ActiveIndex() != before, c.Steps) << c.Degrees << " read back as " << rotatable.Degrees();
    }
    // An interval of 0 has no multiples, so the angle 0 that stepped above must now do nothing.
    trigger.SetRotationInterval(0.0f);
    rotatable.SetDegrees(0.0f);
    int before = toggle.ActiveIndex();
    Step();
    EXPECT_EQ(toggle.ActiveIndex(), before);
}
