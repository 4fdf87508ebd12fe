/*
 * Registers the component with an empty schema; its operations are inline stubs.
 */
#include "foundation/audio/audio_session_util.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioSessionUtil, "KavoAudio.AudioSessionUtil");

void AudioSessionUtil::Describe(Engine::Schema<AudioSessionUtil>&) {}

}  // namespace KavoAudio
