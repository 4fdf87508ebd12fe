// Soft rig parts: a sprung part that bends a bendy mesh, and bodies anchored along a bezier curve that the rig
// refreshes once per update.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "foundation/math/math_util.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/rigs/bezier/bezier_dock.h"
#include "playset/rigs/bezier/bezier_renderer.h"
#include "playset/rigs/effects/bendy_mesh.h"
#include "playset/rigs/rigs/rig_driver.h"
#include "playset/rigs/rigs/soft_part_drivers.h"

using namespace Engine;
using namespace KavoPlayset;
using KavoPlayset::Bezier::BezierRenderer;
using KavoPlayset::Rigs::BezierAnchor;
using KavoPlayset::Rigs::BezierDock;

namespace {

constexpr float EPSILON = 1e-4f;

/// A neck: a rotatable arm with a still spring, a stretchable, and a bendy mesh with its dock on a child.
struct Neck {
    // Members are initialised in the order they are declared, so each must stand below the node it
    // is built from: Rig before Part, Part before MeshNode.
    Node& Rig = Node::Create("Rig");
    Rigs::RigDriver& Driver = Rig.AddComponent<Rigs::RigDriver>();
    Node& Part = Node::Create("Neck", &Rig);
    Core::Rotatable& Arm = Part.AddComponent<Core::Rotatable>();
    Core::RotationSpring& Spring = Part.AddComponent<Core::RotationSpring>();
    Core::Stretchable& Stretch = Part.AddComponent<Core::Stretchable>();
    Core::StretchSpring& StretchSpring = Part.AddComponent<Core::StretchSpring>();
    Node& MeshNode = Node::Create("Mesh", &Part);
    MeshRenderer& Renderer = MeshNode.AddComponent<MeshRenderer>();
    Effects::Bendy::BendyMesh& Mesh = MeshNode.AddComponent<Effects::Bendy::BendyMesh>();
    Effects::Bendy::BendyDock& Dock = MeshNode.AddComponent<Effects::Bendy::BendyDock>();
    Rigs::BendyPartDriver* PartDriver = nullptr;

    Neck() {
        Renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Default()));
        Mesh.SetRenderer(&Renderer);
        // Without stiffness the spring does not turn the arm, so an angle set by a test is still
        // there when the driver reads it.
        Spring.SetStiffness(0.0f);
        Spring.SetRotatable(&Arm);
        StretchSpring.SetStretchable(&Stretch);
        // The driver is added to an inactive part so that the mesh and the dock are set before it
        // is enabled and joins the rig above.
        Part.SetActive(false);
        PartDriver = &Part.AddComponent<Rigs::BendyPartDriver>();
        PartDriver->SetBendyMesh(&Mesh);
        PartDriver->SetBendyDock(&Dock);
        Part.SetActive(true);
    }
};

/// A straight bezier curve on the dock's node, from `from` to `to` in its local frame.
struct Chute {
    Engine::Node& Root = Engine::Node::Create("Chute");
    BezierRenderer& Curve = Root.AddComponent<BezierRenderer>();
    BezierDock& Dock = Root.AddComponent<BezierDock>();

    Chute(Vector2 from, Vector2 to) {
        Curve.SetUpdateMode(BezierRenderer::UpdateMode::Manual);
        // Creates the control nodes that Set moves, so it has to come first.
        Curve.MenuAddControlPoints();
        Set(from, to);
        Dock.SetBezierRenderer(&Curve);
    }
    void Set(Vector2 from, Vector2 to) {
        Engine::Node* controls[] = {Curve.StartPoint(), Curve.StartControl(), Curve.EndControl(), Curve.EndPoint()};
        // Controls spaced by thirds make the cubic curve run evenly, so progress is also the
        // fraction of the distance. From x = 0 to 10 they lie at 0, 3.33, 6.67 and 10, and
        // progress 0.5 gives 5. This moves the nodes; the curve's points follow at its next
        // refresh.
        for (int i = 0; i < 4; ++i) {
            Vector2 at = from + (to - from) * (static_cast<float>(i) / 3.0f);
            controls[i]->SetLocalPosition({at.x, at.y, 0.0f});
        }
    }
    /// A body anchored at the progress, with a rotatable when it should turn.
    BezierAnchor& Anchor(float progress, float rotationAmount, bool inverted = false) {
        Engine::Node& body = Engine::Node::Create("Body");
        // An anchor takes up its dock when it is enabled, so the body stays inactive until
        // everything is set. The body has no parent: moving the chute reaches it through the dock
        // alone.
        body.SetActive(false);
        body.AddComponent<Core::Moveable>();
        body.AddComponent<Core::Rotatable>();
        auto& anchor = body.AddComponent<BezierAnchor>();
        anchor.SetDock(&Dock);
        anchor.SetCurveProgress(progress);
        anchor.SetRotationAmount(rotationAmount);
        anchor.SetInvertedRotation(inverted);
        body.SetActive(true);
        return anchor;
    }
};

// Wrapping lets a turn be compared with a signed expectation such as -15, whichever full turn the
// angle is stored in. The node must have a Rotatable, which Chute::Anchor adds.
float GlobalDegreesOf(const BezierAnchor& anchor) {
    return KavoUtils::MathUtil::WrappedAngle(anchor.GetNode().GetComponent<Core::Rotatable>()->GlobalDegrees());
}

}  // namespace

TEST(BendyPartDriver, BendsTheMeshByTheArmsAnglePerUnitOfItsLengthAndCopiesTheStretch) {
    struct Case {
        float degrees, length, bend;
    };
    // The bend is degrees divided by length, with the sign kept: 45 / 1.5 = 30 and -90 / 2 = -45.
    for (Case c : {Case{45.0f, 1.5f, 30.0f}, Case{-90.0f, 2.0f, -45.0f}, Case{0.0f, 1.0f, 0.0f}}) {
        Neck neck;
        neck.Arm.SetLocalEndPoint({0.0f, c.length});
        neck.Arm.SetDegrees(c.degrees);
        // Resting at the arm's own angle leaves the spring no offset to correct before the bend is
        // worked out.
        neck.Spring.SetRestAngle(c.degrees);
        int dockUpdates = 0;
        neck.Dock.OnDidUpdate.Subscribe([&dockUpdates](Effects::Bendy::BendyDock&) { ++dockUpdates; });
        neck.Driver.UpdateRig();
        EXPECT_NEAR(neck.Mesh.BendAmount(), c.bend, EPSILON) << c.degrees;
        EXPECT_EQ(dockUpdates, 1) << c.degrees;
    }
    // An arm of no length keeps the bend the mesh has.
    Neck stub;
    stub.Arm.SetDegrees(30.0f);
    stub.Spring.SetRestAngle(30.0f);
    stub.Driver.UpdateRig();
    float bent = stub.Mesh.BendAmount();
    // Degrees per unit of length has no value at length 0, so the driver must skip the bend
    // instead of dividing. The first update gave the mesh a bend to keep.
    stub.Arm.SetLocalEndPoint({0.0f, 0.0f});
    stub.Driver.UpdateRig();
    EXPECT_EQ(stub.Mesh.BendAmount(), bent);

    // The mesh takes the part's squash and stretch.
    Neck neck;
    neck.Stretch.SetStretchScale(2.0f);
    neck.Driver.UpdateRig();
    EXPECT_EQ(neck.MeshNode.LocalScale(), neck.Part.LocalScale());
    // Equal scales alone would also pass if the stretch had reached neither node; this shows that
    // it did.
    EXPECT_GT(neck.MeshNode.LocalScale().y, 1.5f);
}

TEST(BendyPartDriver, LeavesOutWhatIsMissingAndLeavesTheRigWhenDisabled) {
    Neck neck;
    neck.PartDriver->SetBendyMesh(nullptr);
    neck.PartDriver->SetBendyDock(nullptr);
    // The arm is turned so that a bend would show: the 0 below means the unassigned mesh was left
    // alone, not that there was nothing to bend.
    neck.Arm.SetDegrees(30.0f);
    neck.Driver.UpdateRig();
    EXPECT_FLOAT_EQ(neck.Mesh.BendAmount(), 0.0f);

    neck.PartDriver->SetBendyMesh(&neck.Mesh);
    // The mesh is assigned again and the arm still stands at 30 degrees, so only the driver's
    // absence from the rig's walk keeps the bend at 0. Enabling it again puts it back.
    neck.PartDriver->SetEnabled(false);
    neck.Driver.UpdateRig();
    EXPECT_FLOAT_EQ(neck.Mesh.BendAmount(), 0.0f);
    neck.PartDriver->SetEnabled(true);
    neck.Driver.UpdateRig();
    EXPECT_GT(neck.Mesh.BendAmount(), 0.0f);
}

TEST(BezierAnchor, TurnsByTheCurvesSteepnessTimesTheAmountWithTheAmountsSign) {
    const float rise = std::tan(30.0f * 3.14159265f / 180.0f);
    struct Case {
        Vector2 to;
        float amount;
        bool inverted;
        float degrees;
    };
    // The slopes are 30 degrees steep, and 30 * 0.5 = 15. Falling or running to the left does not
    // change the sign; a negative amount does. For the flat curve the product alone would be 0,
    // and inversion turns it to 90.
    for (Case c : {Case{{1.0f, rise}, 0.5f, false, 15.0f}, Case{{1.0f, -rise}, 0.5f, false, 15.0f},
                   Case{{1.0f, rise}, -0.5f, false, -15.0f}, Case{{1.0f, -rise}, -0.5f, false, -15.0f},
                   Case{{-1.0f, rise}, 0.5f, false, 15.0f}, Case{{1.0f, 0.0f}, 0.5f, true, 90.0f},
                   Case{{1.0f, rise}, 0.0f, false, 0.0f}}) {
        Chute chute({0.0f, 0.0f}, c.to);
        BezierAnchor& anchor = chute.Anchor(0.5f, c.amount, c.inverted);
        anchor.ApplyAnchor();
        EXPECT_NEAR(GlobalDegreesOf(anchor), c.degrees, 0.01f) << c.to.x << " " << c.to.y << " " << c.amount;
    }
}

TEST(BezierAnchor, FollowsItsDockAtTheNextUpdateOnlyAndTellsAfterEachPlacing) {
    Chute chute({0.0f, 0.0f}, {10.0f, 0.0f});
    chute.Root.SetPosition({5.0f, 2.0f, 0.0f});
    BezierAnchor& anchor = chute.Anchor(0.5f, 0.0f);
    int applied = 0;
    // Subscribing after the anchor was enabled starts the count at the dock's first update.
    anchor.OnDidApplyAnchor.Subscribe([&applied](BezierAnchor&) { ++applied; });
    chute.Dock.UpdateDock();
    EXPECT_NEAR(anchor.GetMoveable()->Position().x, 10.0f, EPSILON);  // the curve's middle, taken to the world
    EXPECT_NEAR(anchor.GetMoveable()->Position().y, 2.0f, EPSILON);
    EXPECT_EQ(applied, 1);

    // A new progress is stored but does not move the body. It stays at 10 until the dock next
    // notifies, then goes to the curve's end at 5 + 10 = 15.
    anchor.SetCurveProgress(1.0f);
    EXPECT_NEAR(anchor.GetMoveable()->Position().x, 10.0f, EPSILON);
    chute.Dock.NotifyDidUpdate();
    EXPECT_NEAR(anchor.GetMoveable()->Position().x, 15.0f, EPSILON);
    EXPECT_EQ(applied, 2);

    // A disabled anchor no longer follows; a dock set later is followed from the next enabling.
    anchor.SetEnabled(false);
    chute.Dock.UpdateDock();
    EXPECT_EQ(applied, 2);
    Chute other({0.0f, 0.0f}, {0.0f, -4.0f});
    // Set while the anchor is off, so enabling subscribes it to the new dock and the old one no
    // longer reaches it. The progress is still 1, which is y = -4 on this curve.
    anchor.SetDock(&other.Dock);
    anchor.SetEnabled(true);
    chute.Dock.UpdateDock();
    EXPECT_EQ(applied, 2);
    other.Dock.UpdateDock();
    EXPECT_NEAR(anchor.GetMoveable()->Position().y, -4.0f, EPSILON);
    EXPECT_EQ(applied, 3);
}

TEST(BezierDriver, RefreshesTheCurveBeforeItsAnchorsReadItAndHidesThePreview) {
    Node& rig = Node::Create("Rig");
    auto& rigDriver = rig.AddComponent<Rigs::RigDriver>();
    Chute chute({0.0f, 0.0f}, {4.0f, 0.0f});
    chute.Root.SetParent(&rig);
    BezierAnchor& anchor = chute.Anchor(1.0f, 0.0f);
    Node& preview = Node::Create("Preview");
    // The driver must know its preview before it is enabled, because the preview is expected to be
    // hidden as soon as the node is active, before any rig update.
    chute.Root.SetActive(false);
    auto& driver = chute.Root.AddComponent<Rigs::BezierDriver>();
    driver.SetBezierRenderer(&chute.Curve);
    driver.SetBezierDock(&chute.Dock);
    driver.EditorMeshObject = &preview;
    chute.Root.SetActive(true);
    EXPECT_FALSE(preview.ActiveSelf());

    // Moves the end from 4 to 8 without refreshing the curve. If the dock notified its anchors
    // before the refresh, the body would be placed at the old end, 4.
    chute.Set({0.0f, 0.0f}, {8.0f, 0.0f});
    rigDriver.UpdateRig();
    EXPECT_NEAR(chute.Curve.CurvePoints().back().x, 8.0f, EPSILON);
    EXPECT_NEAR(anchor.GetMoveable()->Position().x, 8.0f, EPSILON);
}
