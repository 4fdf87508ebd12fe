// Blobs scooped, lifted, let go, eaten, splatted and lost, in the small food scene, with a finger.
#include <gtest/gtest.h>

#include "food_fixture.h"
#include "pudlet/activities/food/food_splat.h"

using namespace FoodTesting;
using Engine::PointerEvent;
using Pudlet::BabyPuppet::MoodKey;
using Pudlet::Food::BowlController;
using Pudlet::Food::FoodBlob;

namespace {

/// The scene with its bowls in and their blobs at rest, and a journal of the first bowl's first blob.
struct Scooping {
    FoodScene food;
    FoodBlob* blob = nullptr;
    // Event names in the order they fired, one entry per call, so a repeated event shows up twice.
    std::vector<std::string> events;

    explicit Scooping(int seed) {
        // The seed is set before the scene is built, so that the random choices made while it
        // starts repeat from run to run.
        Engine::Random::SetSeed(static_cast<uint32_t>(seed));
        food = StartFoodScene(3);
        // The bowls start off the screen and the blobs need time to settle, so a test must not
        // touch a blob before this wait is over.
        Frames(60 * 6);
        blob = food.Bowl(0).FoodBlobs().front().Get();
        // The bowl's bindings stay; the journal rides along with them.
        Record(blob->PickedUp, "picked");
        Record(blob->TargetAcquired, "target");
        Record(blob->InMouth, "mouth");
        Record(blob->DroppedOnFace, "splat");
        Record(blob->Deactivated, "used");
    }

    // Replaces the delegate with one that notes the name and then calls the handler that was
    // there, so the bowl still learns of the event. The name goes in first, which keeps the order
    // right when that handler sets off another event. The new delegate holds this object's
    // address, so a Scooping must not be copied or moved while its blob can still fire.
    void Record(FoodBlob::BlobDelegate& event, const char* name) {
        FoodBlob::BlobDelegate before = event;
        event = [this, before, name](FoodBlob& b) {
            events.push_back(name);
            if (before)
                before(b);
        };
    }

    Engine::Vector2 At() const { return Engine::Vector2(blob->GetNode().Position()); }

    /// Puts a finger on the blob and drags it to a point in steps, a frame each.
    void DragTo(Engine::Vector2 to, int steps = 30) {
        // The finger goes down on the blob's present position, since a press beside it would not
        // pick it up.
        Engine::Vector2 from = At();
        Pointer(PointerEvent::Kind::Down, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Pointer(PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
        // The blob covers a quarter of the way a frame: let it catch up.
        Frames(40);
    }

    // The frame after the event lets the release take effect before the caller looks at the blob.
    void Lift(Engine::Vector2 at) {
        Pointer(PointerEvent::Kind::Up, at);
        Frame();
    }

    // Puts spaces between the names, as in "picked splat used", so that one comparison checks
    // which events fired, how often and in what order.
    std::string Joined() const {
        std::string text;
        for (const auto& event : events)
            text += (text.empty() ? "" : " ") + event;
        return text;
    }
};

}  // namespace

// The finger rises 0.02 a frame for 60 frames, 1.2 units in all, which is well above the rim.
// Small steps let the test catch the very frame in which the blob leaves the bowl.
TEST(FoodBlob, ALiftedBlobLeavesItsBowlOnceAboveTheRimAndIsThenMovedInFront) {
    Scooping scoop(1);
    BowlController& bowl = scoop.food.Bowl(0);
    float bowlY = bowl.GetNode().Position().y;
    float restZ = scoop.blob->GetNode().Position().z;
    Engine::Vector2 from = scoop.At();
    Pointer(PointerEvent::Kind::Down, from);
    Frame();
    EXPECT_EQ(scoop.food.FaceName(), "Interested");
    EXPECT_TRUE(scoop.food.scene->ShouldCountDown());
    bool wasOut = false;
    for (int i = 1; i <= 60; ++i) {
        Pointer(PointerEvent::Kind::Move, {from.x, from.y + 0.02f * static_cast<float>(i)});
        Frame();
        float height = scoop.blob->GetNode().Position().y - bowlY;
        // This holds for the one frame of the change, while wasOut still has the value of the
        // frame before. Together with the check below it pins the change to within 0.05 of the
        // rim.
        if (!wasOut && scoop.blob->RemovedFromBowl()) {
            EXPECT_GT(height, BowlController::RADIUS - 0.05f);
        }
        if (!scoop.blob->RemovedFromBowl()) {
            EXPECT_LE(height, BowlController::RADIUS + 0.05f);
        }
        wasOut = scoop.blob->RemovedFromBowl();
    }
    EXPECT_TRUE(wasOut);
    EXPECT_EQ(scoop.Joined(), "picked");
    // The camera looks from z -10, so taking 2.5 off z brings the blob nearer to it.
    EXPECT_FLOAT_EQ(scoop.blob->GetNode().Position().z, restZ - 2.5f);
    EXPECT_EQ(scoop.food.puppet->Target(), &scoop.blob->GetNode());
    // Either face will do, as the test sets no mood of its own.
    EXPECT_TRUE(scoop.food.FaceName() == "WantFood" || scoop.food.FaceName() == "AvoidFood");
}

namespace {

struct ReleaseInBowl {
    float upward;  // units per frame at the release
    bool staysActivated;
};

class FoodBlobReleaseInBowl : public testing::TestWithParam<ReleaseInBowl> {};

}  // namespace

// The two speeds bracket the limit: 0.03 a frame is gentle and 0.05 is a flick.
TEST_P(FoodBlobReleaseInBowl, AGentleReleaseInTheBowlFallsBackAndAFlickKeepsRising) {
    const ReleaseInBowl& test = GetParam();
    {
        Scooping scoop(4);
        Pointer(PointerEvent::Kind::Down, scoop.At());
        Frames(2);
        ASSERT_TRUE(scoop.blob->Activated());
        // The speed is set right before the release with no frame in between, so nothing can
        // change it before Release weighs it.
        scoop.blob->SetVelocity({0, test.upward});
        scoop.blob->Release(scoop.blob->Touch());
        EXPECT_EQ(scoop.blob->Activated(), test.staysActivated) << test.upward;
        // Thirty frames are enough for the flicked blob to clear the rim, while the gentle one is
        // still counted as in the bowl.
        Frames(30);
        EXPECT_EQ(scoop.blob->RemovedFromBowl(), test.staysActivated) << test.upward;
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, FoodBlobReleaseInBowl,
                         testing::Values(ReleaseInBowl{0.03f, false}, ReleaseInBowl{0.05f, true}));

namespace {

struct LetGoAtMouth {
    const char* face;
    MoodKey mood;
    Engine::Vector2 offset;  // from the mouth
    // The whole journal from the letting go onward, as Joined spells it.
    const char* outcome;
};

class FoodBlobAtMouth : public testing::TestWithParam<LetGoAtMouth> {};

}  // namespace

// With the mouth closed, an offset of {0, 0.35} is 0.2 from the point 0.15 above the mouth and so
// within 0.25: eaten. {0.3, 0.15} is level with that point but 0.3 aside: a splat. With
// "Interested" even a direct hit on the mouth is a splat.
TEST_P(FoodBlobAtMouth, ABlobLetGoAtTheMouthIsEatenOnlyWhileTheBabyWantsFood) {
    const LetGoAtMouth& test = GetParam();
    {
        Scooping scoop(6);
        scoop.DragTo(MOUTH + test.offset);
        ASSERT_TRUE(scoop.blob->RemovedFromBowl());
        // Drops the "picked" of the drag, so the outcome covers just what follows the release.
        scoop.events.clear();
        // Face and mood are set after the drag, because picking up and lifting the blob changes
        // the face by itself.
        scoop.food.puppet->SetFaceBehaviour(test.face);
        scoop.food.puppet->Mood = test.mood;
        scoop.Lift(MOUTH + test.offset);
        Frame();
        EXPECT_EQ(scoop.Joined(), test.outcome) << test.face << " " << test.offset.x << "," << test.offset.y;
        EXPECT_FALSE(scoop.blob->IsAlive());
    }
}

// The open mouth takes food within its radius; a closed one within 0.25 of a point 0.15 above it.
INSTANTIATE_TEST_SUITE_P(Places, FoodBlobAtMouth,
                         testing::Values(LetGoAtMouth{"WantFood", MoodKey::VeryHigh, {0.1f, 0}, "target mouth used"},
                                         LetGoAtMouth{"WantFood", MoodKey::VeryHigh, {0.3f, 0}, "splat used"},
                                         LetGoAtMouth{"WantFood", MoodKey::Neutral, {0, 0.35f}, "target mouth used"},
                                         LetGoAtMouth{"WantFood", MoodKey::Neutral, {0.3f, 0.15f}, "splat used"},
                                         LetGoAtMouth{"Interested", MoodKey::VeryHigh, {0, 0}, "splat used"}));

TEST(FoodBlob, AFlyingBlobAnnouncesItselfAFewFramesAheadOfTheOpenMouth) {
    Scooping scoop(8);
    // Held still below and left of the mouth, then thrown toward it.
    Engine::Vector2 start = MOUTH + Engine::Vector2(-0.9f, -0.3f);
    scoop.DragTo(start);
    scoop.food.puppet->SetFaceBehaviour("WantFood");
    scoop.food.puppet->Mood = MoodKey::Low;
    scoop.events.clear();
    // The blob is let go where it hangs, and the throw is then given as a speed of its own instead
    // of being drawn from finger moves. At 0.06 a frame the 0.9 to the mouth takes 15 frames.
    scoop.Lift(scoop.At());
    // 0.06 a frame to the right and enough upward speed to arc through the mouth about 15 frames on.
    scoop.blob->SetVelocity({0.06f, 0.04f});
    // -1 stands for not seen yet; each is set once, to the first frame in which its event is in
    // the journal.
    int announced = -1, eaten = -1;
    for (int frame = 0; frame < 40 && scoop.blob->IsAlive(); ++frame) {
        Frame();
        if (announced < 0 && scoop.Joined().find("target") != std::string::npos)
            announced = frame;
        if (eaten < 0 && scoop.Joined().find("mouth") != std::string::npos)
            eaten = frame;
    }
    ASSERT_GE(announced, 0) << scoop.Joined();
    ASSERT_GE(eaten, 0) << scoop.Joined();
    // The announcement has to come five to seven frames before the food is in the mouth, the time
    // the baby has to open up.
    EXPECT_LE(eaten - announced, 7);
    EXPECT_GE(eaten - announced, 5);
    EXPECT_EQ(scoop.Joined(), "target mouth used");
    EXPECT_EQ(scoop.food.FaceName(), "Chew");
}

TEST(FoodBlob, ABlobThatFallsOffTheScreenIsUsedUpAndCountsTowardItsBowl) {
    Scooping scoop(9);
    // The point is 0.8 to the left of the first bowl's place at x -1.6. The bowl is 1 wide, so the
    // blob falls past it and not back in.
    scoop.DragTo({-2.4f, 0.5f});
    scoop.Lift(scoop.At());
    Frames(120);
    EXPECT_EQ(scoop.Joined(), "picked used");
    // The bowl began with three blobs, and one lost off the screen counts as used just like one
    // eaten.
    EXPECT_EQ(scoop.food.Bowl(0).CurrentBlobCount(), 2);
}

TEST(FoodBlob, ASecondFingerTakesTheBlobOverAndTheFirstFingerIsIgnored) {
    Scooping scoop(10);
    // DragTo leaves finger 1 down, so the blob is still held when finger 2 lands on it.
    scoop.DragTo({-1.6f, 0.2f});
    Engine::Vector2 at = scoop.At();
    Pointer(PointerEvent::Kind::Down, at, 2);
    Frame();
    Pointer(PointerEvent::Kind::Up, at, 1);
    Frame();
    EXPECT_TRUE(scoop.blob->IsGrabbed());
    Pointer(PointerEvent::Kind::Move, at + Engine::Vector2(0.5f, 0), 2);
    // After 30 frames at a quarter of the gap each, what is left of the 0.5 is far below the 0.02
    // allowed.
    Frames(30);
    EXPECT_NEAR(scoop.At().x, at.x + 0.5f, 0.02f);
    Pointer(PointerEvent::Kind::Up, at + Engine::Vector2(0.5f, 0), 2);
    Frame();
    EXPECT_FALSE(scoop.blob->IsGrabbed());
}

namespace {

// The parameter is the point in the world where the blob is let go.
class FoodBlobSplat : public testing::TestWithParam<Engine::Vector2> {};

}  // namespace

TEST_P(FoodBlobSplat, ASplatOnTheFaceLeavesAMainSplatAndSecondaryOnesOnlyOnTheFace) {
    Engine::Vector2 hit = GetParam();
    {
        Scooping scoop(12);
        scoop.DragTo(hit);
        scoop.Lift(hit);
        Frame();
        ASSERT_EQ(scoop.Joined(), "picked splat used");
        const auto& splats = scoop.food.splats->FoodSplats();
        // One main splat is certain; at most eight small ones join it, and those that would miss
        // the face are left out.
        ASSERT_GE(splats.size(), 1u);
        ASSERT_LE(splats.size(), 9u);
        for (const auto& [splat, socket] : splats) {
            Engine::Vector2 at(socket->GetNode().Position());
            // The limit is 0.8 of the face radius of 0.6, so 0.48 from the centre. The second hit,
            // at 0.45, is just inside it.
            EXPECT_LT(glm::distance(at, FACE), 0.8f * 0.6f + 0.001f);
            EXPECT_FLOAT_EQ(splat->GetNode().Position().z, 0.113f);
        }
        EXPECT_EQ(scoop.food.FaceName(), "OnFaceSplat");
        // The reaction to the splat ends by itself within these frames and gives way to "Idle".
        Frames(100);
        EXPECT_EQ(scoop.food.FaceName(), "Idle");
    }
}

// In the middle of a cheek, and near the rim, where fewer small splats find the face.
INSTANTIATE_TEST_SUITE_P(Hits, FoodBlobSplat,
                         testing::Values(FACE + Engine::Vector2(0.2f, 0.15f), FACE + Engine::Vector2(0.45f, 0)));
