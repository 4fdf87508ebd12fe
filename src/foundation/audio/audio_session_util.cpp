#include "foundation/audio/audio_session_util.h"

#include "platform/scene/node.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioSessionUtil, "KavoAudio.AudioSessionUtil");
ENGINE_REGISTER(AudioPreview, "KavoAudio.AudioPreview");

void AudioSessionUtil::Describe(Engine::Schema<AudioSessionUtil>&) {}
void AudioPreview::Describe(Engine::Schema<AudioPreview>&) {}

void AudioPreview::OnStart() {
    Engine::Node::Destroy(GetNode());
}

}  // namespace KavoAudio
