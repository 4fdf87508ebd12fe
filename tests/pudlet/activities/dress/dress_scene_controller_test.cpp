// The dress-up scene controller: which socket a released item goes to, pushing out the worn one, the intro and
// keeping every stash showing its next item.

#include <gtest/gtest.h>

#include "dress_fixture.h"
#include "pudlet/activities/dress/photo_button.h"

using namespace DressTesting;
using Pudlet::Dress::DressItem;
using Pudlet::Dress::DressSceneController;

TEST(DressSceneController, SnapsOnlyWithinReachAndSlowlyEnough) {
    // Both limits are inclusive: a distance of exactly 0.5 and a speed of exactly 0.05 still snap,
    // and a hair more of either does not, even with the other at 0.
    struct Case {
        float distance;  // from the hat socket, to the left
        float speed;     // units per frame
        bool snaps;
    };
    for (Case c :
         {Case{0.5f, 0.05f, true}, Case{0.5001f, 0.0f, false}, Case{0.0f, 0.0501f, false}, Case{0.2f, 0.01f, true}}) {
        // A new scene for each case, so that no position, speed or worn item carries over from the
        // one before.
        DressScene dress = LoadDressScene();
        DressItem* hat = RevealAndSettle(*dress.hats);
        Engine::Vector2 socket = dress.hatSocket->Position();
        // No frame runs between placing the item and testing it, so gravity, the spring and the
        // flight home cannot change the numbers. The socket is at x = 0, which keeps the distance
        // of 0.5 exact.
        hat->SetPosition(socket - Engine::Vector2(c.distance, 0));
        hat->Velocity = {0, -c.speed};
        auto sockets = dress.scene->Sockets();
        bool snapped = DressSceneController::TestItemAgainstSockets(*hat, sockets) == dress.hatSocket;
        EXPECT_EQ(snapped, c.snaps) << c.distance << " " << c.speed;
    }
}

// The sockets are 0.6 apart and each reaches 0.5, so between them both are in reach. At 0.2 from
// the hat socket the hair socket is 0.4 away and loses; at 0.4 it is 0.2 away and wins. In the
// middle both are 0.3 away, and the one later in the list takes the item.
TEST(DressSceneController, AnItemForTwoKindsGoesToTheNearerSocketAndOnATieToTheLaterOne) {
    DressScene dress = LoadDressScene();
    DressItem* bow = RevealAndSettle(*dress.bows);  // a hat or a bow
    const auto& sockets = dress.scene->Sockets();
    Engine::Vector2 hat = dress.hatSocket->Position();
    Engine::Vector2 hair = dress.hairSocket->Position();
    bow->Velocity = {0, 0};
    bow->SetPosition(hat + Engine::Vector2(0.2f, 0));
    EXPECT_EQ(DressSceneController::TestItemAgainstSockets(*bow, sockets), dress.hatSocket);
    bow->SetPosition(hat + Engine::Vector2(0.4f, 0));
    EXPECT_EQ(DressSceneController::TestItemAgainstSockets(*bow, sockets), dress.hairSocket);
    bow->SetPosition((hat + hair) * 0.5f);
    EXPECT_EQ(DressSceneController::TestItemAgainstSockets(*bow, sockets), dress.hairSocket);
    // A hat alone is refused by the hair socket, even the nearer one, and by the body socket.
    DressItem* plain = RevealAndSettle(*dress.hats);
    plain->Velocity = {0, 0};
    // The hair socket is only 0.2 away, but a refused socket must not count as the nearest;
    // otherwise the hat would find no place at all.
    plain->SetPosition(hat + Engine::Vector2(0.4f, 0));
    EXPECT_EQ(DressSceneController::TestItemAgainstSockets(*plain, sockets), dress.hatSocket);
    // Right on the body socket, which refuses it, and 1.5 from the hat socket, far beyond its
    // reach, so nothing is left.
    plain->SetPosition(dress.bodySocket->Position());
    EXPECT_EQ(DressSceneController::TestItemAgainstSockets(*plain, sockets), nullptr);
}

TEST(DressSceneController, DroppingAHatOnTheHeadPutsItOnRevealsTheNextAndTheButton) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats);
    auto* button = dress.root->Find("Photo/Button")->GetComponent<Pudlet::Dress::PhotoButton>();
    // The photo button stays at scale 0 until something is worn.
    EXPECT_FLOAT_EQ(button->Scale(), 0);
    Engine::Vector2 socket = dress.hatSocket->Position();
    Finger(Engine::PointerEvent::Kind::Down, {-2, 1});
    Frame();
    // The way from (-2, 1) to (0, 0.5) is about 2.06 units, so 60 steps move the finger about
    // 0.034 a frame. A single jump could leave the hat too fast to snap when released.
    for (int i = 1; i <= 60; ++i) {
        Finger(Engine::PointerEvent::Kind::Move, Engine::Math::Lerp(Engine::Vector2(-2, 1), socket, i / 60.0f));
        Frame();
    }
    // Letting go while the hat still trails behind the finger could fail on distance or on speed,
    // so it is given half a second to come to rest.
    Frames(30);  // the drag settles over the socket
    Finger(Engine::PointerEvent::Kind::Up, socket);
    Frame();
    EXPECT_EQ(dress.hatSocket->GetItem(), hat);
    EXPECT_EQ(FaceName(*dress.puppet), "OnAttachItem");
    EXPECT_FALSE(dress.hair->Enabled());
    DressItem* next = dress.hats->LatestItem();
    // Fatal, since the checks after it are about the stash's other hat.
    ASSERT_NE(next, hat);
    EXPECT_TRUE(next->GetNode().ActiveInHierarchy());
    Frames(60);
    EXPECT_NEAR(button->Scale(), 1, 0.01f);
}

TEST(DressSceneController, ASecondHatPushesTheFirstHomeWithoutTheDiscardFace) {
    DressScene dress = LoadDressScene();
    DressItem* first = RevealAndSettle(*dress.hats);
    // Goes straight to the step that follows a successful drop, so no finger or speed is involved.
    dress.scene->ApplyItemToSocket(*first, *dress.hatSocket);
    // Putting the first hat on made its stash show the next one, so the latest item is already the
    // other hat.
    DressItem* second = dress.hats->LatestItem();
    Frames(40);
    dress.scene->ApplyItemToSocket(*second, *dress.hatSocket);
    EXPECT_EQ(dress.hatSocket->GetItem(), second);
    EXPECT_FALSE(first->IsAttached());
    // Pushing the old hat out happens within the same call as putting the new one on, and the
    // attach face must be the one left showing. No frame runs before these checks, so they see the
    // result of the call itself.
    EXPECT_EQ(FaceName(*dress.puppet), "OnAttachItem");
    EXPECT_NE(FaceName(*dress.puppet), "OnDiscardItem");
    // The pushed-out hat went home at the end of the line; the stash had nothing else waiting, so it shows that
    // one next, back at its place.
    EXPECT_EQ(dress.hats->LatestItem(), first);
    EXPECT_TRUE(first->GetNode().ActiveInHierarchy());
    EXPECT_NEAR(first->Position().x, -2, 1e-5f);
    EXPECT_NEAR(first->Position().y, 1, 1e-5f);
}

TEST(DressSceneController, TakingAWornItemOffIsARemovalNotAPickUp) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats);
    dress.scene->ApplyItemToSocket(*hat, *dress.hatSocket);
    Frames(40);
    // Read from the hat instead of written out, so the finger lands on it wherever the socket has
    // taken it.
    Engine::Vector2 worn = hat->Position();
    Finger(Engine::PointerEvent::Kind::Down, worn);
    Frame();
    EXPECT_TRUE(hat->IsGrabbed());
    EXPECT_FALSE(hat->IsAttached());
    EXPECT_EQ(dress.hatSocket->GetItem(), nullptr);
    // A worn item leaves its socket when grabbed, and the baby reacts with the removal face
    // instead of OnGrabItem. It still follows the item with its eyes, as the target shows.
    EXPECT_EQ(FaceName(*dress.puppet), "OnRemoveItem");
    EXPECT_EQ(dress.puppet->Target(), &hat->GetNode());
    EXPECT_TRUE(dress.hair->Enabled());
}

TEST(DressSceneController, DiscardingTheOnlyItemOfAStashRevealsItAgain) {
    DressScene dress = LoadDressScene();
    DressItem* bow = RevealAndSettle(*dress.bows);
    // The grab is reported by hand with no finger down, so nothing holds the bow or pulls it back
    // when it is moved away.
    dress.scene->OnGrabItem(*bow);
    // The view ends at y = -2, so at -3 the bow is wholly below it. The next frame sends it home,
    // and as the only item of its stash it is shown again at once.
    bow->GetNode().SetPosition({0, -3, -1});  // out of view
    Frame();
    EXPECT_EQ(dress.bows->LatestItem(), bow);
    EXPECT_TRUE(bow->GetNode().ActiveInHierarchy());
    EXPECT_NEAR(bow->Position().y, 0, 1e-5f);
}

TEST(DressSceneController, IntroRevealsEveryStashInTurnAndStepsTheMoodUp) {
    DressScene dress = LoadDressScene();
    // A known mood in the middle leaves room for the steps up that are checked at the end.
    dress.puppet->SetMood(Pudlet::BabyPuppet::MoodKey::Neutral);
    dress.scene->StartRoutine(dress.scene->RunIntro(0.4f));
    Frame();
    EXPECT_NE(dress.hats->LatestItem(), nullptr);
    EXPECT_EQ(dress.bows->LatestItem(), nullptr);
    EXPECT_EQ(dress.puppet->Target(), &dress.hats->LatestItem()->GetNode());
    // With a step of 0.4 seconds, or 24 frames, 26 frames have now passed: enough for the second
    // stash but not for the third, which is due after 48.
    Frames(25);
    EXPECT_NE(dress.bows->LatestItem(), nullptr);
    EXPECT_EQ(dress.suits->LatestItem(), nullptr);
    // Brings the total to 86 frames, past the third stash and the 72 frames that three steps take,
    // so the intro has ended and let go of the target.
    Frames(60);
    EXPECT_NE(dress.suits->LatestItem(), nullptr);
    EXPECT_EQ(dress.puppet->Target(), nullptr);
    // One step for each of the three stashes noticed (while the guard allows) and one at the end, capped.
    EXPECT_GT(static_cast<int>(dress.puppet->Mood), static_cast<int>(Pudlet::BabyPuppet::MoodKey::Neutral));
}

TEST(DressSceneController, AGrabDuringTheIntroKeepsTheBabysAttention) {
    DressScene dress = LoadDressScene();
    DressItem* bow = RevealAndSettle(*dress.bows);
    // Starts low so that a step up would show; at the highest mood an unchanged value would prove
    // nothing.
    dress.puppet->SetMood(Pudlet::BabyPuppet::MoodKey::Low);
    dress.scene->StartRoutine(dress.scene->RunIntro(0.4f));
    // The intro has shown the hats and turned the baby towards them, so the grab that follows has
    // to take the attention away from it.
    Frame();
    Finger(Engine::PointerEvent::Kind::Down, bow->Position());
    Frame();
    ASSERT_TRUE(bow->IsGrabbed());
    ASSERT_EQ(dress.puppet->Target(), &bow->GetNode());
    // Taken only after the grab, because the intro may already have raised the mood for the first
    // stash.
    Pudlet::BabyPuppet::MoodKey mood = dress.puppet->Mood;
    // More than the 72 frames the intro needs. It still reveals the remaining stashes, but must
    // leave the target and the mood alone while the bow is held.
    Frames(100);
    EXPECT_NE(dress.suits->LatestItem(), nullptr);  // the intro ran to its end
    EXPECT_EQ(dress.puppet->Target(), &bow->GetNode());
    EXPECT_EQ(dress.puppet->Mood, mood);
}

TEST(DressSceneController, APokeClearsTheTargetAndRestartsThePokeFace) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats);
    dress.puppet->SetTarget(&hat->GetNode());
    dress.scene->OnPokePuppet(*dress.puppet);
    EXPECT_EQ(dress.puppet->Target(), nullptr);
    EXPECT_EQ(FaceName(*dress.puppet), "OnPoke");
    // Lets the poke face run for a while, so that its time is above 0 and a restart can be told
    // from carrying on.
    Frames(10);
    float since = dress.puppet->FaceBehaviour()->TimeSinceEnabled();
    dress.scene->OnPokePuppet(*dress.puppet);
    // The same face is asked for twice. If the second poke were ignored because that face is
    // already showing, the time would not have dropped.
    EXPECT_LT(dress.puppet->FaceBehaviour()->TimeSinceEnabled(), since);
}
