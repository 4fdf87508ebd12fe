#include "playset/rigs/audio/audio_util.h"

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_set.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/node.h"
#include "playset/rigs/audio/moved_sound.h"

namespace KavoPlayset::Audio {

namespace {

/// The first play of an object's own source remembers its authored volume and its home; every play starts from
/// that volume, so that callers who scale the volume of what they play never compound their scaling.
void PrepareOwnSource(Engine::Node& item, Engine::AudioSource& source) {
    auto* moved = item.GetComponent<MovedSound>();
    if (!moved) {
        moved = &item.AddComponent<MovedSound>();
        moved->SetAuthoredVolume(source.Volume());
        moved->SetHome(item.Parent() ? &item.Root() : nullptr);
    }
    source.SetVolume(moved->AuthoredVolume());
}

}  // namespace

KavoAudio::AudioPlayer* AudioUtil::PlayAudio(Engine::Node* item) {
    if (!item)
        return nullptr;
    if (auto* bank = item->GetComponentInParent<KavoAudio::AudioSet>(true))
        return bank->Play(item->Name());
    auto* source = item->GetComponent<Engine::AudioSource>();
    KavoAudio::AudioManager* manager = KavoAudio::AudioManager::Instance();
    if (!source || !manager || !source->Clip())
        return nullptr;
    PrepareOwnSource(*item, *source);
    return manager->Play(source, &manager->Transform());
}

}  // namespace KavoPlayset::Audio
