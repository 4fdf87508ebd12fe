// The dance's toys: grabbing, shaking, falling onto the floor line, sliding off and the squishing body; their
// instruments and stashes.
#include <gtest/gtest.h>

#include "dance_fixture.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "pudlet/activities/dance/dance_bubble_emitter.h"
#include "pudlet/activities/dance/dance_item_content.h"
#include "pudlet/activities/dance/dance_item_instrument.h"
#include "pudlet/activities/dance/dance_item_stash.h"

using namespace Engine;
using namespace Pudlet::Dance;
using DanceTesting::Pointer;
using FoundationTesting::Frame;
using FoundationTesting::Frames;

namespace {

// A toy standing at (0, -1), without an instrument, so that its triggers only count.
DanceItem& LoadToy(DanceTesting::DanceScene& dance) {
    dance = DanceTesting::LoadDanceScene(DanceTesting::ItemJson("Dance/Toy", "Toy", "[0, -1, 0]", false), false);
    Frame();
    return DanceTesting::Item(dance, "Toy");
}

std::shared_ptr<Mesh> Box(float width, float height) {
    auto mesh = std::make_shared<Mesh>();
    float w = width / 2;
    float h = height / 2;
    mesh->SetVertices({{-w, -h, 0}, {w, -h, 0}, {w, h, 0}, {-w, h, 0}});
    mesh->SetIndices(std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    return mesh;
}

int Playing(const std::string& clip) {
    int count = 0;
    for (KavoAudio::AudioPlayer* player :
         KavoAudio::AudioManager::Instance()->GetNode().GetComponentsInChildren<KavoAudio::AudioPlayer>(true)) {
        AudioSource& source = player->Source();
        if (source.Clip() && source.Clip()->Name() == clip && source.IsPlaying())
            ++count;
    }
    return count;
}

}  // namespace

// The grab is a trigger of its own, before any movement; let go, the toy keeps its velocity.
TEST(DanceItem, GrabbingTriggersOnceBeforeAnyMovement) {
    DanceTesting::DanceScene dance;
    DanceItem& toy = LoadToy(dance);
    EXPECT_FLOAT_EQ(toy.Floor, -1);
    Pointer(PointerEvent::Kind::Down, {0.1f, -0.6f});
    Frame();
    EXPECT_TRUE(toy.IsGrabbed());
    EXPECT_EQ(toy.TriggerCount, 1);
    EXPECT_NEAR(toy.LocalGrabPoint.x, 0.1f, 1e-4f);
    EXPECT_NEAR(toy.LocalGrabPoint.y, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(glm::length(toy.Velocity), 0);
    EXPECT_GT(toy.Content()->SquishVelocity, 0);
    Frames(5);
    EXPECT_EQ(toy.TriggerCount, 1);
    Pointer(PointerEvent::Kind::Move, {0.1f, 0.4f});
    Frames(2);
    // A fifth of the finger's offset from the grab point, as it was before this frame's move.
    EXPECT_GT(toy.Velocity.y, 0.1f);
    EXPECT_NEAR(toy.Velocity.y, 0.2f * (0.4f - (toy.GrabPoint().y - toy.Velocity.y)), 1e-4f);
    Pointer(PointerEvent::Kind::Up, {0.1f, 0.4f});
    Frame();
    EXPECT_FALSE(toy.IsGrabbed());
    EXPECT_GT(toy.Velocity.y, 0.1f);
}

// Swept back and forth, a held toy triggers once each time it turns, not once a frame; held still it re-arms.
TEST(DanceItem, ShakingTriggersOncePerChangeOfDirection) {
    DanceTesting::DanceScene dance;
    DanceItem& toy = LoadToy(dance);
    Vector2 finger{0, -0.6f};
    Pointer(PointerEvent::Kind::Down, finger);
    Frame();
    ASSERT_EQ(toy.TriggerCount, 1);
    for (int sweep = 0; sweep < 4; ++sweep) {
        float dx = sweep % 2 == 0 ? 0.15f : -0.15f;
        for (int i = 0; i < 8; ++i) {
            finger.x += dx;
            Pointer(PointerEvent::Kind::Move, finger);
            Frame();
        }
        EXPECT_EQ(toy.TriggerCount, 2 + sweep) << sweep;
    }
    Frames(60);  // held still: armed again
    EXPECT_TRUE(toy.IsShakeReady);
    finger.x -= 0.6f;  // the same way as the last sweep
    Pointer(PointerEvent::Kind::Move, finger);
    Frames(2);
    EXPECT_EQ(toy.TriggerCount, 6);
}

// On its floor line a held toy cannot be pulled below it; lifted and let go, it falls with 0.004 a frame.
TEST(DanceItem, AHeldToyStaysAboveItsFloorAndFallsWhenLetGo) {
    DanceTesting::DanceScene dance;
    DanceItem& toy = LoadToy(dance);
    Pointer(PointerEvent::Kind::Down, {0, -0.6f});
    Frame();
    Pointer(PointerEvent::Kind::Move, {0.5f, -1.6f});
    Frames(30);
    EXPECT_FLOAT_EQ(toy.Position().y, -1);
    EXPECT_NEAR(toy.Position().x, 0.5f, 0.01f);
    Pointer(PointerEvent::Kind::Move, {0.5f, 0.4f});
    Frames(60);
    EXPECT_NEAR(toy.Position().y, 0, 0.01f);
    Pointer(PointerEvent::Kind::Up, {0.5f, 0.4f});
    Frame();
    float v = toy.Velocity.y;
    Frame();
    EXPECT_NEAR(toy.Velocity.y - v, -DanceItem::Gravity, 1e-6f);
}

// Let go at rest 1 unit above its line, a toy lands on the 22nd frame at 0.088 a frame: a trigger, and a squish
// push of 0.44 of a full one. Landings at 0.05 or slower are no trigger.
TEST(DanceItem, AHardLandingIsATrigger) {
    DanceTesting::DanceScene dance;
    DanceItem& toy = LoadToy(dance);
    toy.SetPosition({0, 0});
    int frames = 0;
    while (toy.IsAboveFloor() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 22);
    EXPECT_EQ(toy.TriggerCount, 1);
    EXPECT_FLOAT_EQ(toy.Velocity.y, 0);

    DanceItemContent& content = *toy.Content();
    content.SquishVelocity = 0;
    content.SetSquish(0);
    toy.SquishOnLand(0.088f);
    EXPECT_NEAR(content.SquishVelocity, 0.44f * 0.12f, 1e-6f);

    const std::pair<float, int> landings[] = {{0.03f, 1}, {0.05f, 1}, {0.051f, 2}, {0.3f, 3}};
    for (auto [impact, count] : landings) {
        toy.OnHitFloor(impact);
        EXPECT_EQ(toy.TriggerCount, count) << impact;
    }
}

// On the floor a toy loses a fifth of its sideways speed a frame. Out of view it is pushed outward 0.008 a frame,
// which against the friction settles at 0.04, until it is wholly out of sight; then its stash shows its next toy.
TEST(DanceItem, ASlidingToyStopsInViewAndIsDiscardedOutOfView) {
    std::string items = DanceTesting::ItemJson("Dance/Stash/A", "A", "[0, 0, 0]", false) + "," +
                        DanceTesting::ItemJson("Dance/Stash/B", "B", "[0, 0, 0]", false);
    DanceTesting::DanceScene dance =
        DanceTesting::LoadDanceScene(DanceTesting::ItemJson("Dance/Loose", "Loose", "[0, -1, 0]", false) + "," +
                                         DanceTesting::StashJson("Stash", "[0, -1, 0]", items),
                                     false);
    Frame();
    DanceItemStash& stash = *dance.root->Find("Stash")->GetComponent<DanceItemStash>();
    stash.RevealItemAt(0);
    DanceItem& loose = DanceTesting::Item(dance, "Loose");  // no stash takes it away
    DanceItem& a = DanceTesting::Item(dance, "Stash/A");
    DanceItem& b = DanceTesting::Item(dance, "Stash/B");
    Frame();
    loose.Velocity = {0.1f, 0};
    Frame();
    EXPECT_NEAR(loose.Velocity.x, 0.08f, 1e-6f);
    Frames(120);
    EXPECT_LT(loose.Velocity.x, 1e-4f);
    loose.SetPosition({3.7f, -1});  // beyond the right edge (3.55)
    Frames(60);
    EXPECT_NEAR(loose.Velocity.x, 0.04f, 1e-4f);

    a.SetPosition({3.7f, -1});  // still partly in view
    Frame();
    ASSERT_TRUE(a.GetNode().ActiveInHierarchy());
    Frames(30);
    EXPECT_FALSE(a.GetNode().ActiveInHierarchy());
    EXPECT_TRUE(b.GetNode().ActiveInHierarchy());
    EXPECT_EQ(stash.CurrentIndex, 1);
    EXPECT_FLOAT_EQ(a.Position().x, 0);
    EXPECT_EQ(glm::length(a.Velocity), 0);
}

// The body squashes wide and stretches tall at constant area about its bottom, and ignores pushes while it
// still wobbles hard.
TEST(DanceItemContent, SquishesAboutItsBottomAtConstantArea) {
    DanceTesting::DanceScene dance;
    DanceItem& toy = LoadToy(dance);
    DanceItemContent& content = *toy.Content();
    content.GetNode().SetLocalPosition({0, 0.6f, 0});  // a body 0.8 tall drawn about its middle
    content.GetNode().GetComponent<MeshRenderer>()->SetMesh(Box(0.6f, 0.8f));
    content.LocalBottomAnchor = content.LocalBottom();
    EXPECT_NEAR(content.LocalBottomAnchor.y, 0.2f, 1e-5f);
    content.SetSquish(0.3f);
    Vector3 scale = content.GetNode().LocalScale();
    EXPECT_NEAR(scale.x * scale.y, 1, 1e-5f);
    EXPECT_NEAR(content.Squish(), 0.3f, 1e-5f);
    EXPECT_GT(content.Bottom().y, -0.8f + 0.1f);  // squashed about its middle, the bottom rose
    content.ApplyBottomAnchor();
    EXPECT_NEAR(content.Bottom().y, -0.8f, 1e-5f);
    EXPECT_NEAR(content.Bounds().Size().x, 0.6f / 0.7f, 1e-4f);
    content.SetSquish(2);  // never flatter than a hundredth of its height
    EXPECT_FLOAT_EQ(content.GetNode().LocalScale().y, 0.01f);

    content.SetSquish(0);
    content.SquishVelocity = 0.0566f;  // energy 0.0016018
    content.AddSquishForce(1);
    EXPECT_FLOAT_EQ(content.SquishVelocity, 0.0566f);
    content.SquishVelocity = 0.05f;
    content.AddSquishForce(3);  // clamped to a full push
    EXPECT_FLOAT_EQ(content.SquishVelocity, 0.05f + 0.12f);

    content.SquishVelocity = 0.1f;  // let go, it wobbles and settles back at 0
    for (int i = 0; i < 300; ++i) {
        Frame();
        EXPECT_NEAR(content.Bottom().y, -0.8f, 1e-4f);
    }
    EXPECT_NEAR(content.Squish(), 0, 1e-3f);
}

// Cycle walks the frames and wraps; Random never plays one frame twice running; a one-frame score stays on its
// frame in either mode; no score plays nothing.
TEST(DanceItemInstrument, WalksItsScoreInOrderOrAtRandom) {
    Node& node = Node::Create("Instrument");
    DanceItemInstrument& instrument = node.AddComponent<DanceItemInstrument>();
    EXPECT_EQ(instrument.Step(), 0);
    instrument.Score = DanceTesting::Score({{nullptr}, {nullptr}, {nullptr}});
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
        frames.push_back(instrument.CurrentFrame);
        EXPECT_EQ(instrument.Step(), 1);
    }
    EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 0}));
    instrument.Mode = PlaybackMode::Random;
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        int before = instrument.CurrentFrame;
        instrument.Step();
        EXPECT_NE(instrument.CurrentFrame, before);
        ++seen[static_cast<size_t>(instrument.CurrentFrame)];
    }
    for (int count : seen)
        EXPECT_GT(count, 50);
    instrument.Score = DanceTesting::Score({{nullptr}});
    instrument.CurrentFrame = 0;
    for (PlaybackMode mode : {PlaybackMode::Random, PlaybackMode::Cycle}) {
        instrument.Mode = mode;
        EXPECT_EQ(instrument.RandomFrame(), 0);
        EXPECT_EQ(instrument.Step(), 1);
        EXPECT_EQ(instrument.CurrentFrame, 0);
    }
    instrument.Rest();
    EXPECT_EQ(instrument.CurrentFrame, 0);
}

// Every cue of the frame sounds at its own volume; a cue without a clip sounds nothing but is still a note.
TEST(DanceItemInstrument, PlaysEveryCueOfTheFrameAndCountsCuesWithoutClips) {
    DanceTesting::DanceScene dance = DanceTesting::LoadDanceScene("", false);
    ASSERT_NE(dance.scene, nullptr);
    Frame();
    auto score = DanceTesting::Score({{DanceTesting::Clip("C5"), nullptr, DanceTesting::Clip("E5")}, {}});
    EXPECT_EQ(DanceItemInstrument::PlayScoreAt(*score, 0), 3);
    EXPECT_EQ(Playing("C5"), 1);
    EXPECT_EQ(Playing("E5"), 1);
    for (KavoAudio::AudioPlayer* player :
         KavoAudio::AudioManager::Instance()->GetNode().GetComponentsInChildren<KavoAudio::AudioPlayer>(true)) {
        if (player->Source().IsPlaying()) {
            EXPECT_FLOAT_EQ(player->Source().Volume(), 0.5f);
        }
    }
    EXPECT_EQ(DanceItemInstrument::PlayScoreAt(*score, 1), 0);
}

// Stashing switches a toy off at the stash's place, at rest, keeping its depth; the next toy is the next one.
TEST(DanceItemStash, ShowsOneToyAtATimeInOrder) {
    std::string items = DanceTesting::ItemJson("Dance/Stash/A", "A", "[1, -1, 0.3]", false) + "," +
                        DanceTesting::ItemJson("Dance/Stash/B", "B", "[-1, -1.2, 0.2]", false) + "," +
                        DanceTesting::ItemJson("Dance/Stash/C", "C", "[0, -1, 0]", false);
    DanceTesting::DanceScene dance =
        DanceTesting::LoadDanceScene(DanceTesting::StashJson("Stash", "[2, 0, 0]", items), false);
    Frame();
    DanceItemStash& stash = *dance.root->Find("Stash")->GetComponent<DanceItemStash>();
    ASSERT_EQ(stash.Items().size(), 3u);
    for (DanceItem* item : stash.Items()) {
        EXPECT_FALSE(item->GetNode().ActiveInHierarchy());
        EXPECT_EQ(item->Position(), Vector2(2, 0));
    }
    DanceItem& b = DanceTesting::Item(dance, "Stash/B");
    EXPECT_FLOAT_EQ(b.GetNode().Position().z, 0.2f);
    EXPECT_FLOAT_EQ(b.Floor, -1.2f);  // where the scene put it, not where the stash moved it
    stash.RevealItemAt(0);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        stash.CurrentItem()->TriggerCount = 5;
        stash.CurrentItem()->Velocity = {0.1f, 0.1f};
        stash.RevealNextItem();
        shown.push_back(stash.CurrentIndex);
        EXPECT_EQ(stash.CurrentItem()->TriggerCount, 0);
        int active = 0;
        for (DanceItem* item : stash.Items())
            active += item->GetNode().ActiveInHierarchy() ? 1 : 0;
        EXPECT_EQ(active, 1);
    }
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 0, 1}));
    for (int i = 0; i < 20; ++i) {
        stash.RevealRandomItem();
        EXPECT_TRUE(stash.CurrentItem()->GetNode().ActiveInHierarchy());
    }
}

// Bubbles leave within 0.1 of the emitter's point, along its up axis.
TEST(DanceBubbleEmitter, ScattersAroundItsPointAndPointsUpItsAxis) {
    Node& node = Node::Create("Emitter");
    node.SetPosition({1, 2, 3});
    node.SetLocalEulerAngles({0, 0, 90});
    DanceBubbleEmitter& emitter = node.AddComponent<DanceBubbleEmitter>();
    EXPECT_NEAR(emitter.Direction().x, -1, 1e-5f);
    EXPECT_NEAR(emitter.Direction().y, 0, 1e-5f);
    for (int i = 0; i < 50; ++i)
        EXPECT_NEAR(glm::length(emitter.Position() - Vector2(1, 2)), 0.1f, 1e-5f);
}
