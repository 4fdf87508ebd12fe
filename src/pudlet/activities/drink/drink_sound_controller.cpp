#include "pudlet/activities/drink/drink_sound_controller.h"

#include "foundation/audio/audio_set.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(DrinkSoundController, "Pudlet.Drink.DrinkSoundController");

constexpr const char* SQUIRT = "Squirt";

void DrinkSoundController::Describe(Engine::Schema<DrinkSoundController>& schema) {
    schema.Base<Engine::Component>();
}

void DrinkSoundController::OnEnable() {
    s_Instance = this;
}

void DrinkSoundController::OnDisable() {
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

KavoAudio::AudioSet* DrinkSoundController::GetAudioSet() {
    if (!m_AudioSet)
        m_AudioSet = GetNode().GetComponentInChildren<KavoAudio::AudioSet>(true);
    return m_AudioSet.Get();
}

void DrinkSoundController::Play(const std::string& name) {
    if (KavoAudio::AudioSet* set = GetAudioSet())
        set->Play(name);
}

void DrinkSoundController::GrabBottle() {
    Play("Grab Bottle");
}

void DrinkSoundController::ThrowAway() {
    Play("Throw Away");
}

void DrinkSoundController::HitFloor() {
    Play("Hit Floor");
}

void DrinkSoundController::Squirt() {
    KavoAudio::AudioSet* set = GetAudioSet();
    if (set && !set->IsPlaying(SQUIRT))
        set->Play(SQUIRT);
}

void DrinkSoundController::QuomboIn() {
    Play("Quombo In");
}

void DrinkSoundController::QuomboPickup() {
    Play("Quombo Pickup");
}

}  // namespace Pudlet::Drink
