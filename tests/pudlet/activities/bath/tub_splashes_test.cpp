// The tub's drops and bubbles: how many an item throws, the speed below which it throws no drops, the wobble that
// keeps a drop's area, a bubble's shortened life, and the hose's splash that grows and shrinks away.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "bath_fixture.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "pudlet/activities/bath/hose_splash_particle.h"
#include "pudlet/activities/bath/particle_pools.h"
#include "pudlet/activities/bath/tub_bubble.h"

using namespace Engine;
using namespace Pudlet::Bath;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

namespace {

/// Elements of a pool that are out in play: beside the pool, under its parent.
template <class T>
int Live(Node& poolNode) {
    // The pool node is among the children walked here but carries no T, and returned elements hang
    // under it out of reach of this loop.
    int live = 0;
    Node& parent = *poolNode.Parent();
    for (size_t i = 0; i < parent.ChildCount(); ++i)
        live += parent.Child(i).GetComponent<T>() && parent.Child(i).ActiveInHierarchy() ? 1 : 0;
    return live;
}

}  // namespace

TEST(TubSplashes, AWideItemThrowsOneElementASpacingAndSlowOnesOnlyBubble) {
    BathTesting::BathScene bath = BathTesting::LoadBathScene();
    Frame();
    Node& bubbles = *bath.root->Find("Tub/Bubbles/Pool");
    Node& drops = *bath.root->Find("Tub/Splashes/Pool");
    BathToy& toy = *bath.stash->CurrentToy();  // 0.6 wide: two of each
    toy.Velocity = {0, -0.04f};                // below the splash threshold of 0.05
    // The controller is called directly and no frame passes in this test, so thrown elements stay
    // out and the counts below add up from one call to the next.
    bath.tub->OnItemEnter(toy);
    EXPECT_EQ(Live<TubBubble>(bubbles), 2);
    EXPECT_EQ(Live<TubSplashParticle>(drops), 0);
    toy.Velocity = {0, -0.2f};
    // Leaving the water throws as entering does, and at 0.2 the toy is now faster than the
    // threshold, so two drops join the bubbles.
    bath.tub->OnItemExit(toy);
    EXPECT_EQ(Live<TubBubble>(bubbles), 4);
    EXPECT_EQ(Live<TubSplashParticle>(drops), 2);

    // The sponge is 1.0 wide: four of each, thrown upward whichever way it crossed.
    bath.sponge->Velocity = {0, -0.3f};
    bath.tub->OnItemEnter(*bath.sponge);
    // The toy's two drops are still out, so the sponge's four bring the count to 6.
    EXPECT_EQ(Live<TubSplashParticle>(drops), 6);
    Node& thrown = *drops.Parent();
    // Goes through all six drops, from the toy on its way out and the sponge on its way in. Both
    // items were moving down, so each upward speed shows the direction being turned round.
    for (size_t i = 0; i < thrown.ChildCount(); ++i) {
        if (auto* drop = thrown.Child(i).GetComponent<TubSplashParticle>()) {
            EXPECT_GT(drop->Velocity.y, 0.0f);
        }
    }
}

TEST(TubSplashes, ASteepSplashLeansOutwardWithItsDistanceFromTheMiddle) {
    BathTesting::BathScene bath = BathTesting::LoadBathScene();
    Frame();
    TubSplashController& splashes = *bath.root->Find("Tub/Splashes")->GetComponent<TubSplashController>();
    splashes.Spread = 30;
    // Without a random part in the strength, each drop's direction depends on its offset alone and
    // can be checked exactly.
    splashes.StrengthDeviation = 0;
    bath.sponge->Velocity = {0, -0.5f};  // straight down, limited to a length of 1
    bath.tub->OnItemEnter(*bath.sponge);
    Node& thrown = splashes.GetNode();
    int seen = 0;
    for (size_t i = 0; i < thrown.ChildCount(); ++i) {
        auto* drop = thrown.Child(i).GetComponent<TubSplashParticle>();
        // The pool hangs under the same node and has no particle component, so it is passed over.
        if (!drop)
            continue;
        // The offset is taken from the middle of the sponge's bottom, and positions are still
        // those of the throw because no frame has run.
        float offset = drop->Position().x - bath.sponge->Bottom().x;
        // Measures the angle from straight up, positive toward the left. A drop 0.25 to the right
        // should lean by -7.5 degrees, which gives it a positive x speed.
        float lean = std::atan2(-drop->Velocity.x, drop->Velocity.y) * Math::RAD_TO_DEG;
        EXPECT_NEAR(lean, -30 * offset, 1e-3f);       // turned by -Spread x offset degrees
        EXPECT_EQ(drop->Velocity.x > 0, offset > 0);  // outward
        ++seen;
    }
    // Guards against the loop finding no drops at all, in which case none of its checks would have
    // run.
    EXPECT_EQ(seen, 4);
}

TEST(TubSplashParticle, AWobblingDropKeepsItsAreaAndNoWobbleKeepsItSquare) {
    Node& root = LoadScene(R"({"nodes": [{"name": "Drops", "children": [
        {"name": "Still", "components": [{"type": "Pudlet.Bath.TubSplashParticle", "fields": {"Scale": 0.2, "SquishAmount": 0}}]},
        {"name": "Wobbly", "components": [{"type": "Pudlet.Bath.TubSplashParticle", "fields": {"Scale": 0.2, "SquishAmount": 0.3}}]}]}]})",
                           "Drops");
    auto& still = *root.Find("Still")->GetComponent<TubSplashParticle>();
    auto& wobbly = *root.Find("Wobbly")->GetComponent<TubSplashParticle>();
    // No pool hands these drops out, so Init is called by hand before the first frame.
    still.Init();
    wobbly.Init();
    for (int i = 0; i < 20; ++i) {
        Frame();
        EXPECT_EQ(still.GetNode().LocalScale(), Vector3(0.2f, 0.2f, 0));
        Vector3 scale = wobbly.GetNode().LocalScale();
        // The area stays 0.2 x 0.2 = 0.04, so whatever one side gains the other gives up. Checking
        // over 20 frames catches the wobble at many of its stages.
        EXPECT_NEAR(scale.x * scale.y, 0.04f, 1e-5f);
    }
}

TEST(TubBubble, AShortenedLifeShrinksItAwayAndBackToItsPool) {
    BathTesting::BathScene bath = BathTesting::LoadBathScene();
    Frame();
    TubBubbleController& bubbles = *bath.root->Find("Tub/Bubbles")->GetComponent<TubBubbleController>();
    TubBubble* bubble = bubbles.CreateBubble({0, 0}, {0, 0});
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->BaseScale, 0.0f);  // grows in from nothing
    // The life is cut after the bubble is made, as the hose stream does for its floor bubbles, so
    // the bubble has to read LifeTime as it runs.
    bubble->LifeTime *= 0.3f;
    float life = bubble->LifeTime;
    float start = Time::Now();
    Node& pool = *bath.root->Find("Tub/Bubbles/Pool");
    float grownBy = 0;
    // Returning under the pool is the sign that the bubble is done. The limit of 5 s ends the loop
    // if it does not come back, and the check on its parent then fails.
    while (bubble->GetNode().Parent() != &pool && Time::Now() - start < 5) {
        Frame();
        // The size is recorded only within the bubble's life, so the later shrinking cannot hide
        // whether it grew.
        if (Time::Now() - start < life)
            grownBy = bubble->BaseScale;
    }
    EXPECT_GT(grownBy, 0.05f);
    EXPECT_EQ(bubble->GetNode().Parent(), &pool);
    float gone = Time::Now() - start;
    // The end of its life starts the shrinking and is not the moment of return, so the bubble is
    // gone a little later, but within a second.
    EXPECT_GT(gone, life);
    EXPECT_LT(gone, life + 1);
    EXPECT_FALSE(bubble->GetNode().ActiveInHierarchy());  // inert at once under the inactive pool
}

TEST(HoseSplashParticle, GrowsToItsSizeShrinksToNothingAndGoes) {
    Node& root = LoadScene(R"({"nodes": [{"name": "Hose", "children": [
        {"name": "Pool", "components": [{"type": "Pudlet.Bath.HoseSplashParticlePool"}], "children": [
            {"name": "Splash", "components": [{"type": "Pudlet.Bath.HoseSplashParticle", "fields": {"Scale": 0.5}}]}]}]}]})",
                           "Hose");
    auto& pool = *root.Find("Pool")->GetComponent<HoseSplashParticlePool>();
    // Elements at rest under an inactive pool are inactive too. Depool moves the splash out from
    // under it, which is why the splash is active below.
    pool.GetNode().SetActive(false);
    HoseSplashParticle* splash = pool.Depool();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->GetNode().ActiveInHierarchy());
    float largest = 0;
    int frames = 0;
    // The limit of 200 frames keeps the loop finite; a splash still out by then fails the parent
    // check.
    while (splash->GetNode().Parent() != &pool.GetNode() && frames < 200) {
        Frame();
        largest = std::max(largest, splash->BaseScale);
        ++frames;
    }
    EXPECT_EQ(splash->GetNode().Parent(), &pool.GetNode());
    // The largest size seen at the end of a frame comes near the Scale of 0.5 but stays below it.
    EXPECT_GT(largest, 0.4f);
    EXPECT_LT(largest, 0.5f);
    // The last size is small, so the splash had shrunk before it went back and was not cut off at
    // full size.
    EXPECT_LT(splash->BaseScale, 0.1f);
}
