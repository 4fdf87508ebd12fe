/*
 * Extends the body part overlay with a cached lookup of a MeshRenderer among its children, which
 * MeshFilter() returns; it describes no fields of its own.
 */
#include "pudlet/activities/bath/bath_shadow_overlay.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathShadowOverlay, "Pudlet.Bath.BathShadowOverlay");

void BathShadowOverlay::Describe(Engine::Schema<BathShadowOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
}

Engine::MeshRenderer* BathShadowOverlay::MeshFilter() {
    return Engine::CachedInChildren(m_MeshFilter, GetNode(), true);
}

}  // namespace Pudlet::Bath
