// The hose: the anchor's spring and its slide under the held nozzle, the stream's rhythm, bubbles at the floor
// line, and the spray that runs on a little after the nozzle is let go.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "foundation/touch/touch.h"
#include "hose_fixture.h"
#include "platform/core/time.h"
#include "pudlet/activities/bath/hose_stream_particle.h"
#include "pudlet/activities/bath/tub_bubble.h"

using namespace Engine;
using namespace Pudlet::Bath;
using BathTesting::LiveBeside;
using FoundationTesting::Frame;

namespace {

// The component pointers are borrowed from the scene's nodes and stay null until LoadHose fills
// them.
struct Hose {
    BathTesting::BathScene bath;
    HoseAnchor* anchor = nullptr;
    HoseNozzle* nozzle = nullptr;
    HoseStreamController* stream = nullptr;
    HoseSprayController* spray = nullptr;
};

Hose LoadHose() {
    Hose hose;
    hose.bath = BathTesting::LoadBathScene(BathTesting::HoseJson());
    Node& root = *hose.bath.root;
    hose.anchor = root.Find("Hose/Anchor")->GetComponent<HoseAnchor>();
    hose.nozzle = root.Find("Hose/Nozzle")->GetComponent<HoseNozzle>();
    hose.stream = root.Find("Hose/Stream")->GetComponent<HoseStreamController>();
    hose.spray = root.Find("Hose/Spray")->GetComponent<HoseSprayController>();
    // One frame passes before a test touches the hose, so each test begins after the components
    // have had their first update.
    Frame();
    return hose;
}

}  // namespace

TEST(HoseAnchor, AFreeNozzleWithinTheHosesLengthIsOnlyDampedAndFalls) {
    Hose hose = LoadHose();
    hose.nozzle->SetPosition({2, 0.9f});  // 0.6 from the anchor
    hose.nozzle->Velocity = {0.1f, 0};
    // At 0.6 the hose of length 1 is slack, so the only change is damping: 0.1 x (1 - 0.1) = 0.09.
    // The vertical speed stays 0, as gravity is not among the forces applied here.
    hose.anchor->ApplyForces(*hose.nozzle);
    EXPECT_FLOAT_EQ(hose.nozzle->Velocity.x, 0.09f);
    EXPECT_FLOAT_EQ(hose.nozzle->Velocity.y, 0);
    // Stretched 0.5 beyond its length, the hose pulls it back toward the anchor.
    hose.nozzle->SetPosition({2, 0});
    hose.nozzle->Velocity = Vector2(0.0f);
    hose.anchor->ApplyForces(*hose.nozzle);
    // The nozzle is 1.5 below the anchor, a stretch of 0.5. The pull is 0.5 x 0.05 = 0.025 upward,
    // and damping then acts on that new speed too, giving 0.0225.
    EXPECT_NEAR(hose.nozzle->Velocity.y, 0.5f * 0.05f * 0.9f, 1e-6f);
}

TEST(HoseAnchor, TheHeldNozzleDrawsTheAnchorSidewaysOnlyAsFarAsTheScreensEdge) {
    Hose hose = LoadHose();
    hose.nozzle->SetPosition({9, 0});
    hose.anchor->Track(*hose.nozzle);
    // The nozzle's x of 9 is held to the right edge, 800 / 600 x 2, or about 2.67. The height
    // stays the anchor's own 1.5 although the nozzle is at 0.
    EXPECT_NEAR(hose.anchor->TargetPosition.x, 800.0f / 600.0f * 2, 1e-4f);
    EXPECT_FLOAT_EQ(hose.anchor->TargetPosition.y, 1.5f);
    hose.nozzle->SetPosition({-1, 0});
    hose.anchor->Track(*hose.nozzle);
    EXPECT_FLOAT_EQ(hose.anchor->TargetPosition.x, -1);
    // The start is read after both calls to Track, so the check measures the step of the coming
    // frame alone. From x 2, a fifth of the way to -1 would be 1.4.
    float x = hose.anchor->Position().x;
    Frame();  // it eases a fifth of the way each frame
    EXPECT_NEAR(hose.anchor->Position().x, x + 0.2f * (-1 - x), 1e-5f);
}

TEST(HoseStreamController, AHeldNozzlePoursADropEveryFewFrames) {
    Hose hose = LoadHose();
    Node& pool = *hose.bath.root->Find("Hose/Stream/Pool");
    auto finger = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    // Frame 9 is a multiple of 3 and would bring a drop if the nozzle were held, so this call does
    // test the free nozzle.
    hose.stream->UpdateStream(9);  // free: nothing
    hose.nozzle->Grab(finger);
    std::vector<int> made;
    for (int frame = 10; frame <= 20; ++frame) {
        // The frame number is passed in and no real frame runs, so no drop falls or returns to its
        // pool during the loop and a larger count means a new drop.
        int before = LiveBeside<HoseStreamParticle>(pool);
        hose.stream->UpdateStream(frame);
        if (LiveBeside<HoseStreamParticle>(pool) > before)
            made.push_back(frame);
    }
    // With 3 frames between particles, drops come on the frame numbers divisible by 3 and not 3
    // frames after the grab at 10.
    EXPECT_EQ(made, (std::vector<int>{12, 15, 18}));
    HoseStreamParticle& drop = *hose.bath.root->Find("Hose/Stream")->GetComponentInChildren<HoseStreamParticle>();
    // The drop has not moved since it was made, so it still sits at the nozzle's bottom with its
    // StartSpeed of 0.05.
    EXPECT_EQ(drop.Position(), hose.nozzle->Bottom());
    EXPECT_EQ(drop.Velocity, Vector2(0, -0.05f));  // straight down
    EXPECT_TRUE(drop.IsDepooled);
}

TEST(HoseStreamController, FloorBubblesWaitTheirTimeEvenWhenTheDrawIsLost) {
    Hose hose = LoadHose();
    Node& bubbles = *hose.bath.root->Find("Tub/Bubbles/Pool");
    Node& pool = *hose.bath.root->Find("Hose/Stream/Pool");
    hose.nozzle->Grab(std::make_shared<KavoTouch::Touch>(1, 0.0f));
    HoseStreamParticle& drop = *hose.stream->CreateStreamParticle();
    drop.Velocity = {0.01f, -0.2f};
    // Finds a bubble by comparing nodes with an earlier snapshot, because a count could tell that
    // one was made but not which. It gives null when no new bubble is there.
    auto newest = [&bubbles](const std::vector<Node*>& before) -> TubBubble* {
        for (size_t i = 0; i < bubbles.Parent()->ChildCount(); ++i) {
            Node* node = &bubbles.Parent()->Child(i);
            if (std::find(before.begin(), before.end(), node) == before.end() && node->GetComponent<TubBubble>())
                return node->GetComponent<TubBubble>();
        }
        return nullptr;
    };
    // The snapshot takes in all children beside the pool, and the pool node too, since newest
    // walks the same list.
    auto present = [&bubbles] {
        std::vector<Node*> nodes;
        for (size_t i = 0; i < bubbles.Parent()->ChildCount(); ++i)
            nodes.push_back(&bubbles.Parent()->Child(i));
        return nodes;
    };
    // Setting the stamp 1 s back puts it beyond the wait of 0.5 s, so the next floor hit is free
    // to make a bubble.
    hose.stream->BubbleTimestamp = Time::Now() - 1;
    std::vector<Node*> before = present();
    hose.stream->OnParticleFloor(drop);
    TubBubble* bubble = newest(before);
    ASSERT_NE(bubble, nullptr);
    EXPECT_FLOAT_EQ(bubble->GetNode().Position().z, pool.Position().z - 0.01f);  // in front of the drops
    // The drop's sideways speed is kept and its fall turned round, from (0.01, -0.2) to (0.01,
    // 0.2).
    EXPECT_EQ(bubble->Velocity, Vector2(0.01f, 0.2f));                           // thrown back up
    EXPECT_FLOAT_EQ(bubble->LifeTime, 0.3f);                                     // 0.3 of its drawn lifetime of 1 s
    before = present();
    // No frame has passed, so the clock stands still and none of the 0.5 s wait has gone by.
    hose.stream->OnParticleFloor(drop);  // too soon
    EXPECT_EQ(newest(before), nullptr);

    // A lost draw starts the wait again all the same.
    hose.stream->BubbleProbability = 0;
    hose.stream->BubbleTimestamp = Time::Now() - 1;
    hose.stream->OnParticleFloor(drop);
    // The stamp moves to the present although the draw failed, so a lost draw costs the full wait
    // and is not tried again with the next drop.
    EXPECT_FLOAT_EQ(hose.stream->BubbleTimestamp, Time::Now());
    // With the draw certain again, the missing bubble below can come only from the wait that the
    // lost draw began.
    hose.stream->BubbleProbability = 1;
    before = present();
    hose.stream->OnParticleFloor(drop);
    EXPECT_EQ(newest(before), nullptr);
}

TEST(HoseStreamParticle, ADropEndsOnceWhetherAtTheFloorOrOnTheHead) {
    Hose hose = LoadHose();
    Node& pool = *hose.bath.root->Find("Hose/Stream/Pool");
    hose.nozzle->Grab(std::make_shared<KavoTouch::Touch>(1, 0.0f));
    HoseStreamParticle& drop = *hose.stream->CreateStreamParticle();
    int floors = 0;
    // Replacing the action also takes the stream's own floor handling out of play, so the test
    // counts the calls and nothing else answers them.
    drop.FloorAction = [&floors](HoseStreamParticle&) { ++floors; };
    // Without a collider to test against, the drop can end only at the floor.
    drop.Collider = nullptr;
    drop.SetPosition({2, -0.99f});
    // Velocity is a distance per frame, so one step takes the drop from -0.99 to about -1.09, past
    // its Floor of -1.
    drop.Velocity = {0, -0.1f};
    Frame();
    EXPECT_EQ(floors, 1);
    EXPECT_EQ(drop.GetNode().Parent(), &pool);
    drop.Repool();  // a second return changes nothing
    EXPECT_EQ(drop.GetNode().Parent(), &pool);
    EXPECT_EQ(static_cast<int>(pool.ChildCount()), 1 + hose.stream->ParticlePool()->Count() - 0);
}

TEST(HoseSprayController, AfterReleaseTheSprayRunsOnWhileTheTriggerSinks) {
    Hose hose = LoadHose();
    Node& pool = *hose.bath.root->Find("Hose/Spray/Pool");
    // The nozzle is not held, so the trigger sinks from its full value with each update.
    hose.spray->TriggerValue = 1;
    int sprayed = 0;
    for (int i = 0; i < 12; ++i) {
        int before = LiveBeside<HoseSprayParticle>(pool);
        // The value sinks before the spray reads it, so the first pass already works with 0.9.
        // Pass 5 has 0.531 and still sprays, while pass 6 has 0.478, below the threshold of 0.5.
        hose.spray->UpdateTriggerValue();
        hose.spray->Spray(i);
        // Counts the passes that added to the spray, not the droplets, so a pass that throws
        // several still counts once.
        sprayed += LiveBeside<HoseSprayParticle>(pool) > before ? 1 : 0;
    }
    EXPECT_EQ(sprayed, 6);  // 0.9^6 = 0.53 is the last above 0.5
}
