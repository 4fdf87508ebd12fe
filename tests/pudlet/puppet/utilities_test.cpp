// Ropes of point masses, the rope drawer, paths, rolling values, the lean depth group and the body drag.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/depth_group.h"
#include "pudlet/puppet/path.h"
#include "pudlet/puppet/point_mass_physics.h"
#include "pudlet/puppet/rigidbody_drag_2d.h"
#include "pudlet/puppet/rope_drawer.h"

using namespace Pudlet;
using Engine::Vector2;
using Engine::Vector3;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {

// Builds the scene as JSON text and returns its World node. Masses and links become siblings
// directly under World, which the "World/..." references written by Link rely on. The comma before
// the links goes in only when there are some, since a trailing one would break the JSON. The world
// text is pasted into the physics component's fields after Gravity, so a non-empty value must
// bring its own leading comma, as in ', "ConstraintAccuracy": 1'.
Engine::Node& RopeScene(const std::string& masses, const std::string& links, const std::string& world = "") {
    return LoadScene(
        R"({"nodes": [{"name": "World", "components": [{"type": "Pudlet.KavoPhysics", "fields": {"Gravity": -10)" +
            world + R"(}}], "children": [)" + masses + (links.empty() ? "" : ", " + links) + "]}]}",
        "World");
}

// The numbers go through std::to_string, which writes six fixed decimals: 0.3f becomes 0.300000,
// never an exponent, but a mass or offset smaller than that resolution would turn into zero.
// Entries carry no separator, so callers join them with commas.
std::string Mass(const std::string& name, Vector2 at, float mass = 1, bool pinned = false) {
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(at.x) + ", " + std::to_string(at.y) +
           R"(, 0], "components": [{"type": "Pudlet.KavoPointMass", "fields": {"Mass": )" + std::to_string(mass) +
           R"(, "PinHere": )" + (pinned ? "true" : "false") + "}}]}";
}

// The name is used twice, for the node and for the path by which the link finds the LineRenderer
// beside it, so it must be unique under World. The ends a and b are names of masses made by Mass.
// No rest length is given here; the tests below count on it being the distance between the two
// masses in the scene.
std::string Link(const std::string& name, const std::string& a, const std::string& b, float stiffness,
                 bool tearable = false) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "Engine.LineRenderer"}, {"type": "Pudlet.KavoLink", "fields": {"P1": {"ref": "World/)" +
           a + R"(", "type": "Pudlet.KavoPointMass"}, "P2": {"ref": "World/)" + b +
           R"(", "type": "Pudlet.KavoPointMass"}, "Stiffness": )" + std::to_string(stiffness) + R"(, "Tearable": )" +
           (tearable ? "true" : "false") + R"(, "EditorLineRenderer": {"ref": "World/)" + name +
           R"(", "type": "Engine.LineRenderer"}}}]})";
}

}  // namespace

TEST(PointMassRopes, FreeMassesFallByVerletSteps) {
    Engine::Node& world = RopeScene(Mass("A", {0, 0}), "");
    Frame();  // the world starts and initialises its masses
    auto& physics = *world.GetComponent<KavoPhysics>();
    auto& mass = *world.Find("A")->GetComponent<KavoPointMass>();
    // Without SelfControlled the frame above takes no step of its own, so these calls are the only
    // ones and the expected heights can be exact.
    physics.UpdatePhysics();
    EXPECT_NEAR(mass.CurrentPosition.y, -0.002f, 1e-6f);
    physics.UpdatePhysics();
    EXPECT_NEAR(mass.CurrentPosition.y, -0.006f, 1e-6f);
}

// Solve is called on single links, not through the world, so no gravity or other link disturbs the
// numbers. The frame must come first, while the masses still stand where the scene put them,
// because the links take their rest length of 1 from there.
TEST(PointMassRopes, LinksShareTheirCorrectionByMassAndPinsHold) {
    Engine::Node& world =
        RopeScene(Mass("A", {0, 0}, 1) + "," + Mass("B", {1, 0}, 3) + "," + Mass("Pin", {0, 2}, 1, true) + "," +
                      Mass("C", {1, 2}, 1),
                  Link("AB", "A", "B", 1) + "," + Link("PinC", "Pin", "C", 0.2f), R"(, "ConstraintAccuracy": 1)");
    Frame();
    auto& a = *world.Find("A")->GetComponent<KavoPointMass>();
    auto& b = *world.Find("B")->GetComponent<KavoPointMass>();
    auto& c = *world.Find("C")->GetComponent<KavoPointMass>();
    // The ends are now 1.4 apart, 0.4 too long. The lighter mass takes the larger share: 3/4 of
    // it, or 0.3, goes to the mass of 1 and 1/4, or 0.1, to the mass of 3, which leaves them at
    // 0.1 and 1.1, one unit apart again.
    a.CurrentPosition.x = -0.2f;
    b.CurrentPosition.x = 1.2f;
    world.Find("AB")->GetComponent<KavoLink>()->Solve();
    EXPECT_NEAR(a.CurrentPosition.x, 0.1f, 1e-5f);
    EXPECT_NEAR(b.CurrentPosition.x, 1.1f, 1e-5f);
    // The link is 0.5 too long with a stiffness of only 0.2, yet one Solve brings the free end all
    // the way back to 1.0. Beside a pinned mass, then, neither the stiffness nor the equal masses
    // may reduce the correction.
    c.CurrentPosition.x = 1.5f;
    world.Find("PinC")->GetComponent<KavoLink>()->Solve();
    EXPECT_NEAR(c.CurrentPosition.x, 1.0f, 1e-5f) << "the free end takes the whole correction";
}

// A level rope of five links, 0.3 each, hangs from a pinned first mass. It is run in two stages:
// first with tearing put out of reach, to see it swing as one piece, then with the middle link
// made weak and pulled apart.
TEST(PointMassRopes, ARopeHangsSwingsAndTears) {
    std::string masses = Mass("M0", {0, 0}, 1, true);
    std::string links;
    for (int i = 1; i <= 5; ++i) {
        masses += "," + Mass("M" + std::to_string(i), {0.3f * i, 0}, 1);
        // The first link gets no comma because RopeScene writes the one between masses and links.
        // Only the third link, between M2 and M3, can tear, so a break leaves M0 to M2 on the pin
        // and M3 to M5 loose.
        links += (i > 1 ? "," : "") +
                 Link("L" + std::to_string(i), "M" + std::to_string(i - 1), "M" + std::to_string(i), 0.9f, i == 3);
    }
    // SelfControlled makes the world step itself with the frames, so the test only has to run
    // Frame from here on.
    Engine::Node& world = RopeScene(masses, links, R"(, "SelfControlled": true)");
    Frame();
    auto& physics = *world.GetComponent<KavoPhysics>();
    auto& end = *world.Find("M5")->GetComponent<KavoPointMass>();
    world.Find("L3")->GetComponent<KavoLink>()->TearDistance = 100;  // hangs first
    // The value 10 lies beyond the rope's reach, so the first frame replaces it. The other two
    // start at 0 and therefore record only positions below the pin and to the left of it; the end
    // itself starts at x 1.5, on the right.
    float lowest = 0, nearest = 10, farthestLeft = 0;
    for (int i = 0; i < 300; ++i) {
        Frame();
        lowest = std::min(lowest, end.CurrentPosition.y);
        nearest = std::min(nearest, std::abs(end.CurrentPosition.x));
        farthestLeft = std::min(farthestLeft, end.CurrentPosition.x);
        // Five links of 0.3 make 1.5, so the limit allows 0.1 of stretch in the whole rope. The
        // check runs in each frame because a rope that flew apart for a moment could look right
        // again at the end.
        ASSERT_LT(glm::length(Vector2(end.CurrentPosition)), 1.6f) << "the links hold the rope together";
    }
    EXPECT_LT(lowest, -1.3f) << "the rope falls from level and swings below its pin";
    EXPECT_LT(nearest, 0.2f) << "through the point under it";
    EXPECT_LT(farthestLeft, -0.3f) << "and on to the other side";
    // Pull the end away: the tearable link goes from both ends and the world, and its object with it.
    auto& tearable = *world.Find("L3")->GetComponent<KavoLink>();
    // Lowered only now: during the swing a stretched link could have passed this distance and torn
    // too early.
    tearable.TearDistance = 0.5f;
    auto& m3 = *world.Find("M3")->GetComponent<KavoPointMass>();
    m3.CurrentPosition += Vector3(0.4f, 0, 0);
    // In Verlet integration the speed is the difference between the two positions. Moving both
    // keeps the pull a plain displacement; otherwise the 0.4 would also count as one step's speed
    // and fling the mass away.
    m3.PreviousPosition = m3.CurrentPosition;
    Frame();
    Frame();
    // The tear has to be cleared from three places: the scene, the world's list, where four of the
    // five links stay, and the lists of the two masses it joined. A dead entry left in a mass
    // would show up in the loop below.
    EXPECT_EQ(world.Find("L3"), nullptr);
    EXPECT_EQ(physics.Links().size(), 4u);
    for (const char* name : {"M2", "M3"})
        for (const auto& link : world.Find(name)->GetComponent<KavoPointMass>()->Links())
            EXPECT_TRUE(link.IsAlive());
    // Attached to its pin, the end could get no lower than about 1.5, so a height under -3 proves
    // that the lower half really came loose.
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_LT(end.CurrentPosition.y, -3.0f) << "the torn end falls away";
}

// P2 is left out of the link's fields, as in a scene where that mass was never assigned. Both the
// physics pass and the drawing pass have to step over such a link without touching the missing
// end.
TEST(PointMassRopes, ALinkMissingAnEndIsNeitherSolvedNorDrawn) {
    Engine::Node& world = RopeScene(
        Mass("A", {0, 0}, 1),
        R"({"name": "Loose", "components": [{"type": "Engine.LineRenderer"}, {"type": "Pudlet.KavoLink", "fields": {"P1": {"ref": "World/A", "type": "Pudlet.KavoPointMass"}, "EditorLineRenderer": {"ref": "World/Loose", "type": "Engine.LineRenderer"}}}]})");
    Frame();
    auto& physics = *world.GetComponent<KavoPhysics>();
    auto& line = *world.Find("Loose")->GetComponent<Engine::LineRenderer>();
    // A marker position that no mass occupies: if the link were drawn after all, its first point
    // would move to A at the origin.
    line.SetPositions({Vector3(7, 7, 0), Vector3(7, 7, 0)});
    physics.UpdatePhysics();
    physics.UpdateLinkRendering();
    EXPECT_EQ(line.Positions().front(), Vector3(7, 7, 0));
    EXPECT_FALSE(line.Enabled());
}

// SelfManaged is off, so after start-up the rope moves only when UpdateRope is called. The anchors
// are 9 apart and carry 10 joints, one unit between neighbours, and point 4 lies near the middle,
// away from the held ends.
TEST(RopeDrawers, FallPullAndBuildTheirTube) {
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Root", "children": [
        {"name": "Start", "position": [0, 0, 0]}, {"name": "End", "position": [9, 0, 0]},
        {"name": "Rope", "components": [{"type": "Pudlet.Utils.RopeDrawer", "fields": {
            "StartAnchor": {"ref": "Root/Start"}, "EndAnchor": {"ref": "Root/End"}, "RopeJoints": 10,
            "CircleFidelity": 16, "Thickness": 0.1, "SelfManaged": false, "Gravity": 0.01}}]}]}]})",
                                   "Root");
    Frame();
    auto& rope = *root.Find("Rope")->GetComponent<Utils::RopeDrawer>();
    ASSERT_TRUE(rope.IsBuilt());
    EXPECT_EQ(rope.LineVerts().size(), 206u);
    // Three indices to a triangle: 18 + 160 = 178 triangles, 534 indices.
    EXPECT_EQ(rope.Mesh()->Indices().size(), (9u * 2u + 10u * 16u) * 3u);
    // Start-up took one step from rest; each step carries the last one's motion on, plus gravity.
    EXPECT_NEAR(rope.LinePoints()[4].y, -0.02f, 1e-6f);
    // The steps grow by the same 0.02 each time: 0.02, then 0.04, then 0.06, which add up to 0.02,
    // 0.06 and 0.12. The two end points are compared exactly, since they must sit on their anchors
    // and not sag at all.
    rope.UpdateRope();
    EXPECT_NEAR(rope.LinePoints()[4].y, -0.06f, 1e-6f);
    rope.UpdateRope();
    EXPECT_NEAR(rope.LinePoints()[4].y, -0.12f, 1e-6f);
    EXPECT_EQ(rope.LinePoints()[0], Vector2(0, 0));
    EXPECT_EQ(rope.LinePoints()[9], Vector2(9, 0));
}

TEST(RopeDrawers, WithoutAnchorsTheyStayUnbuilt) {
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Root", "components": [{"type": "Pudlet.Utils.RopeDrawer",
        "fields": {"RopeJoints": 4}}]}]})",
                                   "Root");
    Frame();
    auto& rope = *root.GetComponent<Utils::RopeDrawer>();
    EXPECT_FALSE(rope.IsBuilt());
    // Nothing to check afterwards: the call passes by returning, although there are no anchors and
    // no mesh to work on.
    rope.UpdateRope();
}

// The two controls sit evenly on the straight line between the ends, so the curve is that line and
// its length is the plain distance of 3, however finely it is sampled. Parameters 0 and 1 must hit
// the end points exactly.
TEST(Path, PointsAndLengthFollowTheCurve) {
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Root", "components": [{"type": "Pudlet.Utils.Path",
        "fields": {"StartPoint": {"ref": "Root/A"}, "StartControl": {"ref": "Root/B"}, "EndControl": {"ref": "Root/C"},
                   "EndPoint": {"ref": "Root/D"}}}],
        "children": [{"name": "A", "position": [0, 0, 0]}, {"name": "B", "position": [1, 0, 0]},
                     {"name": "C", "position": [2, 0, 0]}, {"name": "D", "position": [3, 0, 0]}]}]})",
                                   "Root");
    auto& path = *root.GetComponent<Utils::Path>();
    EXPECT_EQ(path.PathPoint(0), Vector2(0, 0));
    EXPECT_EQ(path.PathPoint(1), Vector2(3, 0));
    EXPECT_NEAR(path.PathLength(), 3.0f, 1e-4f);
}

TEST(RollingValues, KeepTheNewestValues) {
    // A size of 0 still keeps one value, the newest, so the list is not empty after an Add.
    Utils::RollingValue<int> none(0);
    none.Add(1);
    none.Add(2);
    EXPECT_EQ(none.Values(), std::vector<int>{2});
    Utils::RollingValue<int> three(3);
    for (int i = 1; i <= 4; ++i)
        three.Add(i);
    EXPECT_EQ(three.Values(), (std::vector<int>{2, 3, 4}));
    // Changing Size trims nothing by itself; the next Add does. With 2, 3, 4 held, adding 5 has to
    // drop two old values at once to get down to 4, 5.
    three.Size = 2;
    EXPECT_EQ(three.Values().size(), 3u);
    three.Add(5);
    EXPECT_EQ(three.Values(), (std::vector<int>{4, 5}));
    three.Clear();
    EXPECT_TRUE(three.Values().empty());
}

namespace {
// The smallest element a depth group can hold. It only stores the group it is told about, so
// GetDepthGroup shows whether the group announced an addition or a removal.
class Member final : public Engine::Component, public Utils::IDepthGroupElement {
public:
    static void Describe(Engine::Schema<Member>&) {}
    Utils::DepthGroup* GetDepthGroup() const override { return m_Group.Get(); }
    void SetDepthGroup(Utils::DepthGroup* group) override { m_Group = group; }
    Engine::Node& Transform() override { return GetNode(); }

private:
    Engine::Ref<Utils::DepthGroup> m_Group;
};
}  // namespace
ENGINE_REGISTER(Member, "Tests.DepthMember");

// The group stands at z 5 and puts each newcomer 0.5 nearer: a at 5, b at 4.5, c at 4. Smaller z
// is further to the front.
TEST(LeanDepthGroups, StackMembersFrontToBack) {
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Group", "position": [0, 0, 5], "components": [
        {"type": "Pudlet.Utils.DepthGroup", "fields": {"Spacing": 0.5}}]}]})",
                                   "Group");
    auto& group = *root.GetComponent<Utils::DepthGroup>();
    auto& a = Engine::Node::Create("A").AddComponent<Member>();
    auto& b = Engine::Node::Create("B").AddComponent<Member>();
    auto& c = Engine::Node::Create("C").AddComponent<Member>();
    group.AddElement(a);
    group.AddElement(b);
    group.AddElement(c);
    EXPECT_FLOAT_EQ(c.GetNode().Position().z, 4.0f);
    // A member added twice is moved, not listed twice: it takes the next free depth, 3.5, and the
    // others stay where they are.
    group.AddElement(a);  // again: to the front
    EXPECT_FLOAT_EQ(a.GetNode().Position().z, 3.5f);
    EXPECT_EQ(group.LastElement(), &a);
    // Without CompactOnRemove the rest keep their depths, so b stays at 4.5 and the gap at 5
    // remains. Front is the depth the next member would get: c's 4.0 less one spacing.
    group.RemoveElement(a);
    EXPECT_FLOAT_EQ(b.GetNode().Position().z, 4.5f);
    EXPECT_FLOAT_EQ(group.Front(), 3.5f);
    // Now a removal closes the gaps: c is the only one left and moves back to the group's own
    // depth of 5.
    group.CompactOnRemove = true;
    group.RemoveElement(b);
    EXPECT_FLOAT_EQ(c.GetNode().Position().z, 5.0f);
    EXPECT_EQ(a.GetDepthGroup(), nullptr);
}

namespace {
// Writes the callbacks down in order, so that one comparison checks both which came and which did
// not. It is registered because the scene text below creates it by its type name.
class DragJournal final : public Engine::Component, public Utils::IRigidbodyDragObserver2D {
public:
    static void Describe(Engine::Schema<DragJournal>&) {}
    std::vector<std::string> Calls;
    void OnDragBegan2D(Utils::RigidbodyDrag2D&) override { Calls.push_back("began"); }
    void OnDragMoved2D(Utils::RigidbodyDrag2D&) override { Calls.push_back("moved"); }
    void OnDragEnded2D(Utils::RigidbodyDrag2D&) override { Calls.push_back("ended"); }
    void OnDragCancelled2D(Utils::RigidbodyDrag2D&) override { Calls.push_back("cancelled"); }
};
}  // namespace
ENGINE_REGISTER(DragJournal, "Tests.DragJournal");

TEST(RigidbodyDrags, AftersCancelMovesAreNoLongerDrags) {
    Engine::Node& root = LoadScene(R"({"nodes": [{"name": "Root", "children": [
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 5}}]},
        {"name": "Toy", "components": [{"type": "Engine.Rigidbody2D"},
           {"type": "Engine.BoxCollider2D", "fields": {"Size": [2, 2]}},
           {"type": "Pudlet.Utils.RigidbodyDrag2D"}, {"type": "Tests.DragJournal"}]}]}]})",
                                   "Root");
    auto& drag = *root.Find("Toy")->GetComponent<Utils::RigidbodyDrag2D>();
    auto& journal = *root.Find("Toy")->GetComponent<DragJournal>();
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);  // at the screen's bottom left
    auto* camera = root.Find("MainCamera")->GetComponent<Engine::Camera>();
    // The camera is at z -10, so a depth of 10 puts the toy on the z 0 plane, right under the
    // touch. Without this move the touch would miss its collider and no drag would begin.
    root.Find("Toy")->SetPosition(camera->ScreenToWorldPoint({0, 0, 10}));
    EXPECT_TRUE(drag.OnTouchBegan(touch));
    drag.OnTouchMoved(touch);
    drag.Cancel();
    // The finger is still down after a cancel, so its later events keep arriving; they must reach
    // the observer neither as a move nor as a second ending.
    drag.OnTouchMoved(touch);
    drag.OnTouchEnded(touch);
    EXPECT_EQ(journal.Calls, (std::vector<std::string>{"began", "moved", "cancelled"}));
    EXPECT_FALSE(drag.IsDragging());
    // Disabling during a drag ends it as an end, not a cancel.
    ASSERT_TRUE(drag.OnTouchBegan(touch));
    drag.SetEnabled(false);
    EXPECT_EQ(journal.Calls.back(), "ended");
    EXPECT_FALSE(drag.IsDragging());
}
