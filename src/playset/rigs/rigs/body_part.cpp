#include "playset/rigs/rigs/body_part.h"

#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(BodyPart, "KavoPlayset.Rigs.BodyPart");

void BodyPart::Describe(Engine::Schema<BodyPart>& schema) {
    schema.Field("m_Key", &BodyPart::m_Key);
}

Engine::MeshRenderer* BodyPart::GetMeshRenderer() {
    return Engine::CachedInChildren(m_MeshRenderer, GetNode());
}

std::shared_ptr<Engine::Mesh> BodyPart::GetMesh() {
    Engine::MeshRenderer* renderer = GetMeshRenderer();
    return renderer ? renderer->GetMesh() : nullptr;
}

void BodyPart::SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
    if (Engine::MeshRenderer* renderer = GetMeshRenderer())
        renderer->SetMesh(std::move(mesh));
}

Engine::Bounds BodyPart::MeshBounds() {
    std::shared_ptr<Engine::Mesh> mesh = GetMesh();
    return mesh ? mesh->GetBounds() : Engine::Bounds{};
}

Engine::Vector2 BodyPart::LocalPosition() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

void BodyPart::SetLocalPosition(Engine::Vector2 position) {
    GetNode().SetLocalPosition({position, GetNode().LocalPosition().z});
}

}  // namespace KavoPlayset::Rigs
