#include "pudlet/world/baby_photo.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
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

Engine::Renderer* BabyPhoto::PhotoRenderer() {
    if (!m_PhotoRenderer && m_PhotoObject)
        m_PhotoRenderer = m_PhotoObject->GetComponent<Engine::Renderer>();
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
