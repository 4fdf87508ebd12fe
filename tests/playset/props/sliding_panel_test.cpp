// A panel that slides between two stops: taps fling it, landings push it, the stops catch it.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/audio/audio_player.h"
#include "foundation/touch/touch.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/props/sliding_panel.h"
#include "playset/props/props_fixture.h"
#include "playset/sockets/snapping_force.h"

using KavoPlayset::Spots::Common::SlidingPanel;
using KavoPlayset::Spots::Common::SlidingPanelDriver;
using namespace PropTesting;

namespace {

// Wider than float rounding, since a gliding panel approaches its end point without quite reaching
// it.
constexpr float EPSILON = 1e-3f;

/// A panel between stops 0 and 4 along its axis, standing at `start`, with half its velocity lost per frame.
struct Panel {
    // Declared ahead of Body and Grabbable because their initialisers add components to it.
    Engine::Node& Node = Engine::Node::Create("Panel");
    KavoPlayset::Core::Moveable& Body = Node.AddComponent<KavoPlayset::Core::Moveable>();
    KavoPlayset::Core::Grabbable& Grabbable = Node.AddComponent<KavoPlayset::Core::Grabbable>();
    SlidingPanel* Slider = nullptr;
    Engine::Camera& Camera = Engine::Node::Create("Camera").AddComponent<Engine::Camera>();

    // The panel and its driver are added while the node is off and switched on once orientation,
    // stops and friction are set. The start position comes last, because Along reads the
    // orientation through Slider.
    explicit Panel(float start, SlidingPanel::Orientations orientation = SlidingPanel::Orientations::Horizontal,
                   float stopB = 4.0f) {
        MakeSpotManager();
        Node.AddComponent<KavoPlayset::Sockets::SnappingForce>();
        Node.SetActive(false);
        Slider = &Node.AddComponent<SlidingPanel>();
        Slider->SetOrientation(orientation);
        Slider->SetStops(0.0f, stopB);
        Slider->SetFriction(0.5f);
        Node.AddComponent<SlidingPanelDriver>();
        Node.SetActive(true);
        Body.SetLocalPosition(Along(start));
    }
    Engine::Vector2 Along(float value) const {
        return Slider->Orientation() == SlidingPanel::Orientations::Vertical ? Engine::Vector2{0.0f, value}
                                                                             : Engine::Vector2{value, 0.0f};
    }
    float Coordinate() const {
        Engine::Vector2 local = Body.LocalPosition();
        return Slider->Orientation() == SlidingPanel::Orientations::Vertical ? local.y : local.x;
    }
    // Grabs and releases with the same touch and no frame in between, so the finger has not moved
    // and the gesture counts as a tap, not a drag.
    void Tap() {
        auto touch = std::make_shared<KavoTouch::Touch>(1, Engine::Time::Now());
        Grabbable.Grab(&Camera, touch);
        Grabbable.Release(touch);
    }
};

}  // namespace

TEST(SlidingPanel, ATapFlingsThePanelTowardsTheFartherStop) {
    struct Case {
        float Start;
        float End;  // with friction 0.5 a tap carries it half way to the farther stop
    };
    // The fling is half the distance to the farther stop, and friction halves it before each move:
    // from 0 it is 2, which travels 1 + 0.5 + 0.25 + ... = 2. From 3 the farther stop is 0, so it
    // goes back by 1.5. At 2 both stops are equally far, and the panel goes to the upper one.
    for (Case c : {Case{0.0f, 2.0f}, Case{2.0f, 3.0f}, Case{3.0f, 1.5f}}) {
        Panel panel(c.Start);
        panel.Tap();
        Step(60);
        EXPECT_NEAR(panel.Coordinate(), c.End, EPSILON) << c.Start;
    }
}

TEST(SlidingPanel, AtAStopTheDragMayPullAwayButNotFurtherPast) {
    Panel panel(3.9f);
    // Friction leaves 0.5 of this, which would take the panel to 4.4; it is held at 4 and marked
    // as stopped.
    panel.Slider->SetVelocity({1.0f, 0.0f});
    Step();
    ASSERT_TRUE(panel.Slider->IsStopped());
    EXPECT_FLOAT_EQ(panel.Coordinate(), 4.0f);
    // A drag force pointing past the stop is cut to zero, while one pointing back inside passes
    // unchanged.
    EXPECT_EQ(panel.Slider->ClampedDragForce({0.5f, 0.0f}).x, 0.0f);
    EXPECT_EQ(panel.Slider->ClampedDragForce({-0.5f, 0.0f}).x, -0.5f);
}

TEST(SlidingPanel, ArrivingAtAStopStopsItDeadOnceAndASmallDriftKeepsItStopped) {
    Panel panel(3.0f);
    // Half of 3 would carry the panel from 3 to 4.5, so it hits the stop at 4 in a single frame
    // and loses all its velocity.
    panel.Slider->SetVelocity({3.0f, 0.0f});
    Step();
    EXPECT_TRUE(panel.Slider->IsStopped());
    EXPECT_EQ(panel.Body.LocalVelocity(), Engine::Vector2(0.0f));
    EXPECT_FLOAT_EQ(panel.Slider->Progress(), 1.0f);
    // Drifting 0.005 back inside: still stopped, and the velocity is not reset again.
    panel.Slider->SetVelocity({-0.01f, 0.0f});
    Step();
    EXPECT_TRUE(panel.Slider->IsStopped());
    EXPECT_NEAR(panel.Body.LocalVelocity().x, -0.005f, 1e-6f);
    // Halved to 0.05, this moves the panel to about 3.945. Being 0.005 from the stop still counted
    // as stopped, but 0.055 does not, so the tolerance lies between the two.
    panel.Slider->SetVelocity({-0.1f, 0.0f});
    Step();
    EXPECT_FALSE(panel.Slider->IsStopped());
}

TEST(SlidingPanel, PushesDivideByAtLeastMassOneAndKeepOnlyTheAxis) {
    Panel horizontal(2.0f);
    horizontal.Slider->ApplyForce({2.0f, 5.0f});  // mass 0 acts as 1
    EXPECT_EQ(horizontal.Body.LocalVelocity(), Engine::Vector2(2.0f, 0.0f));
    Panel vertical(2.0f, SlidingPanel::Orientations::Vertical);
    vertical.Slider->ApplyForce({3.0f, 1.0f});
    EXPECT_EQ(vertical.Body.LocalVelocity(), Engine::Vector2(0.0f, 1.0f));
    // From 2 the stops are equally far and the tie goes to the upper one, hence the upward
    // velocity.
    vertical.Tap();
    EXPECT_EQ(vertical.Body.LocalVelocity().x, 0.0f);
    EXPECT_GT(vertical.Body.LocalVelocity().y, 0.0f);
}

// Both stops at zero leave a range of no length. Progress must then come out as 0 and not as the
// NaN of 0 / 0, and neither a push nor a tap may move the panel even for one frame.
TEST(SlidingPanel, WithBothStopsAtZeroItNeverLeavesZero) {
    Panel panel(0.0f, SlidingPanel::Orientations::Horizontal, 0.0f);
    panel.Slider->ApplyForce({5.0f, 0.0f});
    panel.Tap();
    for (int i = 0; i < 10; ++i) {
        Step();
        EXPECT_EQ(panel.Coordinate(), 0.0f);
    }
    EXPECT_EQ(panel.Slider->Progress(), 0.0f);
}

// Volume is the authored 0.8 scaled by speed over range: 0.8 * 2 / 4 = 0.4. If it were scaled from
// the previous result, the second tap would give 0.2, which is why the tap is repeated.
TEST(SlidingPanel, EveryTapSoundsFromTheAuthoredVolume) {
    Panel panel(0.0f);
    Engine::Node& swipe = Engine::Node::Create("Swish");
    auto& source = swipe.AddComponent<Engine::AudioSource>();
    source.SetPlayOnWake(false);
    source.SetClip(Engine::AudioClip::FromSamples(std::vector<float>(4410, 0.1f), 1, 44100, "Swish"));
    source.SetVolume(0.8f);
    panel.Slider->SetSwipeAudio(&swipe, 4.0f);
    for (int tap = 0; tap < 3; ++tap) {
        // The Step at the end of each round moves the panel, so without this the next tap would
        // start at 1, with a fling of 1.5 and a volume of 0.3.
        panel.Body.SetLocalPosition({0.0f, 0.0f});
        panel.Tap();  // flung at 2 units a frame: half the range of 4
        // The test adds only a source, so the player has to have been put on the node by the
        // panel's own code.
        auto* player = swipe.GetComponent<KavoAudio::AudioPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_NEAR(player->Volume(), 0.4f, 1e-6f) << tap;
        Step();
    }
}
