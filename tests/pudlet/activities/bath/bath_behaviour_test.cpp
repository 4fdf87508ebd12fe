// The bath's behaviour driver and its sounds: the face held while washing, grabs and splashes, boredom, panic
// under the stream, the scrub loop's volume and the hose loop's fades.
#include <gtest/gtest.h>

#include "bath_fixture.h"
#include "foundation/audio/audio_player.h"
#include "pudlet/activities/bath/hose_nozzle.h"
#include "pudlet/puppet/body_behaviour.h"

using namespace Engine;
using namespace Pudlet::Bath;
using BathTesting::BodyName;
using BathTesting::FaceName;
using FoundationTesting::Frame;
using FoundationTesting::Frames;
using Pudlet::BabyPuppet::MoodKey;

namespace {

// Runs one frame after loading, since LoadBathScene itself runs none. The struct comes back by
// value, but its pointers lead to the nodes of the loaded scene.
BathTesting::BathScene LoadAndStart() {
    BathTesting::BathScene bath = BathTesting::LoadBathScene();
    Frame();
    return bath;
}

}  // namespace

// The puppet has no face expression before its first update; that counts as an expression just shown.
TEST(BathBehaviourController, WithoutAnExpressionTheFaceHasShownForNoTime) {
    BathTesting::BathScene bath = LoadAndStart();
    ASSERT_EQ(bath.puppet->GetFaceExpression(), nullptr);
    // The fixture sets this to 0, which would let one face follow another at once. At 0.5 the face
    // must have been shown for half a second, and a missing expression counts as shown for 0, so
    // the change is refused.
    bath.driver->MinExpressionDuration = 0.5f;
    EXPECT_FALSE(bath.driver->CanChangeFaceExpression());
    // The refusal covers the whole reaction: the grab does not even make the sponge the puppet's
    // target.
    bath.driver->OnGrabItem(*bath.sponge);
    EXPECT_EQ(bath.puppet->Target(), nullptr);
    // Thirty frames are well past 0.2 s, yet boredom does not come, because the time shown stays
    // at zero for as long as there is no expression.
    bath.driver->TimeUntilBored = 0.2f;
    Frames(30);
    EXPECT_FALSE(bath.driver->IsBored());
    EXPECT_EQ(FaceName(*bath.puppet), "Idle");
}

// A rinse starts a hold on the face that lasts the fixture's WinceDuration of 1 s. Until it runs
// out, the other reactions leave face, body, mood and target alone; then the driver itself moves
// on to OnWashEnd.
TEST(BathBehaviourController, WhileWashingNothingElseChangesTheFaceUntilTheWashHasStoppedAWhile) {
    BathTesting::BathScene bath = LoadAndStart();
    bath.puppet->Mood = MoodKey::Neutral;
    bath.driver->OnRinse(*bath.sponge);
    bath.driver->OnRinse(*bath.sponge);
    EXPECT_EQ(FaceName(*bath.puppet), "OnWash");
    EXPECT_EQ(BodyName(*bath.puppet), "Avoid");
    // The rinse left the body at Avoid. Setting it to Idle by hand makes a later change visible,
    // since a grabbed toy would otherwise bring Reach.
    bath.puppet->SetBodyBehaviour<Pudlet::BabyPuppet::IdleBodyBehaviour>();
    EXPECT_NEAR(bath.puppet->PanicLevel, 0.06f, 1e-6f);

    // The toy differs from the rinsed sponge, so a target that moved to it, or that the poke
    // cleared, would show up in the last check of this group.
    BathToy& toy = *bath.stash->CurrentToy();
    bath.driver->OnGrabItem(toy);  // the wash holds: no face, mood, body or target change
    bath.driver->OnItemEnterTub(toy);
    bath.driver->OnPoke();
    EXPECT_EQ(FaceName(*bath.puppet), "OnWash");
    EXPECT_EQ(bath.puppet->Mood, MoodKey::Neutral);
    EXPECT_EQ(BodyName(*bath.puppet), "Idle");
    EXPECT_EQ(bath.puppet->Target(), &bath.sponge->GetNode());

    Frames(50);  // within the wince
    EXPECT_EQ(FaceName(*bath.puppet), "OnWash");
    Frames(20);  // 1 s after the last rinse
    EXPECT_EQ(FaceName(*bath.puppet), "OnWashEnd");
    // Panic stood at 0.06 after the two rinses and is back at exactly zero once the wash has
    // ended.
    EXPECT_EQ(bath.puppet->PanicLevel, 0.0f);
}

// Both halves compare TimeSinceEnabled before and after a second, equal event: a smaller value
// means the face was started again, an equal or larger one that it simply went on. The fixture's
// MinExpressionDuration of 0 lets the splash face replace the grab face at once.
TEST(BathBehaviourController, AGrabRestartsItsFaceButASplashDoesNot) {
    BathTesting::BathScene bath = LoadAndStart();
    BathToy& toy = *bath.stash->CurrentToy();
    bath.driver->OnGrabItem(toy);
    EXPECT_EQ(FaceName(*bath.puppet), "OnGrabItem");
    EXPECT_EQ(BodyName(*bath.puppet), "Reach");
    EXPECT_GE(bath.puppet->Mood, MoodKey::High);
    // Lets the face gather some time, so that a restart can be told from a face that was only just
    // enabled.
    Frames(10);
    auto* grab = bath.puppet->FaceBehaviour();
    float shown = grab->TimeSinceEnabled();
    bath.driver->OnGrabItem(toy);
    EXPECT_LT(bath.puppet->FaceBehaviour()->TimeSinceEnabled(), shown);  // retriggered

    bath.driver->OnItemEnterTub(toy);
    Frames(10);
    shown = bath.puppet->FaceBehaviour()->TimeSinceEnabled();
    // Cleared by hand, so that the target found after the second splash can only have been set by
    // that splash.
    bath.puppet->SetTarget(nullptr);
    bath.driver->OnItemEnterTub(toy);
    EXPECT_EQ(FaceName(*bath.puppet), "OnSplashItem");
    EXPECT_GE(bath.puppet->FaceBehaviour()->TimeSinceEnabled(), shown);  // not restarted
    EXPECT_EQ(bath.puppet->Target(), &toy.GetNode());                    // but looked at again

    // Taking an item the baby avoids: a low mood and the avoid body.
    bath.driver->OnGrabItem(*bath.sponge);
    EXPECT_LE(bath.puppet->Mood, MoodKey::Neutral);
    EXPECT_EQ(BodyName(*bath.puppet), "Avoid");
}

// The puppet's shoulders are at x -0.5 and 0.5, so an item at x 0 is within reach and one at 2 or
// 3 is not. A toy pleases when near and disappoints when far; the sponge does the reverse, and
// more so with distance: Neutral at 2, High at 3.
TEST(BathBehaviourController, WhatFallsInSetsTheMoodByKindAndReach) {
    BathTesting::BathScene bath = LoadAndStart();
    BathToy& toy = *bath.stash->CurrentToy();
    struct Case {
        BathItem* item;
        float x;
        MoodKey before;
        MoodKey low, high;  // the moods it may end in
        const char* body;   // the body it ends in; "" when unchanged
    };
    // Each starting mood lies outside the range its case must end in, so a driver that left the
    // mood alone would fail every row. For instance, the sponge at 3 starts at Low and must reach
    // High.
    for (Case test : {Case{&toy, 0, MoodKey::Low, MoodKey::VeryHigh, MoodKey::VeryHigh, ""},
                      Case{&toy, 2, MoodKey::High, MoodKey::Low, MoodKey::Low, "Idle"},
                      Case{bath.sponge, 0, MoodKey::High, MoodKey::VeryLow, MoodKey::Low, ""},
                      Case{bath.sponge, 2, MoodKey::Low, MoodKey::Neutral, MoodKey::Neutral, ""},
                      Case{bath.sponge, 3, MoodKey::Low, MoodKey::High, MoodKey::High, ""}}) {
        test.item->SetPosition({test.x, 0});
        // Mood, body and face are all put back for each case, so nothing carries over from the one
        // before. Avoid is the starting body, which is why an empty body field is checked as
        // "Avoid" below.
        bath.puppet->Mood = test.before;
        bath.puppet->SetBodyBehaviour<Pudlet::BabyPuppet::AvoidBodyBehaviour>();
        bath.puppet->SetFaceBehaviour("Idle");
        bath.driver->OnItemEnterTub(*test.item);
        EXPECT_GE(bath.puppet->Mood, test.low) << test.x;
        EXPECT_LE(bath.puppet->Mood, test.high) << test.x;
        EXPECT_EQ(BodyName(*bath.puppet), *test.body ? test.body : "Avoid") << test.x;
        EXPECT_EQ(FaceName(*bath.puppet), "OnSplashItem");
    }
}

// Target and face are first set by hand, so that the poke has something to clear and something to
// replace.
TEST(BathBehaviourController, APokeLooksAwayAndADiscardClearsOnlyItsOwnTarget) {
    BathTesting::BathScene bath = LoadAndStart();
    bath.puppet->SetTarget(&bath.sponge->GetNode());
    bath.puppet->SetFaceBehaviour("OnGrabItem");
    bath.driver->OnPoke();
    EXPECT_EQ(FaceName(*bath.puppet), "OnPoke");
    EXPECT_EQ(bath.puppet->Target(), nullptr);
    EXPECT_EQ(BodyName(*bath.puppet), "Idle");
    // A thrown-away item stops being looked at only when it was the one looked at.
    bath.puppet->SetTarget(&bath.sponge->GetNode());
    // The toy is not the target here, so discarding it must leave the puppet looking at the
    // sponge.
    bath.driver->OnDiscardItem(*bath.stash->CurrentToy());
    EXPECT_EQ(bath.puppet->Target(), &bath.sponge->GetNode());
    bath.driver->OnDiscardItem(*bath.sponge);
    EXPECT_EQ(bath.puppet->Target(), nullptr);
}

// The loop runs from the start at volume 0, and Scrub only sets the volume it heads for. Each
// frame covers a fifth of the remaining distance: from 0 towards 1 gives 0.2 after one frame, then
// towards 0 gives 0.2 * 0.8 = 0.16.
TEST(BathSoundController, TheScrubLoopPlaysSilentlyAndEasesToItsTarget) {
    BathTesting::BathScene bath = LoadAndStart();
    ASSERT_EQ(BathSoundController::Instance(), bath.sounds);
    KavoAudio::AudioPlayer* scrub = bath.sounds->ScrubPlayer();
    ASSERT_NE(scrub, nullptr);
    EXPECT_TRUE(scrub->IsPlaying());
    EXPECT_EQ(scrub->Volume(), 0.0f);
    bath.sounds->Scrub(1);
    Frame();
    EXPECT_NEAR(scrub->Volume(), 0.2f, 1e-5f);
    bath.sounds->Scrub(0);
    float v = scrub->Volume();
    Frame();
    EXPECT_NEAR(scrub->Volume(), v * 0.8f, 1e-5f);  // falls by a fifth each frame
    // Changing the target never swaps the player: the same one carries on throughout.
    EXPECT_EQ(bath.sounds->ScrubPlayer(), scrub);
}

// The fixture allows this sound two channels, so the player is compared by pointer to show that
// the second start took up the fading voice again instead of opening another.
TEST(BathSoundController, HoldingTheNozzleAgainWhileItFadesBringsTheSameVoiceBack) {
    BathTesting::BathScene bath = LoadAndStart();
    bath.sounds->StartHoseSpray();
    KavoAudio::AudioPlayer* spray = bath.sounds->SprayPlayer();
    ASSERT_NE(spray, nullptr);
    Frames(30);
    EXPECT_NEAR(spray->Volume(), 1.0f, 1e-3f);
    bath.sounds->StopHoseSpray();
    // Twelve frames land in the middle of the fade. The bounds 0.1 and 0.9 make sure that the
    // restart below meets a voice that is neither still full nor already silent.
    Frames(12);
    float fading = spray->Volume();
    EXPECT_LT(fading, 0.9f);
    EXPECT_GT(fading, 0.1f);
    bath.sounds->StartHoseSpray();
    EXPECT_EQ(bath.sounds->SprayPlayer(), spray);
    Frames(30);
    EXPECT_TRUE(spray->IsPlaying());
    EXPECT_NEAR(spray->Volume(), 1.0f, 1e-3f);
    // Left alone this time, the fade runs to its end within 30 frames and the sound then stops,
    // not just falls silent.
    bath.sounds->StopHoseSpray();
    Frames(30);
    EXPECT_FALSE(bath.root->Find("Sounds")->GetComponentInChildren<KavoAudio::AudioSet>()->IsPlaying("Hose Spray"));
}
