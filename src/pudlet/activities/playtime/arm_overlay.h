#pragma once

#include "platform/scene/ref.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_overlay.h"

namespace Pudlet::Play {

class HandOverlay;

/// Rides one of the puppet's arms and carries that arm's hand point.
class ArmOverlay final : public BabyPuppet::BodyPartOverlay {
public:
    static void Describe(Engine::Schema<ArmOverlay>& schema);

    HandOverlay* Hand();

private:
    Engine::Ref<HandOverlay> m_Hand;
};

}  // namespace Pudlet::Play
