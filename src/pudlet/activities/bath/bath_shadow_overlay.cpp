#include "pudlet/activities/bath/bath_shadow_overlay.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathShadowOverlay, "Pudlet.Bath.BathShadowOverlay");

void BathShadowOverlay::Describe(Engine::Schema<BathShadowOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
}

Engine::MeshRenderer* BathShadowOverlay::MeshFilter() {
    if (!m_MeshFilter)
        m_MeshFilter = GetNode().GetComponentInChildren<Engine::MeshRenderer>(true);
    return m_MeshFilter.Get();
}

}  // namespace Pudlet::Bath
