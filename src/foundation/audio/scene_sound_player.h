#pragma once

#include <string>

#include "foundation/audio/audio_set.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace KavoAudio {

/// The shape every scene's sound player shares: one enabled instance per scene, reached through `Instance()`, that
/// plays the named sounds of the first sound set on or below its object (found on first use). `Derived` adds one
/// operation per sound.
template <class Derived>
class SceneSoundPlayer : public Engine::Component {
public:
    static Derived* Instance() { return s_Instance.Get(); }

    AudioSet* GetAudioSet() {
        if (!m_AudioSet)
            m_AudioSet = GetNode().template GetComponentInChildren<AudioSet>(true);
        return m_AudioSet.Get();
    }

    /// Does nothing when the set has no sound of that name.
    void Play(const std::string& name) {
        if (AudioSet* set = GetAudioSet())
            set->Play(name);
    }

protected:
    void OnEnable() override { s_Instance = static_cast<Derived*>(this); }

    void OnDisable() override {
        if (s_Instance.Get() == this)
            s_Instance.Reset();
    }

private:
    Engine::Ref<AudioSet> m_AudioSet;

    static inline Engine::Ref<Derived> s_Instance;
};

}  // namespace KavoAudio
