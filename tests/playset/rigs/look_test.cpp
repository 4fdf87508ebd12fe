// Looking: held pieces as look targets, the scan for the nearest one in view, the watch that gives up on it, and
// the head and pupils that turn toward it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/time.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/rigs/behaviours/face_behaviours.h"
#include "playset/rigs/behaviours/look_behaviour.h"
#include "playset/rigs/behaviours/look_target_scanners.h"
#include "playset/rigs/behaviours/rig_behaviour_driver.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/face/face.h"
#include "playset/rigs/looking/grabbed_look_target.h"
#include "playset/rigs/looking/look_target_map.h"
#include "playset/sockets/socket_fixture.h"
#include "rig_fixture.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Rigs::Behaviours;
using KavoPlayset::Looking::GrabbedLookTarget;
using KavoPlayset::Looking::ILookTarget;

namespace {

constexpr float EPSILON = 1e-4f;

/// A rig with a face at the origin, a look-target map, and a log of the look messages it receives.
struct Watcher {
    // Rig comes first because the nodes and components below are created on it or under it. The
    // focuser sits on a child node, and its messages reach the receiver on Rig. Focused holds
    // plain pointers to targets that the scene owns.
    Node& Rig = Node::Create("Rig");
    RigBehaviourDriver& Driver = Rig.AddComponent<RigBehaviourDriver>();
    Looking::LookTargetMap& Map = Rig.AddComponent<Looking::LookTargetMap>();
    RigTesting::LoggedReceiver& Receiver = Rig.AddComponent<RigTesting::LoggedReceiver>();
    Rigs::Face& Face = Node::Create("Face", &Rig).AddComponent<Rigs::Face>();
    Node& States = Node::Create("Look", &Rig);
    LookTargetFocuser& Focuser = States.AddComponent<LookTargetFocuser>();
    std::vector<ILookTarget*> Focused;
    int Defocused = 0;

    Watcher() {
        Focuser.SetFace(&Face);
        Focuser.SetInterval(0.5f);
        Focuser.SetViewExtent(4.0f);
        // The handler captures this, so a Watcher must stay where it was built; copying or moving
        // one would leave the handler writing to the old object. Each test therefore keeps it as a
        // local variable.
        Receiver.React = [this](RigBehaviourMessage& message) {
            if (auto* focus = dynamic_cast<LookTargetFocusMessage*>(&message))
                Focused.push_back(focus->Target());
            if (dynamic_cast<LookTargetDefocusMessage*>(&message))
                ++Defocused;
        };
    }
    /// A held piece at x, grabbed through its grabbable.
    GrabbedLookTarget& Hold(float x, bool edible = false) {
        SocketTesting::TestPiece& piece = SocketTesting::MakePiece("Held", 1.0f, false, {x, 0.0f});
        piece.Edible = edible;
        // The piece has to hang under the rig for its look target to find the rig's map.
        piece.GetNode().SetParent(&Rig);
        auto& grabbable = piece.GetNode().AddComponent<Core::Grabbable>();
        // The node is switched off while the look target is added, so that the target first
        // becomes enabled when its grabbable is already set. The grab comes after the node is
        // active again, when the target can hear it.
        piece.GetNode().SetActive(false);
        auto& target = piece.GetNode().AddComponent<GrabbedLookTarget>();
        target.SetGrabbable(&grabbable);
        piece.GetNode().SetActive(true);
        grabbable.Grab(&Camera(), std::make_shared<KavoTouch::Touch>(1, Time::Now()));
        return target;
    }
    static Engine::Camera& Camera() {
        static Engine::Camera* camera = &SocketTesting::MakeCamera();
        return *camera;
    }
};

void Release(GrabbedLookTarget& target) {
    // The release is made with the very touch that holds the piece, so this works only on a target
    // that is being held.
    Core::Grabbable* grabbable = target.GetGrabbable();
    grabbable->Release(grabbable->GetTouch());
}

}  // namespace

TEST(GrabbedLookTarget, IsInTheMapFromGrabToRelease) {
    Watcher watcher;
    GrabbedLookTarget& target = watcher.Hold(1.0f);
    EXPECT_TRUE(target.IsActive());
    EXPECT_EQ(target.Map(), &watcher.Map);
    Release(target);
    EXPECT_FALSE(target.IsActive());
    target.GetGrabbable()->Grab(&Watcher::Camera(), std::make_shared<KavoTouch::Touch>(2, Time::Now()));
    // A second grab with a new touch puts the target back, so letting go does not end its
    // listening.
    EXPECT_TRUE(target.IsActive());
    // Disabled while held, it leaves the map at once, as it would never hear the release.
    target.SetEnabled(false);
    EXPECT_FALSE(target.IsActive());
    Release(target);
    EXPECT_FALSE(target.IsActive());
}

TEST(LookTargetFocuser, FocusesTheNearestHeldPieceWithinTheViewExtentAndNeverTheExcludedOne) {
    Watcher watcher;
    GrabbedLookTarget& right = watcher.Hold(2.0f);
    GrabbedLookTarget& left = watcher.Hold(-2.0f);
    watcher.Hold(4.5f);  // beyond the extent
    // Scan is called directly, so neither the interval nor an activation plays a part in this
    // test. Of the three pieces, those at 2 and -2 are equally near and the one at 4.5 lies
    // outside the extent of 4.
    watcher.Focuser.Scan();
    ASSERT_EQ(watcher.Focused.size(), 1u);
    EXPECT_EQ(watcher.Focused[0], &left);  // on a tie the one with the smaller x

    watcher.Focuser.SetExcludeTarget(&left);
    watcher.Focuser.Scan();
    EXPECT_EQ(watcher.Focused.back(), &right);
    Release(right);
    watcher.Focuser.Scan();
    EXPECT_EQ(watcher.Focused.size(), 2u);  // the excluded one is all there is in view: nothing is sent
}

TEST(LookTargetFocuser, APieceOutOfViewIsFoundOnceDraggedIntoItAtTheNextScan) {
    Watcher watcher;
    GrabbedLookTarget& target = watcher.Hold(5.0f);
    Time::SetFixedTime(10.0);
    watcher.Focuser.Activate();
    // Activation places the last scan somewhere within one interval of 0.5 before now, not at a
    // fixed point. The test accepts that range and then sets the time itself, to make the
    // following steps exact.
    EXPECT_LE(watcher.Focuser.LastScanTime(), 10.0f);
    EXPECT_GE(watcher.Focuser.LastScanTime(), 9.5f);
    watcher.Focuser.SetLastScanTime(10.0f);
    Time::SetFixedTime(10.6);
    // 0.6 seconds have passed since 10.0, more than the interval, so a scan runs; the piece at x =
    // 5 is beyond the extent of 4 and nothing is sent. The last scan is now at 10.6.
    watcher.Focuser.UpdateBehaviour();
    EXPECT_TRUE(watcher.Focused.empty());
    target.GetNode().SetPosition({3.0f, 0.0f, 0.0f});
    Time::SetFixedTime(10.8);
    // 10.8 is only 0.2 after that scan, so the piece waits unseen although it is already in view;
    // at 11.2 the gap is 0.6 and it is found.
    watcher.Focuser.UpdateBehaviour();  // within the interval of the last scan
    EXPECT_TRUE(watcher.Focused.empty());
    Time::SetFixedTime(11.2);
    watcher.Focuser.UpdateBehaviour();
    ASSERT_EQ(watcher.Focused.size(), 1u);
    EXPECT_EQ(watcher.Focused[0], &target);
}

TEST(LookTargetDefocuser, GivesUpAtTheFirstCheckPastTheAttentionSpanCountedInIntervals) {
    Watcher watcher;
    Node& state = Node::Create("Looking", &watcher.Rig);
    state.AddComponent<FaceBehaviour>();
    auto& look = state.AddComponent<LookBehaviour>();
    auto& defocuser = state.AddComponent<LookTargetDefocuser>();
    defocuser.SetFace(&watcher.Face);
    defocuser.SetAttentionSpan(1.0f);
    defocuser.SetInterval(0.5f);
    defocuser.SetViewExtent(4.0f);
    GrabbedLookTarget& target = watcher.Hold(1.0f);
    // The defocuser is never told its target directly; it goes by the one set on the look
    // behaviour of the same node.
    look.SetTarget(&target);
    defocuser.Activate();

    defocuser.CheckAttention();  // held and in view
    EXPECT_FLOAT_EQ(defocuser.AttentionTime(), 0.0f);
    Release(target);
    // Each check compares first and adds its interval afterwards. The third check still finds 1.0,
    // which is not past the span of 1.0, and raises it to 1.5; only the fourth finds 1.5 and gives
    // up.
    for (float expected : {0.5f, 1.0f, 1.5f}) {
        defocuser.CheckAttention();
        EXPECT_FLOAT_EQ(defocuser.AttentionTime(), expected);
        EXPECT_EQ(watcher.Defocused, 0);
    }
    defocuser.CheckAttention();
    EXPECT_EQ(watcher.Defocused, 1);

    // Held but out of view counts as gone; without a look behaviour there is never a target.
    target.GetGrabbable()->Grab(&Watcher::Camera(), std::make_shared<KavoTouch::Touch>(3, Time::Now()));
    target.GetNode().SetPosition({6.0f, 0.0f, 0.0f});
    defocuser.Activate();
    defocuser.CheckAttention();
    // The activation before this check set the attention time back to 0, so one check with the
    // piece at x = 6, outside the extent of 4, gives a single interval.
    EXPECT_FLOAT_EQ(defocuser.AttentionTime(), 0.5f);
    auto& lone = Node::Create("Lone", &watcher.Rig).AddComponent<LookTargetDefocuser>();
    lone.CheckAttention();
    // The lone defocuser sends at its very first check, without waiting out an attention span.
    EXPECT_EQ(watcher.Defocused, 2);
}

TEST(LookBehaviour, TurnsTheHeadMostOnTheDiagonalsAndHalfAsFarForEachStackedPiece) {
    Watcher watcher;
    Node& head = Node::Create("Head", &watcher.Rig);
    auto& arm = head.AddComponent<Core::Rotatable>();
    auto& spring = head.AddComponent<Core::RotationSpring>();
    spring.SetRotatable(&arm);
    Node& state = Node::Create("Looking", &watcher.Rig);
    state.AddComponent<FaceBehaviour>().SetFace(&watcher.Face);
    auto& look = state.AddComponent<LookBehaviour>();
    look.SetHeadSpring(&spring);
    look.SetHead(20.0f, 0.5f);
    look.SetMaxLookDistance(2.0f);

    const float diagonal = 0.70710678f;
    struct Case {
        Vector2 look;
        float degrees;
    };
    // The expected angles fit 20 * 2 * x * y, the sine of twice the look's angle: on a diagonal 2
    // * 0.5 gives the full 20, on an axis one factor is 0, and the sign changes from one quadrant
    // to the next. A zero look gives 0.
    for (Case c : {Case{{1, 0}, 0.0f}, Case{{0, 1}, 0.0f}, Case{{diagonal, diagonal}, 20.0f},
                   Case{{-diagonal, diagonal}, -20.0f}, Case{{-diagonal, -diagonal}, 20.0f}, Case{{0, 0}, 0.0f}})
        EXPECT_NEAR(look.CalculateTargetHeadAngle(c.look), c.degrees, EPSILON) << c.look.x << " " << c.look.y;

    SocketTesting::TestPiece& hat = SocketTesting::MakePiece("Hat", 1.0f, true);
    auto& socket = SocketTesting::MakeSocket("HeadSocket", &head);
    socket.Attach(&hat);
    socket.Attach(&SocketTesting::MakePiece("Bow"));
    hat.Top->Attach(&SocketTesting::MakePiece("Feather"));
    look.SetHeadSocket(&socket);
    // The hat, the bow and the feather on top of the hat all count, so the angle is halved three
    // times: 20 / 8 = 2.5. The count therefore follows sockets on the pieces, not just the head's
    // own.
    EXPECT_NEAR(look.CalculateTargetHeadAngle({diagonal, diagonal}), 20.0f / 8.0f, EPSILON);

    // The look vector grows to length 1 at the largest look distance; the head and its rest move together.
    look.SetHeadSocket(nullptr);
    // (3, 4) is 5 away, beyond the largest distance of 2, so the length is held at 1; a distance
    // of 1 gives 1 / 2 = 0.5.
    EXPECT_NEAR(glm::length(look.CalculateLookVector({3.0f, 4.0f})), 1.0f, EPSILON);
    EXPECT_NEAR(look.CalculateLookVector({1.0f, 0.0f}).x, 0.5f, EPSILON);
    look.LookAt({5.0f, 5.0f});
    // The point lies on the diagonal and far enough away for the full 20 degrees. Each call closes
    // half of the remaining gap, so the rest angle goes from 0 to 10 and then to 15.
    EXPECT_NEAR(spring.RestAngle(), 10.0f, EPSILON);
    EXPECT_NEAR(arm.Degrees(), 10.0f, EPSILON);
    look.LookAt({5.0f, 5.0f});
    EXPECT_NEAR(spring.RestAngle(), 15.0f, EPSILON);
    look.Deactivate();
    // Deactivating resets the rest angle alone. Setting the arm to 0 here as well would make the
    // head jump.
    EXPECT_FLOAT_EQ(spring.RestAngle(), 0.0f);
    EXPECT_NEAR(arm.Degrees(), 15.0f, EPSILON);  // the spring brings it back by itself
}

TEST(LookBehaviour, ATargetSetsTheHungryOrLookingFaceAtOnceAndPupilsFollowIt) {
    Watcher watcher;
    Node& eyeNode = Node::Create("Eye", &watcher.Face.GetNode());
    // Two opposite corners without any triangles are enough, since the eye needs only the extent
    // of a mesh, not something that can be drawn.
    auto mesh = [](float size) {
        auto m = std::make_shared<Mesh>();
        m->SetVertices({{-size, -size, 0}, {size, size, 0}});
        return m;
    };
    auto& shape = eyeNode.AddComponent<Rigs::FacePart>();
    eyeNode.AddComponent<MeshRenderer>().SetMesh(mesh(1.0f));
    Node& pupilNode = Node::Create("Pupil", &eyeNode);
    pupilNode.AddComponent<MeshRenderer>().SetMesh(mesh(0.25f));
    auto& pupil = pupilNode.AddComponent<Rigs::FacePart>();
    pupil.SetKey(Rigs::FacePartKey::Pupil);
    auto& eye = eyeNode.AddComponent<Rigs::Eye>();
    eye.SetShape(&shape);
    eye.SetPupil(&pupil);
    eye.SetPupilResponse(1.0f);

    Node& state = Node::Create("Looking", &watcher.Rig);
    auto& face = state.AddComponent<FaceBehaviour>();
    face.SetFace(&watcher.Face);
    auto& look = state.AddComponent<LookBehaviour>();
    auto hungry = std::make_shared<Rigs::FaceExpression>();
    auto curious = std::make_shared<Rigs::FaceExpression>();
    look.SetHungryExpression(hungry);
    look.SetLookingExpression(curious);
    look.SetMaxLookDistance(1.0f);

    look.SetTarget(&watcher.Hold(3.0f, true));
    // The first piece is edible and the second is not, which decides between the two expressions.
    // The face changes inside SetTarget, before any activation or update.
    EXPECT_EQ(face.Expression(), hungry);
    GrabbedLookTarget& toy = watcher.Hold(-3.0f);
    look.SetTarget(&toy);
    EXPECT_EQ(face.Expression(), curious);
    look.UpdateBehaviour();
    // The toy is 3 away with a largest distance of 1, so the look has full length, and a response
    // of 1 takes the pupil all the way: 1 - 0.25 = 0.75 to the left.
    EXPECT_NEAR(pupil.LocalPosition().x, -0.75f, EPSILON);
    look.SetTarget(nullptr);
    look.UpdateBehaviour();  // no target: back to the middle
    EXPECT_NEAR(pupil.LocalPosition().x, 0.0f, EPSILON);
    look.SetLookingExpression(nullptr);
    look.SetTarget(&toy);
    EXPECT_EQ(face.Expression(), curious);  // an empty setting keeps the face behaviour's expression
}
