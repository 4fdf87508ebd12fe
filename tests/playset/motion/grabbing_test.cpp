// Grabbing by touch areas with the engine's touches, and the drag that turns a grab into a body's velocity.
#include <gtest/gtest.h>

#include "motion_fixture.h"
#include "platform/render/camera.h"
#include "playset/motion/dragger.h"
#include "playset/motion/grabbable.h"
#include "playset/motion/grabbable_util.h"
#include "playset/motion/touch_area_grabber.h"
#include "touch_scene.h"

using namespace Engine;
using namespace KavoPlayset::Core;
using PlaysetTesting::Finger;
using PlaysetTesting::Frames;
using Kind = Engine::PointerEvent::Kind;

namespace {

/// A piece at the origin whose 2 x 2 touch area grabs it, in the given mode.
class GrabTest : public ::testing::Test {
protected:
    // Each test calls this first, as the members below stay null until then. The mode is spliced
    // into the grabber's JSON field. The extents are half sizes, so [1, 1] covers x and y from -1
    // to 1. Stiffness 1 and decay rate 0 let a drag close the whole gap and keep the offset unless
    // a test changes them.
    void Load(const char* mode) {
        Node& root = PlaysetTesting::TouchScene(
            R"({"name": "Piece", "components": [
                {"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": "Root/MainCamera", "type": "Engine.Camera"},
                 "UseRendererBounds": false, "DetectTouchExit": true, "Extents": [1, 1]}},
                {"type": "KavoPlayset.Core.TouchAreaGrabber", "fields": {"m_Mode": ")" +
            std::string(mode) + R"("}},
                {"type": "KavoPlayset.Core.Grabbable"},
                {"type": "KavoPlayset.Core.Moveable"}]},
              {"name": "Dragger", "components": [{"type": "KavoPlayset.Core.Dragger",
                "fields": {"m_Stiffness": 1, "m_GrabOffsetDecayRate": 0}}]})");
        Node& pieceNode = *root.Find("Piece");
        piece = &pieceNode.AddComponent<PlaysetTesting::TestPiece>();
        grabbable = pieceNode.GetComponent<Grabbable>();
        body = pieceNode.GetComponent<Moveable>();
        dragger = root.Find("Dragger")->GetComponent<Dragger>();
        // The journal keeps grabs and releases in the order they are raised, with the touch
        // identifier, so a test can tell which finger caused each one.
        grabbable->OnGrab.Subscribe([this](Grabbable&, const Grabbable::TouchPointer& touch) {
            journal.push_back("grab:" + std::to_string(touch->Identifier()));
        });
        grabbable->OnRelease.Subscribe([this](Grabbable&, const Grabbable::TouchPointer& touch) {
            journal.push_back("release:" + std::to_string(touch->Identifier()));
        });
    }

    // The touch is read only while there is a hold; -100 stands for no holder.
    int Holder() const { return grabbable->IsGrabbed() ? grabbable->GetTouch()->Identifier() : -100; }

    // These point at components that belong to the scene's nodes, so the fixture does not delete
    // them.
    PlaysetTesting::TestPiece* piece = nullptr;
    Grabbable* grabbable = nullptr;
    Moveable* body = nullptr;
    Dragger* dragger = nullptr;
    std::vector<std::string> journal;
};

}  // namespace

TEST_F(GrabTest, APressGrabsWhereTheFingerIsAndALiftReleases) {
    Load("FirstTouch");
    Finger(Kind::Down, 1, {0.5f, 0.25f});
    Frames(1);
    ASSERT_TRUE(grabbable->IsGrabbed());
    // The identifier is taken from the hold itself, not assumed to equal the number passed to
    // Finger.
    std::string finger = std::to_string(Holder());
    EXPECT_EQ(grabbable->GetCamera(), Camera::Main());
    // The piece stands at the origin, unturned and unscaled, so the offset equals the finger's
    // world position.
    EXPECT_NEAR(grabbable->GrabOffset().x, 0.5f, 1e-5f);
    EXPECT_NEAR(grabbable->GrabOffset().y, 0.25f, 1e-5f);
    body->SetVelocity({0.25f, 0.0f});

    // Another touch cannot release it.
    grabbable->Release(std::make_shared<KavoTouch::Touch>(7, 0.0f));
    EXPECT_TRUE(grabbable->IsGrabbed());

    Finger(Kind::Up, 1, {0.5f, 0.25f});
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"grab:" + finger, "release:" + finger}));
    EXPECT_FALSE(grabbable->IsGrabbed());
    // Without a hold the offset is zero and the touch position falls back to the object's own
    // position, so callers can read both at any time.
    EXPECT_EQ(grabbable->LocalGrabOffset(), Vector2(0.0f));
    EXPECT_EQ(grabbable->TouchPosition(), grabbable->Position());
    EXPECT_EQ(body->Velocity(), Vector2(0.25f, 0.0f));  // a release changes no velocity
}

TEST_F(GrabTest, FirstTouchKeepsTheFirstFingersHold) {
    Load("FirstTouch");
    Finger(Kind::Down, 1, {0.0f, 0.0f});
    Frames(1);
    int first = Holder();
    Finger(Kind::Down, 2, {0.5f, 0.5f});
    Frames(1);
    EXPECT_EQ(Holder(), first);
    Finger(Kind::Up, 1, {0.0f, 0.0f});
    // The second finger is still down inside the area. The extra frame gives it the chance to take
    // the piece, which it must not use.
    Frames(2);
    EXPECT_FALSE(grabbable->IsGrabbed());  // the second finger does not pick it up again
    // One grab and one release, both from the first finger.
    EXPECT_EQ(journal.size(), 2u);
    Finger(Kind::Up, 2, {0.5f, 0.5f});
    Frames(1);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(GrabTest, LastTouchLetsEachNewFingerTakeOver) {
    Load("LastTouch");
    Finger(Kind::Down, 1, {0.0f, 0.0f});
    Frames(1);
    int first = Holder();
    Finger(Kind::Down, 2, {0.5f, 0.5f});
    Frames(1);
    int second = Holder();
    EXPECT_NE(second, first);
    // The first finger lost its hold when the second took over, so lifting it releases nothing.
    Finger(Kind::Up, 1, {0.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(Holder(), second);
    Finger(Kind::Up, 2, {0.5f, 0.5f});
    Frames(1);
    // A takeover raises a second grab with no release in between. Listeners therefore cannot count
    // on grabs and releases coming in pairs.
    EXPECT_EQ(journal, (std::vector<std::string>{"grab:" + std::to_string(first), "grab:" + std::to_string(second),
                                                 "release:" + std::to_string(second)}));
}

TEST_F(GrabTest, AFingerThatSlidesOffKeepsTheObjectAndDragsIt) {
    Load("FirstTouch");
    Finger(Kind::Down, 1, {0.5f, 0.0f});
    Frames(1);
    Finger(Kind::Move, 1, {3.5f, 2.0f});  // well outside the area
    Frames(1);
    ASSERT_TRUE(grabbable->IsGrabbed());
    EXPECT_NEAR(grabbable->TouchPosition().x, 3.5f, 1e-5f);

    // Stiffness 1: the grab point lands under the finger in one step.
    dragger->ApplyDragger(piece);
    // The finger is at (3.5, 2) and the offset is (0.5, 0), so the body goes to (3, 2). It covers
    // that from the origin in one step, which makes the velocity (3, 2) as well.
    EXPECT_NEAR(body->Position().x + grabbable->GrabOffset().x, 3.5f, 1e-5f);
    EXPECT_NEAR(body->Position().y + grabbable->GrabOffset().y, 2.0f, 1e-5f);
    EXPECT_NEAR(body->Velocity().x, 3.0f, 1e-5f);

    // Half the stiffness closes half the remaining gap each frame.
    Finger(Kind::Move, 1, {5.5f, 2.0f});
    Frames(1);
    dragger->SetStiffness(0.5f);
    // The grab point is at 3.5 and the finger at 5.5. Half of that gap of 2 moves the body from 3
    // to 4; the next call closes half of the remaining 1 and reaches 4.5.
    dragger->ApplyDragger(piece);
    EXPECT_NEAR(body->Position().x, 4.0f, 1e-5f);
    dragger->ApplyDragger(piece);
    EXPECT_NEAR(body->Position().x, 4.5f, 1e-5f);
    // Stiffness is capped at 1, so a larger value cannot throw the body past the finger.
    EXPECT_EQ(Dragger::CalculateDragVelocity(piece, 7.0f), Dragger::CalculateDragVelocity(piece, 1.0f));
}

TEST_F(GrabTest, TheGrabOffsetDecaysWithTheSpeedOfTheDrag) {
    Load("FirstTouch");
    Finger(Kind::Down, 1, {0.5f, 0.5f});
    Frames(1);
    body->SetVelocity({0.5f, 0.0f});
    dragger->DecayGrabOffset(piece);  // a rate of 0 keeps the offset
    EXPECT_NEAR(grabbable->GrabOffset().x, 0.5f, 1e-6f);
    dragger->SetGrabOffsetDecayRate(1.0f);
    // The offset is multiplied by 1 - speed x rate. With speed 0.5 and rate 1 the factor is 0.5,
    // which takes 0.5 to 0.25.
    dragger->DecayGrabOffset(piece);
    EXPECT_NEAR(grabbable->GrabOffset().x, 0.25f, 1e-6f);
    dragger->SetGrabOffsetDecayRate(2.0f);  // speed x rate reaches 1: gone at once
    dragger->DecayGrabOffset(piece);
    EXPECT_EQ(grabbable->GrabOffset(), Vector2(0.0f));
}

TEST_F(GrabTest, TheOffsetTurnsAndScalesWithTheGrabNode) {
    Load("FirstTouch");
    Finger(Kind::Down, 1, {0.5f, 0.0f});
    Frames(1);
    // The offset is stored in the grab node's space, so the held spot stays on the same part of
    // the piece. Local (0.5, 0) becomes (1, 0) by the scale of 2 and (0, 1) by the turn of 90
    // degrees.
    grabbable->Transform().SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    grabbable->Transform().SetLocalScale({2.0f, 2.0f, 1.0f});
    EXPECT_NEAR(grabbable->GrabOffset().x, 0.0f, 1e-5f);
    EXPECT_NEAR(grabbable->GrabOffset().y, 1.0f, 1e-5f);
}

TEST_F(GrabTest, DisablingReleasesAndADisabledGrabbableIgnoresGrabs) {
    Load("FirstTouch");
    Finger(Kind::Down, 1, {0.0f, 0.0f});
    Frames(1);
    // The release happens inside this call: the hold is gone and the event raised before another
    // frame runs.
    grabbable->SetEnabled(false);
    EXPECT_FALSE(grabbable->IsGrabbed());
    ASSERT_EQ(journal.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(journal[1].rfind("release:", 0), 0u);
    Finger(Kind::Up, 1, {0.0f, 0.0f});
    // A new finger presses while the grabber is still enabled, so it is the disabled grabbable
    // itself that refuses the hold.
    Finger(Kind::Down, 2, {0.0f, 0.0f});
    Frames(2);
    EXPECT_FALSE(grabbable->IsGrabbed());
    EXPECT_FALSE(GrabbableUtil::IsGrabbed(piece));
    EXPECT_FALSE(GrabbableUtil::IsGrabbed(static_cast<IGrabbable*>(nullptr)));
}

TEST(GrabbableUtil, ActionsSubscribeThroughTheItemAndNothingHappensWithoutAGrabbable) {
    Node& node = Node::Create("Piece");
    PlaysetTesting::TestPiece& piece = node.AddComponent<PlaysetTesting::TestPiece>();
    int grabs = 0;
    // There is no grabbable yet, so the connection comes back empty and the action is dropped, not
    // kept for later. Had it been kept, the first grab below would count twice.
    EXPECT_FALSE(GrabbableUtil::AddGrabAction(&piece, [&](Grabbable&, const Grabbable::TouchPointer&) { ++grabs; }));
    Grabbable& grabbable = node.AddComponent<Grabbable>();
    Connection connection =
        GrabbableUtil::AddGrabAction(&piece, [&](Grabbable&, const Grabbable::TouchPointer&) { ++grabs; });
    EXPECT_EQ(GrabbableUtil::GetGrabbable(&piece), &grabbable);
    grabbable.Grab(Camera::Main(), std::make_shared<KavoTouch::Touch>(3, 0.0f));
    // Removal goes by the connection that the subscription returned. The grab by touch 4 is then
    // not counted, which leaves the total at 1.
    GrabbableUtil::RemoveGrabAction(&piece, connection);
    grabbable.Grab(Camera::Main(), std::make_shared<KavoTouch::Touch>(4, 0.0f));
    EXPECT_EQ(grabs, 1);
}
