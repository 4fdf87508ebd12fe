#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Activity {

/// Shakes the puppet's limbs with the device's motion: each frame every part gets one spring pull towards where
/// the shake would throw it.
class BabyShaker : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabyShaker>& schema) {}

    BabyPuppet::Puppet* Puppet();
    /// Where a part whose tip is at endPoint and rests at restingEndPoint is pulled for an acceleration a.
    static Engine::Vector2 ShakeTarget(Engine::Vector2 endPoint, Engine::Vector2 restingEndPoint, Engine::Vector2 a,
                                       float limit);

    static constexpr float STRENGTH_SHARE = 0.2f;  // of the pull controller's strength
    static constexpr float LIMIT_SHARE = 0.66f;    // of the pull controller's distance limit
    static constexpr float LEG_SHARE = 0.5f;       // legs are pulled at half strength

protected:
    void OnUpdate() override;

private:
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Activity
