#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoAudio {

enum class AudioSessionRecordPermission { Unknown = 0, Yes = 1, No = 2 };

/// The device's audio session. On this platform there is none to set up, and no microphone is asked for.
class AudioSessionUtil final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AudioSessionUtil>& schema);

    static void ConfigureAudioSession() {}
    static void BeginMicrophoneRecording() {}
    static void EndMicrophoneRecording() {}
    static AudioSessionRecordPermission HasMicrophoneAccess() { return AudioSessionRecordPermission::Unknown; }
};

}  // namespace KavoAudio
