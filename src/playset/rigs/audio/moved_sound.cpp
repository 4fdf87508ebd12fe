#include "playset/rigs/audio/moved_sound.h"

#include "platform/scene/node.h"

namespace KavoPlayset::Audio {

ENGINE_REGISTER(MovedSound, "KavoPlayset.Audio.MovedSound");

void MovedSound::Describe(Engine::Schema<MovedSound>& schema) {
    schema.Field("m_AuthoredVolume", &MovedSound::m_AuthoredVolume);
    schema.Field("m_Home", &MovedSound::m_Home);
    schema.Field("m_HasHome", &MovedSound::m_HasHome);
}

void MovedSound::SetHome(Engine::Node* home) {
    m_Home = home;
    m_HasHome = home != nullptr;
}

void MovedSound::OnUpdate() {
    // The audio manager outlives every scene; a sound left under it after its scene unloaded would be kept for
    // the rest of the run.
    if (m_HasHome && !m_Home && !GetNode().IsMarkedForDestroy())
        Engine::Node::Destroy(GetNode());
}

}  // namespace KavoPlayset::Audio
