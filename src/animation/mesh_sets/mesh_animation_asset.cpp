/*
 * Holds the data of an animation with one mesh per frame and derives its frame time, bounds and
 * crop. Bounds and crop are stored values that SetMeshes() does not refresh, so both
 * recalculations must follow a change of frames.
 */
#include "animation/mesh_sets/mesh_animation_asset.h"

#include "animation/mesh_sets/mesh_asset.h"
#include "animation/mesh_sets/mesh_audio_asset.h"
#include "platform/scene/schema.h"

namespace KavoEngine {

ENGINE_REGISTER(MeshAnimationAsset, "KavoEngine.MeshAnimationAsset");

// m_Path is left out, so it is not stored with the asset.
void MeshAnimationAsset::Describe(Engine::Schema<MeshAnimationAsset>& schema) {
    schema.Field("m_AnchorPoint", &MeshAnimationAsset::m_AnchorPoint);
    schema.Field("m_ContentSize", &MeshAnimationAsset::m_ContentSize);
    schema.Field("m_Audio", &MeshAnimationAsset::m_Audio);
    schema.Field("m_Bounds", &MeshAnimationAsset::m_Bounds);
    schema.Field("m_Crop", &MeshAnimationAsset::m_Crop);
    schema.Field("m_Duration", &MeshAnimationAsset::m_Duration);
    schema.Field("m_Meshes", &MeshAnimationAsset::m_Meshes);
}

float MeshAnimationAsset::Interval() const {
    if (m_Meshes.empty())
        return 0;
    // Empty elements count as frames too: 3 seconds over 60 elements give 0.05 seconds each.
    return m_Duration / static_cast<float>(m_Meshes.size());
}

void MeshAnimationAsset::RecalculateBounds() {
    Engine::Bounds bounds;
    // Empty frames add nothing to the box.
    for (const auto& mesh : m_Meshes)
        if (mesh)
            bounds.Encapsulate(mesh->Bounds());
    m_Bounds = bounds;
}

void MeshAnimationAsset::RecalculateCrop() {
    Engine::Bounds crop;
    for (const auto& mesh : m_Meshes)
        if (mesh)
            crop.Encapsulate(mesh->Crop());
    m_Crop = crop;
}

}  // namespace KavoEngine
