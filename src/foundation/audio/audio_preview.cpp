/*
 * Destroys the whole node it sits on at start, not just the component itself.
 */
#include "foundation/audio/audio_preview.h"

#include "platform/scene/node.h"

namespace KavoAudio {

ENGINE_REGISTER(AudioPreview, "KavoAudio.AudioPreview");

void AudioPreview::Describe(Engine::Schema<AudioPreview>&) {}

void AudioPreview::OnStart() {
    Engine::Node::Destroy(GetNode());
}

}  // namespace KavoAudio
