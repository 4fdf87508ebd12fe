/*
 * Picks one of the variants on its node and passes playback on to it. A single index, shared by
 * all modes, marks the current variant; ElementToPlay moves it or leaves it as the mode asks, and
 * FadeOut later uses it to find what was last picked. The list of variants is read at first use
 * and kept, so variants added later are not seen.
 */
#include "foundation/audio/audio_set_element_collection.h"

#include "foundation/audio/audio_set_element.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioSetElementCollection, "KavoAudio.AudioSetElementCollection");

void AudioSetElementCollection::Describe(Engine::Schema<AudioSetElementCollection>& schema) {
    schema.Field("Mode", &AudioSetElementCollection::m_Mode);
    schema.Field("ElementIndex", &AudioSetElementCollection::m_ElementIndex);
}

const std::vector<Engine::Ref<AudioSetElement>>& AudioSetElementCollection::Elements() {
    if (!m_HasElements) {
        for (AudioSetElement* element : GetNode().GetComponents<AudioSetElement>())
            m_Elements.emplace_back(element);
        m_HasElements = true;
    }
    return m_Elements;
}

// Runs in every mode and replaces the ElementIndex from the schema. In Cycle it sets a random
// starting point, and the first Play takes the variant after it.
void AudioSetElementCollection::OnEnable() {
    SetElementIndex(RandomElementIndex());
}

int AudioSetElementCollection::RandomElementIndex() {
    return Engine::Random::Range(0, static_cast<int>(Elements().size()));
}

// The range check also covers a node with no variants, where no index is valid.
AudioSetElement* AudioSetElementCollection::CurrentElement() {
    const auto& elements = Elements();
    if (elements.empty() || m_ElementIndex < 0 || m_ElementIndex >= static_cast<int>(elements.size()))
        return nullptr;
    return elements[static_cast<size_t>(m_ElementIndex)].Get();
}

// Steps before it returns: with three variants, index 1 leads to 2 and then (2 + 1) % 3 = 0. The
// check for an empty list also avoids a remainder by zero.
AudioSetElement* AudioSetElementCollection::NextElement() {
    int count = static_cast<int>(Elements().size());
    if (count == 0)
        return nullptr;
    SetElementIndex((m_ElementIndex + 1) % count);
    return CurrentElement();
}

// Each draw ignores the last one, so the same variant can come up twice in a row.
AudioSetElement* AudioSetElementCollection::RandomElement() {
    SetElementIndex(RandomElementIndex());
    return CurrentElement();
}

AudioSetElement* AudioSetElementCollection::ElementToPlay() {
    switch (m_Mode) {
        case Modes::Cycle:
            return NextElement();
        case Modes::RandomOnEnable:
            return CurrentElement();
        case Modes::RandomOnPlay:
            return RandomElement();
    }
    return nullptr;
}

AudioPlayer* AudioSetElementCollection::Play() {
    AudioSetElement* element = ElementToPlay();
    return element ? element->Play() : nullptr;
}

AudioPlayer* AudioSetElementCollection::FadeIn(float duration) {
    AudioSetElement* element = ElementToPlay();
    return element ? element->FadeIn(duration) : nullptr;
}

// Variants started earlier that still sound are left alone.
void AudioSetElementCollection::FadeOut(float duration) {
    if (AudioSetElement* element = CurrentElement())
        element->FadeOut(duration);
}

// Goes through the whole list, since earlier picks may still be sounding after the index has moved
// on.
void AudioSetElementCollection::Stop() {
    for (const auto& element : Elements())
        if (element)
            element->Stop();
}

bool AudioSetElementCollection::IsPlaying() {
    for (const auto& element : Elements())
        if (element && element->IsPlaying())
            return true;
    return false;
}

}  // namespace KavoAudio
