#include "playset/rigs/audio/audio_util.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_set.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Audio {

KavoAudio::AudioPlayer* AudioUtil::PlayAudio(Engine::Node* item) {
    if (!item)
        return nullptr;
    if (auto* bank = item->GetComponentInParent<KavoAudio::AudioSet>(true))
        return bank->Play(item->Name());
    auto* source = item->GetComponent<Engine::AudioSource>();
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    // The source stays under its own parent; the manager places it at that parent's origin.
    return source && manager ? manager->Play(source, item->Parent()) : nullptr;
}

}  // namespace KavoPlayset::Audio
