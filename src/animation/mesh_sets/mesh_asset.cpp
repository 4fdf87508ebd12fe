/*
 * Holds the data of a single frame and derives its boxes: Bounds comes from the mesh itself, Crop
 * from the anchor and content size alone.
 */
#include "animation/mesh_sets/mesh_asset.h"

#include "platform/render/mesh.h"
#include "platform/scene/schema.h"

namespace KavoEngine {

ENGINE_REGISTER(MeshAsset, "KavoEngine.MeshAsset");

void MeshAsset::Describe(Engine::Schema<MeshAsset>& schema) {
    schema.Field("m_AnchorPoint", &MeshAsset::m_AnchorPoint);
    schema.Field("m_ContentSize", &MeshAsset::m_ContentSize);
    schema.Field("m_IsOpaque", &MeshAsset::m_IsOpaque);
    schema.Field("m_Mesh", &MeshAsset::m_Mesh);
}

Engine::Bounds MeshAsset::Bounds() const {
    return m_Mesh ? m_Mesh->GetBounds() : Engine::Bounds{};
}

Engine::Bounds MeshAsset::Crop() const {
    // An anchor of (0.5, 0) with a size of (2, 3) gives a box from (-1, 0) to (1, 3).
    Engine::Vector3 min(-m_AnchorPoint.x * m_ContentSize.x, -m_AnchorPoint.y * m_ContentSize.y, 0.0f);
    Engine::Vector3 max((1.0f - m_AnchorPoint.x) * m_ContentSize.x, (1.0f - m_AnchorPoint.y) * m_ContentSize.y, 0.0f);
    return Engine::Bounds::FromMinMax(min, max);
}

std::shared_ptr<Engine::Mesh> MeshAsset::ToMesh(const MeshAsset* asset) {
    return asset ? asset->m_Mesh : nullptr;
}

}  // namespace KavoEngine
