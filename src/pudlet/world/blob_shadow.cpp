/*
 * Redraws a baby's floor shadow in each late update from the baby's height, state and visible
 * mesh. The baby is found among the node's parents, and its multiplexer supplies the animator
 * whose bounds give the shadow's centre and width. Height then drives size and opacity in opposite
 * directions.
 */
#include "pudlet/world/blob_shadow.h"

#include <algorithm>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/world/world_baby.h"

namespace Pudlet::World {

ENGINE_REGISTER(BlobShadow, "Pudlet.World.BlobShadow");

constexpr float FULL_HEIGHT = 3.0f;  // units above the floor at which the shadow is fully grown
constexpr float CARRIED_AT_LEAST = 0.5f;
constexpr float SMALLEST = 0.01f, LARGEST = 1.25f;
constexpr float FAINTEST = 0.05f, DARKEST = 0.25f;

void BlobShadow::Describe(Engine::Schema<BlobShadow>& schema) {
    schema.Field("m_FloorOffset", &BlobShadow::m_FloorOffset);
    schema.Field("m_WidthScale", &BlobShadow::m_WidthScale);
}

void BlobShadow::Reset() {
    m_FloorOffset = 0.0f;
    m_WidthScale = 1.0f;
}

WorldBaby* BlobShadow::Baby() {
    return Engine::CachedInParent(m_Baby, GetNode());
}

Engine::MeshRenderer* BlobShadow::Renderer() {
    return Engine::CachedInChildren(m_Renderer, GetNode(), true);
}

std::shared_ptr<Engine::Material> BlobShadow::Material() {
    Engine::MeshRenderer* renderer = Renderer();
    return renderer ? renderer->GetMaterial() : nullptr;
}

void BlobShadow::OnStart() {
    // Kept as the fixed base for y and z, so that growth is not multiplied into the previous
    // frame's scale.
    m_InitialScale = GetNode().LocalScale();
}

void BlobShadow::OnLateUpdate() {
    WorldBaby* baby = Baby();
    KavoMesh::MeshAnimatorMultiplexer* mux = baby ? baby->Mux() : nullptr;
    KavoMesh::MeshAnimator* shown = mux ? mux->Animator() : nullptr;
    if (!shown)
        return;
    // The identity rotation, with w first, keeps the shadow level when the baby above it in the
    // node tree tilts.
    GetNode().SetRotation(Engine::Quaternion(1, 0, 0, 0));
    Engine::Bounds bounds = shown->Bounds();
    GetNode().SetPosition({bounds.Center.x, baby->FloorY() + m_FloorOffset, GetNode().Position().z});
    // At 1.5 units above the floor t is 0.5, so grow is 0.63 and alpha 0.15. A carried baby at
    // 0.75 units has its t of 0.25 raised to 0.5 and gets the same shadow.
    float t = Engine::Math::InverseLerp(0.0f, FULL_HEIGHT, baby->Position().y - baby->FloorY());
    if (baby->State() == WorldBaby::WorldBabyState::Carrying)
        t = std::max(t, CARRIED_AT_LEAST);
    float grow = Engine::Math::Lerp(SMALLEST, LARGEST, t);
    GetNode().SetLocalScale({grow * bounds.Size().x * m_WidthScale, grow * m_InitialScale.y, grow * m_InitialScale.z});
    if (auto material = Material()) {
        Engine::Color color = material->GetColor();
        // Uses 1 - t because a higher baby casts a fainter shadow: alpha is 0.25 at the floor and
        // 0.05 at FULL_HEIGHT.
        color.a = Engine::Math::Lerp(FAINTEST, DARKEST, 1.0f - t);
        material->SetColor(color);
    }
}

}  // namespace Pudlet::World
