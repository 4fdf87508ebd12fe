#include "pudlet/activity/activity_sound_controller.h"

#include "foundation/audio/audio_set.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Activity {

ENGINE_REGISTER(ActivitySoundController, "Pudlet.Activity.ActivitySoundController");

void ActivitySoundController::Describe(Engine::Schema<ActivitySoundController>& schema) {
    schema.Base<Engine::Component>();
}

void ActivitySoundController::OnEnable() {
    s_Instance = this;
}

void ActivitySoundController::OnDisable() {
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

KavoAudio::AudioSet* ActivitySoundController::GetAudioSet() {
    if (!m_AudioSet)
        m_AudioSet = GetNode().GetComponentInChildren<KavoAudio::AudioSet>(true);
    return m_AudioSet.Get();
}

void ActivitySoundController::Play(const std::string& name) {
    if (KavoAudio::AudioSet* set = GetAudioSet())
        set->Play(name);
}

}  // namespace Pudlet::Activity
