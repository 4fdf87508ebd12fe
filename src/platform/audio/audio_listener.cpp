/*
 * Keeps one master volume in a static shared by all listeners and passes each change to Audio; a
 * non-finite value becomes silence.
 */
#include "platform/audio/audio_listener.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(AudioListener, "Engine.AudioListener");

void AudioListener::Describe(Schema<AudioListener>&) {}

void AudioListener::SetVolume(float volume) {
    s_Volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    Audio::ApplyListenerVolume(s_Volume);
}

}  // namespace Engine
