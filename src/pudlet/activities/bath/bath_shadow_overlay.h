#pragma once

#include "platform/scene/ref.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_overlay.h"

namespace Engine {
class MeshRenderer;
}

namespace Pudlet::Bath {

/// The baby's shadow on the water, riding one of its body parts.
class BathShadowOverlay final : public BabyPuppet::BodyPartOverlay {
public:
    static void Describe(Engine::Schema<BathShadowOverlay>& schema);

    Engine::MeshRenderer* MeshFilter();

private:
    Engine::Ref<Engine::MeshRenderer> m_MeshFilter;
};

}  // namespace Pudlet::Bath
