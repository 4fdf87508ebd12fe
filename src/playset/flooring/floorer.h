#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/flooring/floorable.h"

namespace KavoPlayset::Flooring {

/// Lands pieces on one floor for the socket drivers, with a sound at each landing and at the next call after a
/// landed piece has left the floor.
class Floorer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Floorer>& schema);

    void ApplyFloorer(const IFloorable* item);
    /// The configured floor, whatever the item.
    IFloor* GetFloor(const IFloorable* item = nullptr) const;
    void SetFloor(Engine::Component* floor) { m_Floor = floor; }
    /// The objects that name the landing and lift-off sounds.
    void SetSounds(Engine::Node* attach, Engine::Node* detach);

private:
    bool IsAmongFloored(const Floorable& floorable) const;
    void Forget(const Floorable& floorable);

    Engine::Ref<Engine::Component> m_Floor;  // a component that is an IFloor
    Engine::Ref<Engine::Node> m_AttachAudio;
    Engine::Ref<Engine::Node> m_DetachAudio;
    std::vector<Engine::Ref<Floorable>> m_FlooredItems;
};

}  // namespace KavoPlayset::Flooring
