/*
 * Finds the mesh renderer on the pattern's own node, caching it, so that Bodysuit can read and
 * write the stencil value on its material.
 */
#include "pudlet/activities/dress/bodysuit_pattern.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(BodysuitPattern, "Pudlet.Dress.BodysuitPattern");

void BodysuitPattern::Describe(Engine::Schema<BodysuitPattern>& schema) {
    schema.Base<Engine::Component>();
}

Engine::MeshRenderer* BodysuitPattern::Renderer() {
    return Engine::CachedOnNode(m_Renderer, GetNode());
}

}  // namespace Pudlet::Dress
