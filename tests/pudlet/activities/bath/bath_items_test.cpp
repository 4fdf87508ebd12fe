// The bath's items and water: the surface line, falling in and bobbing out, sinking off screen and being thrown
// away, bubbles while dragged, one finger at a time, and the toy stash.
#include <gtest/gtest.h>

#include <memory>

#include "bath_fixture.h"
#include "foundation/touch/touch.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_item_observer.h"
#include "pudlet/activities/bath/particle_pools.h"

using namespace Engine;
using namespace Pudlet::Bath;
using FoundationTesting::Frame;
using FoundationTesting::Frames;
using FoundationTesting::LoadScene;

namespace {

/// Counts what the items report.
class Recorder final : public Component, public IBathItemObserver {
public:
    static void Describe(Schema<Recorder>&) {}

    int Grabs = 0, Drags = 0, Releases = 0, Enters = 0, Exits = 0, Discards = 0;

    void OnGrabItem(BathItem&) override { ++Grabs; }
    void OnDragItem(BathItem&) override { ++Drags; }
    void OnReleaseItem(BathItem&) override { ++Releases; }
    void OnItemEnterTub(BathItem&, Tub&) override { ++Enters; }
    void OnItemExitTub(BathItem&, Tub&) override { ++Exits; }
    void OnDiscardItem(BathItem&) override { ++Discards; }
};

struct Pond {
    Recorder* recorder = nullptr;
    BathItem* item = nullptr;
    TubBubblePool* bubbles = nullptr;
};

/// A camera over y -2 .. 2, the fixture's level tub and one toy 0.6 square at the given place.
Pond LoadPond(const std::string& position, const std::string& fields = R"({"Gravity": 0.01, "Buoyancy": 0.05})") {
    Device::SetScreenSize(Vector2Int(800, 600));
    Node& root =
        LoadScene(R"({"nodes": [{"name": "Bath", "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            )" + BathTesting::TubJson() +
                      "," + BathTesting::ItemJson("Toy", "Pudlet.Bath.BathToy", position, 0.6f, 0.6f, fields) + "]}]}",
                  "Bath");
    Pond pond;
    pond.recorder = &root.AddComponent<Recorder>();
    pond.item = root.Find("Toy")->GetComponent<BathItem>();
    pond.bubbles = root.Find("Tub/Bubbles/Pool")->GetComponent<TubBubblePool>();
    return pond;
}

}  // namespace

ENGINE_REGISTER(Recorder, "BathTesting.Recorder");

TEST(Tub, TheWaterLineJoinsItsMarkersAndIsLevelBeyondTheEnds) {
    Node& root = LoadScene(R"({"nodes": [{"name": "Tub", "components": [{"type": "Pudlet.Bath.Tub"}], "children": [
        {"name": "A", "position": [-1, 0, 0], "components": [{"type": "Pudlet.Bath.TubFoamSurfaceMarker"}]},
        {"name": "B", "position": [1, 1, 0], "components": [{"type": "Pudlet.Bath.TubFoamSurfaceMarker"}]},
        {"name": "C", "position": [3, 0, 0], "components": [{"type": "Pudlet.Bath.TubFoamSurfaceMarker"}]}]}]})",
                           "Tub");
    Tub& tub = *root.GetComponent<Tub>();
    struct Case {
        float x, y;
    };
    for (Case test : {Case{-5, 0}, Case{-1, 0}, Case{0, 0.5f}, Case{1, 1}, Case{2.5f, 0.25f}, Case{9, 0}})
        EXPECT_FLOAT_EQ(tub.SurfaceAt(test.x), test.y) << "at x " << test.x;
    EXPECT_TRUE(tub.IsBelowSurface({0, 0.4f}));
    EXPECT_FALSE(tub.IsBelowSurface({0, 0.6f}));
    // The markers are read afresh, so a marker that moves moves the surface.
    root.Find("B")->SetPosition({1, 2, 0});
    EXPECT_FLOAT_EQ(tub.SurfaceAt(1), 2);
}

TEST(BathItem, ADroppedItemEntersOnceThenBobsAndSplashesEachCrossing) {
    Pond pond = LoadPond("[0, 1, 0]");
    int entersAt = -1;
    for (int frame = 0; frame < 240; ++frame) {
        Frame();
        if (entersAt < 0 && pond.recorder->Enters == 1)
            entersAt = frame;
    }
    EXPECT_GE(entersAt, 0);
    // It came to float where its buoyancy holds its weight, 0.2 deep (gravity 0.01 a frame against 0.05 a frame per
    // unit of depth); every crossing after the first entry went out and back in.
    EXPECT_GE(pond.recorder->Enters, 1);
    EXPECT_EQ(pond.recorder->Exits, pond.recorder->Enters - 1);
    EXPECT_NEAR(pond.item->Bottom().y, -0.2f, 0.03f);
    EXPECT_EQ(pond.recorder->Discards, 0);
    // Each crossing made two bubbles, the item being 0.6 wide with a spacing of 0.3.
    EXPECT_GE(pond.bubbles->Count(), 2);
}

TEST(BathItem, OffTheSideItSinksAndOnlyWhollyBelowTheScreenIsItThrownAway) {
    // Under the water beyond the camera's width there is resistance but no buoyancy.
    Pond away = LoadPond("[2.9, -0.5, 0]");
    for (int i = 0; i < 300 && away.recorder->Discards == 0; ++i)
        Frame();
    EXPECT_GT(away.recorder->Discards, 0);
    EXPECT_LT(away.item->Bounds().Max().y, -2.0f);

    // Wholly below the screen but within its width it is not thrown away.
    Pond below = LoadPond("[0, -3, 0]", R"({"Gravity": 0.01, "Buoyancy": 0})");
    Frames(30);
    EXPECT_EQ(below.recorder->Discards, 0);
}

TEST(BathItem, ResistanceOfOneOrMoreLeavesOnlyTheBuoyancyOfThatFrame) {
    Pond pond = LoadPond("[0, -0.5, 0]", R"({"Gravity": 0, "Buoyancy": 0.1, "Resistance": 1.5})");
    pond.item->Velocity = {0.3f, -0.3f};
    float depth = 0 - pond.item->Bottom().y;
    float before = pond.item->Position().y;
    Frame();
    EXPECT_FLOAT_EQ(pond.item->Position().x, 0.0f);
    EXPECT_NEAR(pond.item->Position().y - before, depth * 0.1f, 1e-5f);
}

TEST(BathItem, OneFingerHoldsItAndOnlyThatFingerLetsGo) {
    Pond pond = LoadPond("[0, 1, 0]");
    auto first = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    auto second = std::make_shared<KavoTouch::Touch>(2, 0.0f);
    pond.item->Grab(first);
    pond.item->Grab(second);
    EXPECT_EQ(pond.item->GetTouch(), first);
    EXPECT_EQ(pond.recorder->Grabs, 1);
    pond.item->Release(second);
    EXPECT_TRUE(pond.item->IsGrabbed());
    EXPECT_EQ(pond.recorder->Releases, 0);
    Frame();
    EXPECT_EQ(pond.recorder->Drags, 1);
    pond.item->Release(first);
    EXPECT_FALSE(pond.item->IsGrabbed());
    EXPECT_EQ(pond.recorder->Releases, 1);
}

TEST(BathItem, AHeldItemMakesABubbleEachTimeItHasMovedFartherThanTheSpacing) {
    Pond pond = LoadPond("[0, 1, 0]", R"({"IsBubbleEnabled": true, "BubbleSpacing": 0.25, "BubbleScale": 0.5})");
    auto finger = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    pond.item->Grab(finger);
    pond.item->Velocity = Vector2(0.0f);
    pond.item->UpdateCreateBubbles();  // standing still
    EXPECT_EQ(pond.bubbles->GetNode().ChildCount(), 1u);
    pond.item->Velocity = {0.1f, 0};
    int made = 0;
    for (int i = 0; i < 6; ++i) {
        pond.item->UpdateCreateBubbles();
        made += pond.item->DistanceMovedSinceBubble == 0 ? 1 : 0;
    }
    EXPECT_EQ(made, 2);  // after 0.3 and after 0.6 units
}

TEST(BathToyStash, ShowsOneToyAndRevealsTheNextInTurn) {
    BathTesting::BathScene bath = BathTesting::LoadBathScene();
    Frame();
    auto shown = [&bath] {
        int count = 0;
        for (const auto& toy : bath.stash->Toys())
            count += toy->GetNode().ActiveSelf() ? 1 : 0;
        return count;
    };
    ASSERT_EQ(bath.stash->Toys().size(), 2u);
    EXPECT_EQ(shown(), 1);
    int first = bath.stash->CurrentIndex;
    BathToy* current = bath.stash->CurrentToy();
    ASSERT_TRUE(current->GetNode().ActiveSelf());
    current->SetPosition({-5, -5});
    current->Velocity = {1, 1};
    bath.stash->RevealNextToy();
    EXPECT_EQ(bath.stash->CurrentIndex, (first + 1) % 2);
    EXPECT_EQ(shown(), 1);
    EXPECT_FALSE(current->GetNode().ActiveSelf());
    EXPECT_EQ(current->Position(), Vector2(2, -1));  // back at the stash, at rest
    EXPECT_EQ(current->Velocity, Vector2(0.0f));
    bath.stash->RevealNextToy();
    EXPECT_EQ(bath.stash->CurrentIndex, first);
}
