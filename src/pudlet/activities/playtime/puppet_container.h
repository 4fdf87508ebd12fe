#pragma once

#include <array>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Play {

class ArmOverlay;
class HandOverlay;

/// One baby's place in the toy play: its puppet among the children and the two arms whose hands hold toys.
class PuppetContainer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuppetContainer>& schema);

    /// Left hand first; a hand is none when its arm or hand point is missing.
    std::array<HandOverlay*, 2> Hands();
    std::array<ArmOverlay*, 2> Arms();
    HandOverlay* LeftHand();
    HandOverlay* RightHand();
    ArmOverlay* LeftArm() const;
    void SetLeftArm(ArmOverlay* arm);
    ArmOverlay* RightArm() const;
    void SetRightArm(ArmOverlay* arm);
    BabyPuppet::Puppet* Puppet();

    bool HandsFull();
    /// The empty hand nearest a point, the left one on a tie; none when both hold toys.
    HandOverlay* NearestEmptyHand(Engine::Vector2 otherPosition);
    /// The nearer hand, the left one on a tie.
    HandOverlay* NearestHand(Engine::Vector2 otherPosition);

private:
    Engine::Ref<ArmOverlay> m_LeftArm;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
    Engine::Ref<ArmOverlay> m_RightArm;
};

}  // namespace Pudlet::Play
