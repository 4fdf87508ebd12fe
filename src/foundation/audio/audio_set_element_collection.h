#pragma once

#include <vector>

#include "foundation/audio/audio_player.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoAudio {

class AudioSetElement;

/// Chooses which of the variants on its node plays: in turn, one picked when enabled, or one picked each time.
class AudioSetElementCollection final : public Engine::Component {
public:
    enum class Modes { Cycle = 0, RandomOnEnable = 1, RandomOnPlay = 2 };

    static void Describe(Engine::Schema<AudioSetElementCollection>& schema);

    AudioPlayer* Play();
    AudioPlayer* FadeIn(float duration);
    /// The current variant only.
    void FadeOut(float duration);
    /// Every variant.
    void Stop();
    bool IsPlaying();
    /// The variant the mode picks; picking may move to the next one.
    AudioSetElement* ElementToPlay();
    /// The same as Play and FadeIn, with no result, for scene events.
    void PlayCallback() { Play(); }
    void FadeInCallback(float duration) { FadeIn(duration); }

    Modes Mode() const { return m_Mode; }
    void SetMode(Modes mode) { m_Mode = mode; }

private:
    void OnEnable() override;
    /// The variants, read once; one removed since reads as none.
    const std::vector<Engine::Ref<AudioSetElement>>& Elements();
    int ElementIndex() const { return m_ElementIndex; }
    void SetElementIndex(int index) { m_ElementIndex = index; }
    AudioSetElement* CurrentElement();
    AudioSetElement* NextElement();
    AudioSetElement* RandomElement();
    int RandomElementIndex();

    Modes m_Mode = Modes::Cycle;
    int m_ElementIndex = 0;
    std::vector<Engine::Ref<AudioSetElement>> m_Elements;
    bool m_HasElements = false;
};

}  // namespace KavoAudio

ENGINE_ENUM(KavoAudio::AudioSetElementCollection::Modes,
            {{"Cycle", KavoAudio::AudioSetElementCollection::Modes::Cycle},
             {"RandomOnEnable", KavoAudio::AudioSetElementCollection::Modes::RandomOnEnable},
             {"RandomOnPlay", KavoAudio::AudioSetElementCollection::Modes::RandomOnPlay}});
