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

namespace Pudlet::Drink {

/// The drink scene's one sound player: one operation per sound of its sound set. Props call `Instance()`
/// without testing for none, so the scene holds exactly one enabled controller.
class DrinkSoundController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<DrinkSoundController>& schema);

    static DrinkSoundController* Instance() { return s_Instance.Get(); }

    void GrabBottle();
    void ThrowAway();
    void HitFloor();
    /// Only when "Squirt" is not already playing, so squirts never overlap.
    void Squirt();
    void QuomboIn();
    void QuomboPickup();

    KavoAudio::AudioSet* GetAudioSet();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Play(const std::string& name);

    Engine::Ref<KavoAudio::AudioSet> m_AudioSet;

    static inline Engine::Ref<DrinkSoundController> s_Instance;
};

}  // namespace Pudlet::Drink
