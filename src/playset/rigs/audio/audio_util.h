#pragma once

namespace Engine {
class Node;
}

namespace KavoAudio {
class AudioPlayer;
}

namespace KavoPlayset::Audio {

/// Plays the sound that a scene object names.
class AudioUtil {
public:
    /// The sound bank on the object or above plays its entry named like the object; without a bank the object's
    /// own audio source plays under the audio manager, from its authored volume each time. Nothing for a
    /// missing object.
    static KavoAudio::AudioPlayer* PlayAudio(Engine::Node* item);
};

}  // namespace KavoPlayset::Audio
