/*
 * Offers one configured floor to the pieces passed to ApplyFloorer and plays a sound when one
 * lands. The list of landed pieces lets a later call tell a piece that has left the floor from one
 * that never landed.
 */
#include "playset/flooring/floorer.h"

#include <algorithm>

#include "playset/rigs/audio/audio_util.h"

namespace KavoPlayset::Flooring {

ENGINE_REGISTER(Floorer, "KavoPlayset.Flooring.Floorer");

void Floorer::Describe(Engine::Schema<Floorer>& schema) {
    schema.Field("Floor", &Floorer::m_Floor);
    schema.Field("AttachAudio", &Floorer::m_AttachAudio);
    schema.Field("DetachAudio", &Floorer::m_DetachAudio);
}

void Floorer::SetSounds(Engine::Node* attach, Engine::Node* detach) {
    m_AttachAudio = attach;
    m_DetachAudio = detach;
}

IFloor* Floorer::GetFloor(const IFloorable*) const {
    // Null when the component is unset or is not a floor; ApplyFloor then does nothing.
    return dynamic_cast<IFloor*>(m_Floor.Get());
}

bool Floorer::IsAmongFloored(const Floorable& floorable) const {
    return std::any_of(m_FlooredItems.begin(), m_FlooredItems.end(),
                       [&floorable](const Engine::Ref<Floorable>& item) { return item.Get() == &floorable; });
}

void Floorer::Forget(const Floorable& floorable) {
    // Also clears out entries whose reference has become empty.
    std::erase_if(m_FlooredItems,
                  [&floorable](const Engine::Ref<Floorable>& item) { return item.Get() == &floorable || !item; });
}

void Floorer::ApplyFloorer(const IFloorable* item) {
    Floorable* floorable = FloorableUtil::GetFloorable(item);
    if (!floorable || floorable->CurrentFloor())
        return;
    floorable->ApplyFloor(GetFloor(item));
    if (floorable->CurrentFloor()) {
        // A piece that left and lands again within one call is still listed: it is not added
        // twice, and only the landing sound plays.
        if (!IsAmongFloored(*floorable))
            m_FlooredItems.emplace_back(floorable);
        Audio::AudioUtil::PlayAudio(m_AttachAudio.Get());
    } else if (IsAmongFloored(*floorable)) {
        Forget(*floorable);
        Audio::AudioUtil::PlayAudio(m_DetachAudio.Get());
    }
}

}  // namespace KavoPlayset::Flooring
