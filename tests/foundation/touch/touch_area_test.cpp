/*
 * Builds small scenes from JSON, feeds pointer events at pixel positions and compares what the
 * touch areas told their recorders with an expected line of text. An event goes from the input
 * through a world frame to the dispatcher, then to the areas in priority order, and each area's
 * recorder adds an entry to one shared journal. Events are fed before the frame that should
 * deliver them, and reading the journal empties it. A few tests skip the events and query hit
 * tests, bounds or the camera helpers directly.
 */
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/mesh_touch_area.h"
#include "foundation/touch/touch_area.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"

using namespace Engine;
using namespace KavoTouch;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {

// One journal serves every recorder, so entries from different areas keep the order in which they
// were made.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Gives the entries separated by spaces and empties the journal, so the next comparison covers
// only what happened since. With no entries it gives an empty string.
std::string Joined() {
    std::string text;
    for (const auto& entry : Journal())
        text += (text.empty() ? "" : " ") + entry;
    Journal().clear();
    return text;
}

/// Writes what its touch area tells it as "node:event", with "(tap)" on an up that was a tap.
class AreaRecorder : public Component, public ITouchAreaObserver {
public:
    static void Describe(Schema<AreaRecorder>&) {}
    // Runs after the entry is written, so a test can switch things off from within a release and
    // still see that release in the journal. It may be left empty.
    std::function<void()> OnUp;

    void Note(TouchArea& area, const char* what) { Journal().push_back(area.GetNode().Name() + ":" + what); }
    void OnTouchCancelled(TouchArea& area, const std::shared_ptr<Touch>&) override { Note(area, "cancel"); }
    void OnTouchDown(TouchArea& area, const std::shared_ptr<Touch>&) override { Note(area, "down"); }
    void OnTouchEnter(TouchArea& area, const std::shared_ptr<Touch>&) override { Note(area, "enter"); }
    void OnTouchExit(TouchArea& area, const std::shared_ptr<Touch>&) override { Note(area, "exit"); }
    void OnTouchUp(TouchArea& area, const std::shared_ptr<Touch>& touch) override {
        Note(area, touch->IsTap() ? "up(tap)" : "up");
        if (OnUp)
            OnUp();
    }
};

}  // namespace

// The scenes name the recorder by this text, so it must match the type written by Area().
ENGINE_REGISTER(AreaRecorder, "Tests.AreaRecorder");

namespace {

// The screen is 1136 x 640 pixels and the camera shows 10 units of height: 64 pixels a unit, (568, 320) at 0.
constexpr Vector2 CENTER{568, 320};
constexpr float PIXELS_PER_UNIT = 64.0f;

// Writes one node holding a touch area and its recorder. Center and Extents are in units, and
// Extents are half sizes. The extra text lands inside the area's fields, so it must begin with a
// comma, as in ', "DetectTouchExit": true'. The camera is found by path, which ties this to the
// node names used in AreaScene().
std::string Area(const std::string& name, int priority, bool passThrough, Vector2 center = {0, 0},
                 Vector2 extents = {1, 1}, const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "components": [{"type": "KavoTouch.TouchArea", "fields": {
        "Camera": {"ref": "Root/MainCamera", "type": "Engine.Camera"}, "m_Priority": )" +
           std::to_string(priority) + R"(, "m_PassTouchesThrough": )" + (passThrough ? "true" : "false") +
           R"(, "UseRendererBounds": false, "Center": [)" + std::to_string(center.x) + ", " + std::to_string(center.y) +
           R"(], "Extents": [)" + std::to_string(extents.x) + ", " + std::to_string(extents.y) + "]" + extra +
           R"(}}, {"type": "Tests.AreaRecorder"}]})";
}

// Puts the camera and the areas side by side under one root. The returned root is what tests
// search for areas, and destroying it removes the whole scene.
Node& AreaScene(const std::vector<std::string>& areas) {
    std::string children = R"({"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
        "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 5}}]})";
    for (const auto& area : areas)
        children += ", " + area;
    return LoadScene(R"({"nodes": [{"name": "Root", "children": [)" + children + "]}]}", "Root");
}

void Pointer(PointerEvent::Kind kind, int finger, Vector2 position) {
    PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = position;
    Input::Feed(event);
}

class TouchAreaTest : public ::testing::Test {
protected:
    // Pixel positions and tap distances depend on these settings: at 160 dpi the quarter inch that
    // ends a tap is 40 pixels. They are set before each test because some tests elsewhere change
    // them.
    void SetUp() override {
        Device::SetScreenSize(Vector2Int(1136, 640));
        Device::SetDpi(160.0f);
        Journal().clear();
    }
};

}  // namespace

TEST_F(TouchAreaTest, TapOnOverlappingAreasReachesThePassingAndTheSwallowingOnly) {
    // Five passes touches on, so Three hears them too; Three swallows them, so One stays silent.
    AreaScene({Area("Five", 5, true), Area("Three", 3, false), Area("One", 1, false)});
    Pointer(PointerEvent::Kind::Down, 1, CENTER);
    Frame();
    for (int i = 0; i < 16; ++i)
        Frame();
    Pointer(PointerEvent::Kind::Move, 1, CENTER + Vector2(39, 0));
    Frame();
    Pointer(PointerEvent::Kind::Up, 1, CENTER + Vector2(39, 0));
    Frame();  // 0.3 s after it began
    EXPECT_EQ(Joined(), "Five:down Three:down Five:up(tap) Three:up(tap)");

    Pointer(PointerEvent::Kind::Down, 2, CENTER);
    Frame();
    // One pixel further than before reaches the quarter inch exactly, which no longer counts as a
    // tap.
    Pointer(PointerEvent::Kind::Move, 2, CENTER + Vector2(40, 0));
    Frame();
    Pointer(PointerEvent::Kind::Up, 2, CENTER + Vector2(40, 0));
    Frame();
    EXPECT_EQ(Joined(), "Five:down Three:down Five:up Three:up");
}

TEST_F(TouchAreaTest, ANavigationCancelsTheHeldPieceAndTheNextSceneTakesTouches) {
    // The areas span -4 to -2 and 2 to 4 units, so each finger touches just one of them.
    Node& root = AreaScene({Area("Piece", 2, false, {-3, 0}), Area("Button", 4, false, {3, 0})});
    TouchDispatcher& dispatcher = *TouchDispatcher::Instance();
    // Touch goes off in the middle of delivering the button's release, while finger 1 still holds
    // the piece.
    root.Find("Button")->GetComponent<AreaRecorder>()->OnUp = [&dispatcher] { dispatcher.SetEnabled(false); };
    Vector2 piece = CENTER + Vector2(-3, 0) * PIXELS_PER_UNIT;
    Vector2 button = CENTER + Vector2(3, 0) * PIXELS_PER_UNIT;
    Pointer(PointerEvent::Kind::Down, 1, piece);
    Frame();
    Pointer(PointerEvent::Kind::Down, 2, button);
    Frame();
    Pointer(PointerEvent::Kind::Up, 2, button);
    Frame();
    // The button still holds its touch while it turns touch off, so it hears the cancel too.
    EXPECT_EQ(Joined(), "Piece:down Button:down Button:up(tap) Piece:cancel Button:cancel");
    EXPECT_EQ(dispatcher.TouchCount(), 0);

    // The next scene: the old one goes, a new one comes, touch comes back on.
    Node::Destroy(root);
    // The old scene is given a frame to go before the new one is loaded.
    Frame();
    AreaScene({Area("Next", 0, false)});
    dispatcher.SetEnabled(true);
    // Finger 1 was still down when its touch was cancelled. Its late release must add nothing to
    // the journal.
    Pointer(PointerEvent::Kind::Up, 1, piece);
    Pointer(PointerEvent::Kind::Down, 3, CENTER);
    Frame();
    Pointer(PointerEvent::Kind::Up, 3, CENTER);
    Frame();
    EXPECT_EQ(Joined(), "Next:down Next:up(tap)");
}

TEST_F(TouchAreaTest, ExitIsReportedEachTimeAHeldTouchLeaves) {
    AreaScene({Area("Area", 0, false, {0, 0}, {1, 1}, R"(, "DetectTouchExit": true)")});
    Vector2 outside = CENTER + Vector2(2 * PIXELS_PER_UNIT, 0);
    Pointer(PointerEvent::Kind::Down, 1, CENTER);
    Frame();
    // Leaving is reported, coming back is silent, leaving again is reported and staying outside is
    // silent. That makes two exits from four moves.
    for (Vector2 position : {outside, CENTER, outside, outside}) {
        Pointer(PointerEvent::Kind::Move, 1, position);
        Frame();
    }
    // The area still holds the touch, so it hears the release outside its rectangle. The finger
    // moved 128 pixels, so this is no tap.
    Pointer(PointerEvent::Kind::Up, 1, outside);
    Frame();
    EXPECT_EQ(Joined(), "Area:down Area:exit Area:exit Area:up");
}

TEST_F(TouchAreaTest, AnUnboundTouchSlidingInIsEnteredButATakenOneNever) {
    // The sensor asks for touches that no area has taken. It lies 3 units right of the centre,
    // where the press lands on neither area.
    AreaScene({Area("Sensor", 0, false, {3, 0}, {1, 1}, R"(, "UseUnboundTouches": true)"),
               Area("Passing", 1, true, {-3, 0})});
    Vector2 sensor = CENTER + Vector2(3, 0) * PIXELS_PER_UNIT;
    Pointer(PointerEvent::Kind::Down, 1, CENTER);  // on nothing
    Frame();
    Pointer(PointerEvent::Kind::Move, 1, sensor);
    Frame();
    Pointer(PointerEvent::Kind::Up, 1, sensor);
    Frame();
    EXPECT_EQ(Joined(), "Sensor:enter Sensor:up");

    // Passing lets touches through, but it has still taken this one, so the sensor must not be
    // told when it slides in.
    Pointer(PointerEvent::Kind::Down, 2, CENTER + Vector2(-3, 0) * PIXELS_PER_UNIT);
    Frame();
    Pointer(PointerEvent::Kind::Move, 2, sensor);
    Frame();
    Pointer(PointerEvent::Kind::Up, 2, sensor);
    Frame();
    EXPECT_EQ(Joined(), "Passing:down Passing:up");
}

TEST_F(TouchAreaTest, DisabledAreasTakeNothingNewAndDisabledObserversRelayNothing) {
    // Quiet passes touches on, so Area would hear them if it were enabled. Its silence can only
    // come from being switched off.
    Node& root = AreaScene({Area("Area", 0, false), Area("Quiet", 1, true)});
    root.Find("Quiet")->GetComponent<AreaRecorder>()->SetEnabled(true);
    // This second observer sits beside the recorder on the same node. Only this one is disabled,
    // so the recorder still writes its entry.
    auto& observer = root.Find("Quiet")->AddComponent<TouchAreaObserver>();
    int relayed = 0;
    observer.TouchDownDelegate = [&relayed](TouchArea&, const std::shared_ptr<Touch>&) { ++relayed; };
    observer.SetEnabled(false);
    root.Find("Area")->GetComponent<TouchArea>()->SetEnabled(false);
    Pointer(PointerEvent::Kind::Down, 1, CENTER);
    Frame();
    EXPECT_EQ(Joined(), "Quiet:down");
    EXPECT_EQ(relayed, 0);
    // Enabled between press and release, the observer has missed the first press; only the second
    // one is counted.
    observer.SetEnabled(true);
    Pointer(PointerEvent::Kind::Up, 1, CENTER);
    Frame();
    Pointer(PointerEvent::Kind::Down, 2, CENTER);
    Frame();
    EXPECT_EQ(relayed, 1);
}

TEST_F(TouchAreaTest, HitTestsWithoutCameraRectangleOrRenderers) {
    Node& node = Node::Create("Made");
    node.SetPosition({2, 3, 0});
    TouchArea& area = node.AddComponent<TouchArea>();  // made by code: no camera, no renderer bounds
    EXPECT_FALSE(area.UseRendererBounds);
    EXPECT_FALSE(area.HitTest(CENTER));
    // This setting needs neither a camera nor a rectangle, so even the screen's corner hits.
    area.TouchAnywhere = true;
    EXPECT_TRUE(area.HitTest(Vector2(0, 0)));
    area.TouchAnywhere = false;
    area.UseRendererBounds = true;
    // With no renderer to measure, the bounds shrink to the node's position with no size.
    Bounds bounds = area.GetBounds();
    EXPECT_EQ(bounds.Center, Vector3(2, 3, 0));
    EXPECT_EQ(bounds.Extents, Vector3(0.0f));

    area.UseRendererBounds = false;
    node.SetLocalScale({2, 1, 1});
    area.Center = {1, 0};
    area.Extents = {1, 2};
    // The centre is scaled and then moved: 2 + 1 * 2 = 4 across, and 3 + 0 = 3 up. The extents are
    // only scaled, to 1 * 2 = 2 and 2 * 1 = 2, while the local bounds leave the scale out.
    EXPECT_EQ(area.GetBounds().Center, Vector3(4, 3, 0));
    EXPECT_EQ(area.GetBounds().Extents, Vector3(2, 2, 0));
    EXPECT_EQ(area.LocalBounds().Extents, Vector3(1, 2, 0));
    // This is the same sum backwards: (6 - 2) / 2 = 2 and 3 - 3 = 0 for the centre, 4 / 2 = 2 and
    // 1 / 1 = 1 for the extents.
    area.SetBounds(Bounds{{6, 3, 0}, {4, 1, 0}});
    EXPECT_EQ(area.Center, Vector2(2, 0));
    EXPECT_EQ(area.Extents, Vector2(2, 1));
}

TEST_F(TouchAreaTest, APriorityChangeReordersAndOneWhileDisabledWaitsForEnable) {
    Node& root = AreaScene({Area("Low", 1, false), Area("High", 2, false)});
    TouchArea& low = *root.Find("Low")->GetComponent<TouchArea>();
    // Both areas swallow, so the journal names only the one that is asked first. At 3 Low now
    // comes before High at 2.
    low.SetPriority(3);
    Pointer(PointerEvent::Kind::Down, 1, CENTER);
    Frame();
    Pointer(PointerEvent::Kind::Up, 1, CENTER);
    Frame();
    EXPECT_EQ(Joined(), "Low:down Low:up(tap)");
    low.SetEnabled(false);
    // Low is out of the running when its priority drops. The third press shows that it returns
    // behind High and not at its old place.
    low.SetPriority(1);
    Pointer(PointerEvent::Kind::Down, 2, CENTER);
    Frame();
    Pointer(PointerEvent::Kind::Up, 2, CENTER);
    Frame();
    low.SetEnabled(true);
    Pointer(PointerEvent::Kind::Down, 3, CENTER);
    Frame();
    EXPECT_EQ(Joined(), "High:down High:up(tap) High:down");
}

TEST_F(TouchAreaTest, CameraUtilsFindTheRootsTaggedCamera) {
    Node& root = AreaScene({Area("Area", 0, false)});
    Node& area = *root.Find("Area");
    area.SetPosition({0, 0, 4});
    Camera* camera = CameraUtils::FindRootCamera(&area);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetNode().Name(), "MainCamera");
    EXPECT_EQ(CameraUtils::FindRootCamera(nullptr), nullptr);
    // The camera stands at z = -10 and the area at z = 4, so the depth is 14. The pixel position
    // itself is kept.
    EXPECT_EQ(CameraUtils::ScreenToCameraPoint(CENTER, area), Vector3(CENTER, 14));
    // 64 pixels right of the centre is one unit, and the point lies in the area's own plane at z =
    // 4.
    Vector3 world = CameraUtils::ScreenToWorldPoint(CENTER + Vector2(PIXELS_PER_UNIT, 0), area);
    EXPECT_NEAR(world.x, 1.0f, 1e-4f);
    EXPECT_NEAR(world.z, 4.0f, 1e-4f);
    // This node has no camera under its root. Finding one may give null, but converting a point
    // without one throws.
    Node& lonely = Node::Create("Lonely");
    EXPECT_THROW(CameraUtils::ScreenToWorldPoint(CENTER, lonely), InvalidOperation);
}

TEST_F(TouchAreaTest, AMeshAreaHitsOnItsTrianglesInItsOwnSpace) {
    Node& root = AreaScene({});
    Node& node = Node::Create("Mesh");
    node.SetParent(&root);
    node.SetPosition({1, 0, 0});
    MeshTouchArea& area = node.AddComponent<MeshTouchArea>();
    // An area made in code starts without a camera, and the hit tests below need one.
    area.SetCamera(root.Find("MainCamera")->GetComponent<Camera>());
    area.Extents = {3, 3};
    // A right triangle filling the lower left half of the unit square, held by a child that is moved away
    // and disabled: it still counts, where the area's node puts it.
    auto triangle = std::make_shared<Mesh>();
    triangle->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    triangle->SetIndices({0, 1, 2});
    Node& holder = Node::Create("Holder");
    holder.SetParent(&node);
    holder.SetLocalPosition({-2, 0, 0});
    auto& renderer = holder.AddComponent<MeshRenderer>();
    renderer.SetMesh(triangle);
    renderer.SetEnabled(false);
    auto screen = [](Vector2 world) { return CENTER + world * PIXELS_PER_UNIT; };
    // The area's node stands at x = 1, so this point is (0.25, 0.25) in its space. The sum 0.5 is
    // below 1, so it lies in the triangle; the next point sums to 1.5 and misses.
    EXPECT_TRUE(area.HitTest(screen({1.25f, 0.25f})));
    EXPECT_FALSE(area.HitTest(screen({1.75f, 0.75f})));   // inside the rectangle, beside the triangle
    EXPECT_FALSE(area.HitTest(screen({-0.75f, 0.25f})));  // where the holder's own node would have put it

    // Meshes are gathered once, and again at every test while dirty.
    auto larger = std::make_shared<Mesh>();
    larger->SetVertices({{0, 0, 0}, {2, 0, 0}, {0, 2, 0}});
    larger->SetIndices({0, 1, 2});
    Node& late = Node::Create("Late");
    late.SetParent(&node);
    late.AddComponent<MeshRenderer>().SetMesh(larger);
    // Emptying the first mesh means that a later hit can only come from the larger one, which has
    // not been gathered yet.
    triangle->Clear();
    EXPECT_FALSE(area.HitTest(screen({1.75f, 0.75f})));
    area.IsDirty = true;
    // The point is (0.75, 0.75) in the area's space. Its sum of 1.5 is below the larger triangle's
    // 2.
    EXPECT_TRUE(area.HitTest(screen({1.75f, 0.75f})));

    // Touching anywhere passes the base test, but the meshes still need the camera.
    area.TouchAnywhere = true;
    // In the area's space this is (1.5, 1.5), and the sum of 3 is beyond the triangle.
    EXPECT_FALSE(area.HitTest(screen({2.5f, 2.5f})));
    // The point tested next lies in the larger triangle, so only the missing camera can make it
    // miss.
    area.SetCamera(nullptr);
    EXPECT_FALSE(area.HitTest(screen({1.25f, 0.25f})));
}

TEST_F(TouchAreaTest, AnAreaSwitchedOffInsideItsOwnCallbackFinishesThatTouchAndTakesNoMore) {
    // A thing handed over on release switches its own area off from within the release: the other area under
    // the finger still hears the end, and neither the switched-off area nor a stale record of it takes the next.
    Node& root = AreaScene({Area("Gift", 5, true), Area("Under", 1, false)});
    TouchArea* gift = root.Find("Gift")->GetComponent<TouchArea>();
    // The area leaves the dispatcher's list while that list is being worked through, with Under
    // still to be told.
    root.Find("Gift")->GetComponent<AreaRecorder>()->OnUp = [gift] { gift->SetEnabled(false); };
    Pointer(PointerEvent::Kind::Down, 1, CENTER);
    Frame();
    Pointer(PointerEvent::Kind::Up, 1, CENTER);
    Frame();
    EXPECT_EQ(Joined(), "Gift:down Under:down Gift:up(tap) Under:up(tap)");
    Pointer(PointerEvent::Kind::Down, 2, CENTER);
    Frame();
    // 60 pixels keep the finger inside the 64-pixel half width but are too far for a tap, so the
    // last entry is a plain up.
    Pointer(PointerEvent::Kind::Move, 2, CENTER + Vector2(60, 0));
    Frame();
    Pointer(PointerEvent::Kind::Up, 2, CENTER + Vector2(60, 0));
    Frame();
    EXPECT_EQ(Joined(), "Under:down Under:up");
}
