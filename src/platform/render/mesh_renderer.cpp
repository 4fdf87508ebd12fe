/*
 * Registers the mesh renderer by name and describes its mesh field on top of what Renderer
 * describes.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/mesh.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(MeshRenderer, "Engine.MeshRenderer");

void MeshRenderer::Describe(Schema<MeshRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("Mesh", &MeshRenderer::m_Mesh);
}

}  // namespace Engine
