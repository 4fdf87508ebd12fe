#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::PuppetWorld {

/// Switches the puppet's face behaviours as the baby is carried, attached and landed.
class BabyBehaviourController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabyBehaviourController>& schema);
    BabyPuppet::Puppet* GetPuppet();
    void OnGrab();
    void OnAttach();
    void OnLand();

private:
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::PuppetWorld
