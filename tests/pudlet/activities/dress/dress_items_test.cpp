// Items, sockets and stashes: growing in, falling out of view and home again, attaching, hats and hair.

#include <gtest/gtest.h>

#include "dress_fixture.h"
#include "pudlet/activities/dress/dress_item_face_socket.h"

using namespace DressTesting;
using Pudlet::Dress::DressItem;

TEST(DressItems, StashHidesItsItemsAndRevealsThemFrontFirstTakingLostOnesBackAtTheEnd) {
    DressScene dress = LoadDressScene();
    // The stash's own node is switched off, which hides the waiting items beneath it without
    // touching their own flags.
    EXPECT_FALSE(dress.root->Find("HatStash")->ActiveSelf());
    // Fatal, because the next two lines index into the list.
    ASSERT_EQ(dress.hats->Items().size(), 2u);
    DressItem* first = dress.hats->Items()[0].Get();
    DressItem* second = dress.hats->Items()[1].Get();

    dress.hats->RevealItem();
    EXPECT_EQ(dress.hats->LatestItem(), first);
    // Moving the item from the switched-off stash to the root is what makes it visible. It still
    // remembers the stash it came from, which is how it finds its way home later.
    EXPECT_EQ(first->GetNode().Parent(), dress.root);
    EXPECT_TRUE(first->GetNode().ActiveInHierarchy());
    EXPECT_EQ(first->GetStash(), dress.hats);

    // Stashing appends to the end of the line, so the order turns from first, second into second,
    // first. The repeated call must not add a duplicate.
    dress.hats->StashItem(*first);
    dress.hats->StashItem(*first);  // already waiting: nothing changes
    ASSERT_EQ(dress.hats->Items().size(), 2u);
    EXPECT_EQ(dress.hats->Items()[0].Get(), second);
    EXPECT_EQ(dress.hats->Items()[1].Get(), first);
    EXPECT_FALSE(first->GetNode().ActiveInHierarchy());
    // Takes from the front again: the returned item waits behind the one that has not been shown
    // yet.
    dress.hats->RevealItem();
    EXPECT_EQ(dress.hats->LatestItem(), second);
}

TEST(DressItems, RevealedItemGrowsInWithTheSpringOvershootingSlightly) {
    DressScene dress = LoadDressScene();
    DressItem* hat = dress.hats->Items()[0].Get();
    dress.hats->RevealItem();
    // Checked before any frame has run, so this is the starting value the spring grows from.
    EXPECT_FLOAT_EQ(hat->Scale(), 0);
    float peak = 0;
    // Two seconds, long enough for the spring to swing past 1 and come to rest. The peak has to be
    // gathered on the way, as the final scale no longer shows it.
    for (int i = 0; i < 120; ++i) {
        Frame();
        peak = std::max(peak, hat->Scale());
    }
    EXPECT_GT(peak, 1.0f);
    EXPECT_LT(peak, 1.3f);
    EXPECT_NEAR(hat->Scale(), 1.0f, 1e-3f);
    EXPECT_NEAR(hat->Position().x, -2, 1e-5f);
}

TEST(DressItems, LetGoInViewFallsWithGravityUntilOutOfViewThenGoesHome) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats);
    // The hat has no offset inside its stash, so it appears exactly at the stash's place.
    Finger(Engine::PointerEvent::Kind::Down, {-2, 1});
    Frame();
    ASSERT_TRUE(hat->IsGrabbed());
    EXPECT_EQ(hat->GetNode().Parent(), dress.root->Find("Grabbed"));
    Finger(Engine::PointerEvent::Kind::Up, {-2, 1});
    Frame();
    ASSERT_FALSE(hat->IsGrabbed());
    EXPECT_TRUE(hat->IsGravityEnabled);
    EXPECT_EQ(hat->GetNode().Parent(), dress.root->Find("Dropped"));

    // Velocity is counted in units per frame, so one frame of gravity shows up directly as a
    // change of -0.003.
    float before = hat->Velocity.y;
    Frame();
    EXPECT_NEAR(hat->Velocity.y - before, -0.003f, 1e-6f);
    int frames = 0;
    // Starting from rest, n frames of gravity cover about 0.0015 * n * n units, so 45 frames fall
    // some 3 units. The limit of 400 only keeps a hat that never leaves from hanging the test.
    while (hat->GetNode().ActiveInHierarchy() && frames < 400) {
        // Y + Height is the hat's top edge and -2 the bottom of the view: it may go home only once
        // no part of it shows.
        EXPECT_GT(hat->Rect().Y + hat->Rect().Height, -2.0f);  // still in view while it falls
        Frame();
        ++frames;
    }
    // Back home, hidden; the hats' stash shows its next one, since the lost one was its latest.
    EXPECT_EQ(hat->GetNode().Parent(), &dress.hats->GetNode());
    // Speed and gravity are cleared on the way home, so that the next reveal starts at rest in its
    // old place.
    EXPECT_EQ(hat->Velocity, Engine::Vector2(0.0f));
    EXPECT_FALSE(hat->IsGravityEnabled);
    EXPECT_NEAR(hat->GetNode().Position().x, -2, 1e-5f);
    EXPECT_NEAR(hat->GetNode().Position().y, 1, 1e-5f);
    EXPECT_NE(dress.hats->LatestItem(), hat);
    EXPECT_TRUE(dress.hats->LatestItem()->GetNode().ActiveInHierarchy());
}

TEST(DressItems, AttachingSetsScaleOneOrKicksTheSpringAndFollowsTheSocket) {
    DressScene dress = LoadDressScene();
    DressItem* plain = dress.hats->Items()[0].Get();
    DressItem* bouncy = dress.hats->Items()[1].Get();
    // Two reveals in a row bring both hats out at once, since a reveal does not put the previous
    // item back.
    dress.hats->RevealItem();
    dress.hats->RevealItem();
    bouncy->BounceOnAttach = true;
    for (DressItem* hat : {plain, bouncy}) {
        // Caught halfway through growing and shrinking slightly, so that both the scale and its
        // speed have something to be changed from.
        hat->SetScale(0.5f);
        hat->ScaleVelocity = -0.05f;
    }
    plain->AttachToSocket(*dress.hatSocket);
    EXPECT_FLOAT_EQ(plain->Scale(), 1);
    EXPECT_FLOAT_EQ(plain->ScaleVelocity, 0);
    // A hat goes into the hair socket here although its keys would not allow it: attaching does
    // not check them, TestItemAgainstSockets does.
    bouncy->AttachToSocket(*dress.hairSocket);
    EXPECT_FLOAT_EQ(bouncy->Scale(), 0.5f);
    // The kick is added to the speed already there: -0.05 - 0.15 = -0.2. No frame runs in between,
    // so the spring has not altered either number.
    EXPECT_FLOAT_EQ(bouncy->ScaleVelocity, -0.05f - 0.15f);

    EXPECT_EQ(dress.hatSocket->GetItem(), plain);
    EXPECT_EQ(plain->GetNode().Parent(), dress.root->Find("FaceOverlay/HatSocket/Items"));
    EXPECT_FALSE(plain->IsGravityEnabled);
    dress.root->Find("Baby")->SetPosition({0.3f, -0.8f, 0});  // the face, and its overlay, to (0.3, 0.7)
    // The overlay follows the face during a frame, and the worn items move with it. The hair
    // socket lies 0.6 to the right of the hat socket, so its item ends at 0.3 + 0.6 = 0.9.
    Frame();
    EXPECT_NEAR(plain->Position().x, 0.3f, 1e-5f);
    EXPECT_NEAR(plain->Position().y, 0.7f, 1e-5f);
    EXPECT_NEAR(bouncy->Position().x, 0.9f, 1e-5f);
}

TEST(DressItems, HatHidesTheHairOnAFaceSocketOnlyAndShowsItAgainWhenTakenOff) {
    DressScene dress = LoadDressScene();
    // The cast holds because HatJson gives each item of this stash a Hat component.
    auto* hat = static_cast<Pudlet::Dress::Hat*>(dress.hats->Items()[0].Get());
    dress.hats->RevealItem();
    hat->AttachToSocket(*dress.bodySocket);  // not on the face: the hair stays
    EXPECT_TRUE(dress.hair->Enabled());
    EXPECT_EQ(hat->GetFace(), nullptr);
    hat->RemoveFromSocket();

    hat->AttachToSocket(*dress.hatSocket);
    EXPECT_FALSE(dress.hair->Enabled());
    hat->RemoveFromSocket();
    EXPECT_TRUE(dress.hair->Enabled());

    // Changed while the hat is off, so the next attachment goes by the new value.
    hat->ShouldHideHair = false;
    hat->AttachToSocket(*dress.hatSocket);
    EXPECT_TRUE(dress.hair->Enabled());
}

TEST(DressItems, RemovingFromASocketThatHoldsAnotherItemLeavesItsItem) {
    DressScene dress = LoadDressScene();
    DressItem* first = dress.hats->Items()[0].Get();
    DressItem* second = dress.hats->Items()[1].Get();
    dress.hats->RevealItem();
    dress.hats->RevealItem();
    first->AttachToSocket(*dress.hatSocket);
    // Attached directly, without the controller that would first push the worn hat out. The socket
    // now holds the second hat, and taking off the first must not empty it.
    second->AttachToSocket(*dress.hatSocket);
    first->RemoveFromSocket();
    EXPECT_EQ(dress.hatSocket->GetItem(), second);
    EXPECT_FALSE(first->IsAttached());
}

TEST(DressItems, WornItemsDrawOnThePlaysetDefaultLayerAndLooseOnesOnUi) {
    DressScene dress = LoadDressScene();
    DressItem* hat = dress.hats->Items()[0].Get();
    dress.hats->RevealItem();
    hat->AttachToSocket(*dress.hatSocket);
    // Layer 0 is the one the photo camera draws, its culling mask being 1, which is bit 0 alone. A
    // loose item on layer 5 would need bit 5, or 32, and so stays out of the picture.
    EXPECT_EQ(hat->Layer(), 0);
    hat->RemoveFromSocket();
    EXPECT_EQ(hat->Layer(), 5);
}

TEST(DressItems, ASecondFingerOnAHeldItemIsIgnored) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats);
    Finger(Engine::PointerEvent::Kind::Down, {-2, 1}, 1);
    Frame();
    // Kept to compare by identity: the second finger must neither replace this touch nor, when
    // lifted, end it.
    auto held = hat->GetTouch();
    ASSERT_TRUE(held);
    Finger(Engine::PointerEvent::Kind::Down, {-2, 1}, 2);
    Frame();
    EXPECT_EQ(hat->GetTouch(), held);
    Finger(Engine::PointerEvent::Kind::Up, {-2, 1}, 2);
    Frame();
    EXPECT_TRUE(hat->IsGrabbed());
}
