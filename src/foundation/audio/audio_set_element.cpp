/*
 * Plays one sound variant on voices that it keeps for itself. Play asks TakeVoice for a voice to
 * reuse and has NewVoice build one when there is none, then moves the voice to the back of the
 * list. That order is what lets TakeVoice find the oldest at the front. Clip, loop and volume are
 * worked out afresh at each start, so changed settings reach reused voices too.
 */
#include "foundation/audio/audio_set_element.h"

#include <algorithm>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_set_element_collection.h"
#include "platform/scene/node.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioSetElement, "KavoAudio.AudioSetElement");

void AudioSetElement::Describe(Engine::Schema<AudioSetElement>& schema) {
    schema.Field("AudioClip", &AudioSetElement::m_AudioClip);
    schema.Field("AudioSource", &AudioSetElement::m_AudioSource);
    schema.Field("Loop", &AudioSetElement::m_Loop);
    schema.Field("MaxChannels", &AudioSetElement::m_MaxChannels);
    schema.Field("Type", &AudioSetElement::m_Type);
    schema.Field("UseSourceClip", &AudioSetElement::m_UseSourceClip);
    schema.Field("UseSourceLoop", &AudioSetElement::m_UseSourceLoop);
    schema.Field("UseSourceVolume", &AudioSetElement::m_UseSourceVolume);
    schema.Field("Volume", &AudioSetElement::m_Volume);
}

void AudioSetElement::Reset() {
    m_MaxChannels = 1;
    m_Volume = 1.0f;
    m_Type = AudioSetElementType::AudioClip;
}

// Runs for each variant on the node: the first to wake adds the collection, and the check keeps
// the others from adding a second.
void AudioSetElement::OnWake() {
    Engine::Node& node = GetNode();
    if (node.GetComponents<AudioSetElement>().size() > 1 && !node.GetComponent<AudioSetElementCollection>())
        node.AddComponent<AudioSetElementCollection>();
}

// A source-type element set to use its template's clip does not fall back on its own: without a
// template there is no clip, and Play returns none.
std::shared_ptr<Engine::AudioClip> AudioSetElement::PlaybackClip() const {
    if (IsSourceType() && m_UseSourceClip)
        return m_AudioSource ? m_AudioSource->Clip() : nullptr;
    return m_AudioClip;
}

AudioSetElementPlaybackMode AudioSetElement::PlaybackMode() const {
    bool loop = m_Loop;
    if (IsSourceType() && m_UseSourceLoop)
        loop = m_AudioSource && m_AudioSource->Loop();
    return loop ? AudioSetElementPlaybackMode::Loop : AudioSetElementPlaybackMode::PlayOnce;
}

// With an own volume of 0.5 and a template at 0.8, a source-type element that uses the source's
// volume gives 0.8, or 1.0 when the template is missing; otherwise it gives 0.5.
float AudioSetElement::PlaybackVolume() const {
    if (IsSourceType() && m_UseSourceVolume)
        return m_AudioSource ? m_AudioSource->Volume() : 1.0f;
    return m_Volume;
}

void AudioSetElement::Prepare(Engine::AudioSource& source) const {
    source.SetClip(PlaybackClip());
    source.SetLoop(PlaybackMode() == AudioSetElementPlaybackMode::Loop);
    source.SetVolume(PlaybackVolume());
}

// Returns none when a new voice may be made. With MaxChannels 2 and voices A, B, the next start
// takes A and leaves the order B, A. A limit of 0 or less counts as 1.
AudioPlayer* AudioSetElement::TakeVoice() {
    // Dead voices go first: they would fill channels, and the loop below uses each entry
    // unchecked.
    std::erase_if(m_AudioPlayers, [](const Engine::Ref<AudioPlayer>& voice) { return !voice; });
    size_t channels = static_cast<size_t>(std::max(1, m_MaxChannels));
    if (m_AudioPlayers.size() >= channels)
        return m_AudioPlayers.front().Get();  // the oldest, cut off
    for (const auto& voice : m_AudioPlayers)
        if (!voice->IsPlaying())
            return voice.Get();
    return nullptr;
}

// Relies on Play having checked that a manager exists. A template is cloned whenever one is set,
// whatever the element's type, and Prepare then puts the chosen clip, loop and volume over the
// clone's.
AudioPlayer* AudioSetElement::NewVoice() {
    AudioManager* manager = AudioManager::Instance();
    Engine::AudioSource* source = nullptr;
    if (m_AudioSource) {
        source = Engine::Node::Clone(m_AudioSource->GetNode()).GetComponent<Engine::AudioSource>();
    } else {
        source = &Engine::Node::Create(GetNode().Name()).AddComponent<Engine::AudioSource>();
        source->SetClip(m_AudioClip);
        source->SetLoop(m_Loop);
        source->SetVolume(m_Volume);
    }
    if (!source)
        return nullptr;
    source->SetPlayOnWake(false);
    Prepare(*source);
    return manager->Play(source, &GetNode());
}

AudioPlayer* AudioSetElement::Play() {
    if (!AudioManager::Instance() || !PlaybackClip())
        return nullptr;
    AudioPlayer* player = TakeVoice();
    if (player) {
        // A finished fade-out leaves the volume at 0, so a reused voice must be set up again.
        Prepare(player->Source());
        player->Play();
    } else if (!(player = NewVoice())) {
        return nullptr;
    }
    // Otherwise the player would go to the pool when its sound ends and be lent to others while
    // still listed here.
    player->SetDontPool(true);
    std::erase(m_AudioPlayers, Engine::Ref<AudioPlayer>(player));
    m_AudioPlayers.emplace_back(player);
    return player;
}

AudioPlayer* AudioSetElement::FadeIn(float duration) {
    // Play has to come first, since it cancels the fade running on the voice it starts.
    AudioPlayer* player = Play();
    if (player)
        player->FadeVolume(0.0f, m_Volume, duration, nullptr);
    return player;
}

void AudioSetElement::FadeOut(float duration) {
    for (const auto& voice : m_AudioPlayers) {
        if (!voice || !voice->IsPlaying())
            continue;
        // Without the stop, a faded voice would play on unheard and not count as free. If the
        // voice is started again in the meantime, the fade is cancelled together with this
        // callback.
        voice->FadeVolume(voice->Volume(), 0.0f, duration, [](AudioPlayer* faded) { faded->Stop(); });
    }
}

void AudioSetElement::Stop() {
    for (const auto& voice : m_AudioPlayers)
        if (voice)
            voice->Stop();
}

bool AudioSetElement::IsPlaying() const {
    return std::any_of(m_AudioPlayers.begin(), m_AudioPlayers.end(),
                       [](const Engine::Ref<AudioPlayer>& voice) { return voice && voice->IsPlaying(); });
}

}  // namespace KavoAudio
