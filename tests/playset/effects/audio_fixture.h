#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace EffectsTesting {

constexpr int SAMPLE_RATE = 44100;  // samples per second

/// A sound object with its own source: a quiet clip of the given length at the given volume.
inline Engine::Node& MakeSound(const std::string& name, float volume = 1.0f, float seconds = 5.0f) {
    Engine::Node& node = Engine::Node::Create(name);
    node.SetActive(false);
    Engine::AudioSource& source = node.AddComponent<Engine::AudioSource>();
    source.SetPlayOnWake(false);
    source.SetClip(Engine::AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(seconds * SAMPLE_RATE), 0.1f),
                                                  1, SAMPLE_RATE, name));
    source.SetVolume(volume);
    node.SetActive(true);
    return node;
}

inline void Frame() {
    Engine::World::Get().Frame(1.0f / 60.0f);
}

inline void Frames(int count) {
    for (int i = 0; i < count; ++i)
        Frame();
}

}  // namespace EffectsTesting
