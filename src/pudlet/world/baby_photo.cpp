#include "pudlet/world/baby_photo.h"

#include <algorithm>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "pudlet/world/world_state.h"

namespace Pudlet::World {

ENGINE_REGISTER(BabyPhoto, "Pudlet.World.BabyPhoto");

void BabyPhoto::Describe(Engine::Schema<BabyPhoto>& schema) {
    schema.Field("m_BabyName", &BabyPhoto::m_BabyName);
    schema.Field("m_DefaultObject", &BabyPhoto::m_DefaultObject);
    schema.Field("m_PhotoObject", &BabyPhoto::m_PhotoObject);
}

std::string BabyPhoto::GetKey(BabyPuppet::BabyName name) {
    return std::string("BabyPhotoTexture-") + BabyNameText(name);
}

std::shared_ptr<Engine::Texture> BabyPhoto::GetPhoto(BabyPuppet::BabyName name) {
    WorldState* state = WorldState::Current();
    if (!state)
        return nullptr;
    auto value = state->Restore(GetKey(name), false);
    if (!value)
        return nullptr;
    const auto* texture = std::get_if<std::shared_ptr<Engine::Texture>>(&*value);
    return texture ? *texture : nullptr;
}

void BabyPhoto::SetPhoto(BabyPuppet::BabyName name, std::shared_ptr<Engine::Texture> texture) {
    if (WorldState* state = WorldState::Current())
        state->Save(GetKey(name), std::move(texture));
}

namespace {

/// A copy of the card's mesh whose texture coordinates lay a square picture over it: centred, as large as the
/// card's longer side, so that the shorter side trims the picture rather than squeezing it.
std::shared_ptr<Engine::Mesh> PhotoCard(const Engine::Mesh& card) {
    Engine::Bounds bounds = card.GetBounds();
    float side = std::max(bounds.Size().x, bounds.Size().y);
    std::vector<Engine::Vector2> uvs;
    uvs.reserve(card.Vertices().size());
    for (const Engine::Vector3& vertex : card.Vertices())
        uvs.emplace_back(0.5f + (vertex.x - bounds.Center.x) / side, 0.5f + (vertex.y - bounds.Center.y) / side);
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetName(card.Name() + " Photo");
    mesh->SetVertices(card.Vertices());
    mesh->SetColors(card.Colors());
    mesh->SetUvs(std::move(uvs));
    mesh->SetIndices(card.Indices());
    return mesh;
}

}  // namespace

Engine::Renderer* BabyPhoto::PhotoRenderer() {
    if (!m_PhotoRenderer && m_PhotoObject) {
        m_PhotoRenderer = m_PhotoObject->GetComponent<Engine::Renderer>();
        // Drawn art has no texture coordinates, and a mesh without them shows one texel of the photo.
        auto* card = dynamic_cast<Engine::MeshRenderer*>(m_PhotoRenderer.Get());
        if (card && card->GetMesh() && card->GetMesh()->Uvs().empty())
            card->SetMesh(PhotoCard(*card->GetMesh()));
        // Drawn art is coloured by its vertices alone; the card needs a material that shows a texture.
        if (Engine::Renderer* renderer = m_PhotoRenderer.Get()) {
            const std::shared_ptr<Engine::Material>& shown = renderer->GetMaterial();
            if (shown && !shown->HasProperty("_MainTex")) {
                auto textured = std::make_shared<Engine::Material>(Engine::Shader::Find("Engine/Textured"));
                textured->SetColor(shown->GetColor());
                renderer->SetMaterial(std::move(textured));
            }
        }
    }
    return m_PhotoRenderer.Get();
}

void BabyPhoto::Refresh() {
    std::shared_ptr<Engine::Texture> photo = GetPhoto(m_BabyName);
    Engine::Renderer* renderer = PhotoRenderer();
    std::shared_ptr<Engine::Material> material = renderer ? renderer->GetMaterial() : nullptr;
    // A texture the frame showed and no longer will is released here; the stored photo is left alone.
    if (material && material->MainTexture() && material->MainTexture() != photo)
        material->SetMainTexture(nullptr);
    if (m_DefaultObject)
        m_DefaultObject->SetActive(photo == nullptr);
    if (m_PhotoObject)
        m_PhotoObject->SetActive(photo != nullptr);
    if (material)
        material->SetMainTexture(photo);
}

}  // namespace Pudlet::World
