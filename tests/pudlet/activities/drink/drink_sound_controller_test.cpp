// The drink's sound controller is the activity's one sound controller, with the drink's sounds by name.
#include <gtest/gtest.h>

#include <vector>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_set_element.h"
#include "foundation/scene_fixture.h"
#include "platform/audio/audio_clip.h"
#include "pudlet/activities/drink/drink_sound_controller.h"

using namespace Engine;
using FoundationTesting::LoadScene;
using Pudlet::Activity::ActivitySoundController;
using Pudlet::Drink::DrinkSoundController;

namespace {

constexpr int RATE = 44100;  // samples per second

// The controller's type name is spliced in, so the same scene can run with the drink's controller
// or the plain one.
Node& SoundsScene(const char* controller) {
    // Called for its effect, with the result dropped: the manager is asked for before a scene with
    // audio components loads.
    KavoAudio::AudioManager::Instance();
    // Three channels are more than the two voices a test reaches, so the channel limit cannot be
    // what holds a count down.
    std::string json = std::string(R"({"nodes": [{"name": "Sounds", "components": [{"type": ")") + controller +
                       R"("}, {"type": "KavoAudio.AudioSet"}], "children": [{"name": "Squirt", "components": [
                           {"type": "KavoAudio.AudioSetElement", "fields": {"MaxChannels": 3}}]}]}]})";
    Node& sounds = LoadScene(json, "Sounds");
    auto clip = AudioClip::FromSamples(std::vector<float>(RATE, 0.1f), 1, RATE, "squirt");  // one second
    sounds.Find("Squirt")->GetComponent<KavoAudio::AudioSetElement>()->SetPlaybackClip(clip);
    return sounds;
}

}  // namespace

// Both accessors must give the same object, and disabling the component, without destroying it,
// must clear both.
TEST(DrinkSoundController, IsTheActivitysInstanceWhileEnabled) {
    Node& sounds = SoundsScene("Pudlet.Drink.DrinkSoundController");
    auto* drink = sounds.GetComponent<DrinkSoundController>();
    EXPECT_EQ(DrinkSoundController::Instance(), drink);
    EXPECT_EQ(ActivitySoundController::Instance(), drink);
    drink->SetEnabled(false);
    EXPECT_EQ(DrinkSoundController::Instance(), nullptr);
    EXPECT_EQ(ActivitySoundController::Instance(), nullptr);
}

TEST(DrinkSoundController, IsNoneInAnActivityWithThePlainController) {
    SoundsScene("Pudlet.Activity.ActivitySoundController");
    // Shows that a controller is there, so the null below comes from its type and not from an
    // empty scene.
    EXPECT_NE(ActivitySoundController::Instance(), nullptr);
    EXPECT_EQ(DrinkSoundController::Instance(), nullptr);
}

TEST(DrinkSoundController, SquirtsNeverOverlapThoughTheSoundHasChannelsToSpare) {
    Node& sounds = SoundsScene("Pudlet.Drink.DrinkSoundController");
    auto& squirt = *sounds.Find("Squirt")->GetComponent<KavoAudio::AudioSetElement>();
    DrinkSoundController::Instance()->Squirt();
    // No frame passes between the two calls and the clip lasts a second, so the first voice is
    // still playing and this squirt is dropped.
    DrinkSoundController::Instance()->Squirt();
    EXPECT_EQ(squirt.VoiceCount(), 1u);
    DrinkSoundController::Instance()->Play("Squirt");  // the shared player plays it regardless
    // The second voice proves there was room, so the count of one above came from Squirt's own
    // rule.
    EXPECT_EQ(squirt.VoiceCount(), 2u);
}
