// Touch components that react without taking the touch: the passive sensor on its disabled colliders, and the
// touch area that colliders of its own depth or nearer can block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/depth/layer.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/core/log.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "playset/motion/blockable_touch_area.h"
#include "playset/motion/passive_touch_sensor.h"
#include "support/log_capture.h"
#include "touch_scene.h"

using namespace Engine;
using namespace KavoPlayset::Core;
using PlaysetTesting::Finger;
using PlaysetTesting::Frames;
using PlaysetTesting::ScreenPoint;
using Kind = Engine::PointerEvent::Kind;

namespace {

/// A sensor over a 1 x 1 box at (2, 0), and below it in priority a touch area that takes touches anywhere.
class SensorTest : public ::testing::Test {
protected:
    // The three callbacks write to one journal, so a test can check the order between the sensor
    // and the area below it as well as what fired.
    void SetUp() override {
        Node& root = PlaysetTesting::TouchScene(R"(
            {"name": "Sensor", "position": [2, 0, 0], "components": [
                {"type": "KavoPlayset.Core.PassiveTouchSensor", "fields": {"m_IsTapEnabled": true}}],
             "children": [{"name": "Box", "components": [{"type": "Engine.BoxCollider2D", "fields": {"Size": [1, 1]}}]}]},
            {"name": "Below", "components": [
                {"type": "KavoTouch.TouchArea", "fields": {"m_Priority": -10, "TouchAnywhere": true}},
                {"type": "KavoTouch.TouchAreaObserver"}]})");
        sensor = root.Find("Sensor")->GetComponent<PassiveTouchSensor>();
        box = root.Find("Sensor/Box")->GetComponent<BoxCollider2D>();
        sensor->OnTrigger.Subscribe([this] { journal.push_back("trigger"); });
        sensor->OnTap.Subscribe([this] { journal.push_back("tap"); });
        root.Find("Below")->GetComponent<KavoTouch::TouchAreaObserver>()->TouchDownDelegate =
            [this](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) { journal.push_back("below"); };
    }

    // Both pointers refer to components owned by the scene that SetUp loads, so they are valid
    // only as long as that scene is.
    PassiveTouchSensor* sensor = nullptr;
    BoxCollider2D* box = nullptr;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(SensorTest, AHitTriggersAndTheTouchGoesOnToObserversBelow) {
    EXPECT_FALSE(box->Enabled());  // the colliders take part in the sensor's own tests only
    // A disabled collider is invisible to ordinary physics queries, so the sensor's box cannot get
    // in the way of other code that looks for colliders.
    EXPECT_EQ(Physics2D::OverlapPoint({2.0f, 0.0f}), nullptr);
    EXPECT_EQ(sensor->Priority(), 0);

    // The box spans 1.5 to 2.5 in x and -0.5 to 0.5 in y, so this point is inside but off its
    // centre.
    Finger(Kind::Down, 1, {2.25f, 0.25f});
    Frames(1);
    // The order follows priority, 0 before -10, and the second entry shows that the sensor did not
    // swallow the touch.
    EXPECT_EQ(journal, (std::vector<std::string>{"trigger", "below"}));
    // Hit testing must leave the box as it was; one left enabled would start to answer the physics
    // queries checked above.
    EXPECT_FALSE(box->Enabled());

    journal.clear();
    Finger(Kind::Up, 1, {2.25f, 0.25f});
    Frames(1);
    // The area below adds nothing here because its observer is wired for touch-down alone.
    EXPECT_EQ(journal, std::vector<std::string>{"tap"});  // in the frame the touch ends

    journal.clear();
    Finger(Kind::Down, 2, {0.0f, 0.0f});  // a miss
    Frames(1);
    EXPECT_EQ(journal, std::vector<std::string>{"below"});
}

TEST_F(SensorTest, OnlyAShortStillTouchIsATap) {
    struct Case {
        const char* name;
        int heldFrames;
        Vector2 liftedAt;
        bool taps;
    };
    // The cases bracket the limits without fixing them: 3 held frames tap and 24 do not, 0.08 inch
    // taps and 0.8 inch does not. A changed threshold between those values still passes.
    const Case cases[] = {
        {"quick lift", 3, {2.0f, 0.0f}, true},
        {"long press", 24, {2.0f, 0.0f}, false},  // 0.4 s
        {"drag", 3, {4.0f, 0.0f}, false},         // 128 pixels: 0.8 inch at 160 dpi
        {"small slide", 3, {2.2f, 0.0f}, true},   // 12.8 pixels: 0.08 inch
    };
    int finger = 1;
    for (const Case& c : cases) {
        journal.clear();
        Finger(Kind::Down, finger, {2.0f, 0.0f});
        Frames(1);
        // The move is sent before the hold, so a dragged finger has already travelled its full
        // distance when it is lifted.
        Finger(Kind::Move, finger, c.liftedAt);
        Frames(c.heldFrames);
        Finger(Kind::Up, finger, c.liftedAt);
        Frames(1);
        // The journal also holds the trigger and the area's entry from the press, so the tap is
        // searched for instead of comparing the whole list.
        bool tapped = std::find(journal.begin(), journal.end(), "tap") != journal.end();
        EXPECT_EQ(tapped, c.taps) << c.name;
        // The extra frames let this touch finish before the next press, and the new finger number
        // keeps the two touches apart.
        Frames(2);
        ++finger;
    }
}

TEST_F(SensorTest, ACancelledTouchNeverTaps) {
    Finger(Kind::Down, 1, {2.0f, 0.0f});
    Frames(1);
    Finger(Kind::Cancel, 1, {2.0f, 0.0f});
    // The wait is longer than the 24 frames of the long press, so a tap that was merely delayed
    // would show up too.
    Frames(30);
    EXPECT_EQ(journal, (std::vector<std::string>{"trigger", "below"}));
}

TEST(PassiveTouchSensor, ItsPriorityFollowsTheRankOfItsDepthLayer) {
    // The sensor's layer sits behind a two-slot pad: rank 3, above a swallowing area of priority 2. Switching the
    // pad off closes the gap, the sensor drops to rank 1 and the area takes the touch before the sensor sees it.
    Node& root = PlaysetTesting::TouchScene(R"(
        {"name": "Stage", "components": [{"type": "KavoUtils.Depth.Layer"}], "children": [
            {"name": "Pad", "components": [{"type": "KavoUtils.Depth.Layer"}],
             "children": [{"name": "Inner", "components": [{"type": "KavoUtils.Depth.Layer"}]}]},
            {"name": "Sensor", "components": [{"type": "KavoUtils.Depth.Layer"},
                {"type": "KavoPlayset.Core.PassiveTouchSensor"}],
             "children": [{"name": "Box", "components": [{"type": "Engine.BoxCollider2D", "fields": {"Size": [1, 1]}}]}]}]},
        {"name": "Area", "components": [{"type": "KavoTouch.TouchArea", "fields": {"m_Priority": 2, "TouchAnywhere": true}}]})");
    auto& sensor = *root.Find("Stage/Sensor")->GetComponent<PassiveTouchSensor>();
    int triggers = 0;
    sensor.OnTrigger.Subscribe([&triggers] { ++triggers; });
    // Counting in depth order, Stage has rank 0, Pad 1, Inner 2 and the sensor's own layer 3.
    EXPECT_EQ(sensor.Priority(), 3);
    Finger(Kind::Down, 1, {0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(triggers, 1);
    // The first finger is lifted and given time to end, so the second press below is a fresh touch
    // that is offered by the new priorities.
    Finger(Kind::Up, 1, {0.0f, 0.0f});
    Frames(2);

    root.Find("Stage/Pad")->SetActive(false);
    // No frame runs between the switch and this check: the priority has to follow the layer's rank
    // at once.
    EXPECT_EQ(sensor.Priority(), 1);
    Finger(Kind::Down, 2, {0.0f, 0.0f});
    Frames(1);
    // The area's priority of 2 now beats the sensor's 1, so the count stays where the first touch
    // left it.
    EXPECT_EQ(triggers, 1);
}

namespace {

// This is a layer number, while the area's BlockerLayer is a bit mask. The scene text repeats both
// as literals, 8 and 256, so they must be changed together.
constexpr int BLOCKER_LAYER = 8;

/// A 4 x 4 blockable area at the origin and a 1 x 1 blocking box at (0.25, 0.25) on collider layer 8. Each gets the
/// given layer parent: "" for its own depth root (rank 0), or "Stage" for a layer one slot in front of it.
Node& BlockScene(const std::string& areaParent, const std::string& blockerParent, bool blockerHasLayer = true) {
    // Extents are half sizes, so the area reaches from -2 to 2 on both axes.
    auto area = std::string(R"({"name": "Area", "components": [{"type": "KavoUtils.Depth.Layer"},
        {"type": "KavoPlayset.Core.BlockableTouchArea", "fields": {
          "Camera": {"ref": "Root/MainCamera", "type": "Engine.Camera"}, "UseRendererBounds": false,
          "Extents": [2, 2], "BlockerLayer": 256}}]})");
    auto blocker = std::string(R"({"name": "Blocker", "layer": 8, "position": [0.25, 0.25, 0], "components": [)") +
                   (blockerHasLayer ? R"({"type": "KavoUtils.Depth.Layer"},)" : "") +
                   R"({"type": "Engine.BoxCollider2D", "fields": {"Size": [1, 1]}}]})";
    // Wraps a node in a parent that has a depth layer, or returns it unchanged when no parent is
    // named and it stays its own depth root.
    auto place = [](const std::string& parent, const std::string& node) {
        return parent.empty() ? node
                              : R"({"name": ")" + parent + R"(", "components": [{"type": "KavoUtils.Depth.Layer"}],
                                 "children": [)" +
                                    node + "]}";
    };
    // A shared parent must be written once. Two calls to place would build two separate nodes of
    // that name, and the ranks would no longer come from one stack. The blocker comes second among
    // the children, which puts it in front of the area.
    if (!areaParent.empty() && areaParent == blockerParent)
        return PlaysetTesting::TouchScene(R"({"name": "Stage", "components": [{"type": "KavoUtils.Depth.Layer"}],
                                              "children": [)" +
                                          area + "," + blocker + "]}");
    return PlaysetTesting::TouchScene(place(areaParent, area) + "," + place(blockerParent, blocker));
}

}  // namespace

TEST(BlockableTouchArea, OnlyABlockerOfEqualOrHigherRankOverThePointBlocks) {
    static_assert(1u << BLOCKER_LAYER == 256u);
    struct Case {
        const char* name;
        std::string areaParent, blockerParent;
        bool hitsOverBlocker;
    };
    // The ranks of area and blocker are 0 and 0, then 1 and 0, then 1 and 2; equal ranks count as
    // blocked.
    const Case cases[] = {
        {"equal ranks", "", "", false},
        {"blocker one rank lower", "Stage", "", true},
        {"blocker in front", "Stage", "Stage", false},
    };
    for (const Case& c : cases) {
        Node& root = BlockScene(c.areaParent, c.blockerParent);
        Node* areaNode = root.Find(c.areaParent.empty() ? "Area" : c.areaParent + "/Area");
        ASSERT_NE(areaNode, nullptr) << c.name;
        auto& area = *areaNode->GetComponent<BlockableTouchArea>();
        // The point lies inside both shapes, as the blocker covers -0.25 to 0.75 on each axis, so
        // the ranks alone decide the result.
        EXPECT_EQ(area.HitTest(ScreenPoint({0.5f, 0.5f})), c.hitsOverBlocker) << c.name;
        EXPECT_TRUE(area.HitTest(ScreenPoint({-1.5f, -1.5f}))) << c.name << ": away from the blocker";
        EXPECT_FALSE(area.HitTest(ScreenPoint({3.0f, 0.0f}))) << c.name << ": outside the area";
        // The scene is removed at once, because a blocker left from this case could still cover
        // the points tested in the next one.
        Node::DestroyImmediate(root);
    }
}

TEST(BlockableTouchArea, ABlockerWithoutADepthLayerIsReportedAndDoesNotBlock) {
    Node& root = BlockScene("", "", false);
    auto& area = *root.Find("Area")->GetComponent<BlockableTouchArea>();
    // Capture starts after the scene is built, so the count below covers the hit tests and not the
    // loading.
    auto log = Testing::LogCapture::Install();
    EXPECT_TRUE(area.HitTest(ScreenPoint({0.5f, 0.5f})));
    std::vector<std::string> warnings = log->Texts(LogType::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Root/Blocker"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("missing a depth-layer component"), std::string::npos);

    // Colliders off the blocker mask are never candidates.
    area.BlockerLayer = 1;
    // Mask 1 selects layer 0, so the box on layer 8 is filtered out before its depth layer is
    // looked for, and the warning count stays at one.
    EXPECT_TRUE(area.HitTest(ScreenPoint({0.5f, 0.5f})));
    EXPECT_EQ(log->Texts(LogType::Warning).size(), 1u);
}
