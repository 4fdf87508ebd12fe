#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoAudio {
class AudioSet;
}

namespace Pudlet::Activity {

/// The one sound player of an activity scene that has no sounds of its own kind yet: it plays the named sounds
/// of the sound set on or below its object. A scene singleton, set while enabled.
class ActivitySoundController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ActivitySoundController>& schema);

    static ActivitySoundController* Instance() { return s_Instance.Get(); }

    /// Does nothing when the set has no sound of that name.
    void Play(const std::string& name);
    KavoAudio::AudioSet* GetAudioSet();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<KavoAudio::AudioSet> m_AudioSet;

    static inline Engine::Ref<ActivitySoundController> s_Instance;
};

}  // namespace Pudlet::Activity
