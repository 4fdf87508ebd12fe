#include "pudlet/activities/dress/bodysuit_pattern.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(BodysuitPattern, "Pudlet.Dress.BodysuitPattern");

void BodysuitPattern::Describe(Engine::Schema<BodysuitPattern>& schema) {
    schema.Base<Engine::Component>();
}

Engine::MeshRenderer* BodysuitPattern::Renderer() {
    if (!m_Renderer)
        m_Renderer = GetComponent<Engine::MeshRenderer>();
    return m_Renderer.Get();
}

}  // namespace Pudlet::Dress
