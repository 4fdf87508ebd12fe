/*
 * Shows one baby's stored photo, or a default object while there is none. Photos travel through
 * the current WorldState under a key per baby, so SetPhoto stores nothing without one. SetPhoto
 * does not notify frames; Refresh fetches the photo.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/world/baby_names.h"

namespace Engine {
class Renderer;
class Texture;
}  // namespace Engine

namespace Pudlet::World {

/// A baby's photo frame in the hub, and the hand-over of the photo that the dress-up activity takes.
class BabyPhoto : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabyPhoto>& schema);

    static std::string GetKey(BabyPuppet::BabyName name);
    static std::shared_ptr<Engine::Texture> GetPhoto(BabyPuppet::BabyName name);
    static void SetPhoto(BabyPuppet::BabyName name, std::shared_ptr<Engine::Texture> texture);

    BabyPuppet::BabyName GetBabyName() const { return m_BabyName; }
    Engine::Node* DefaultObject() const { return m_DefaultObject.Get(); }
    Engine::Node* PhotoObject() const { return m_PhotoObject.Get(); }
    // The first lookup also prepares the renderer, adding missing texture coordinates and
    // replacing a material that has no _MainTex.
    Engine::Renderer* PhotoRenderer();

    void Refresh();

protected:
    void OnEnable() override { Refresh(); }

private:
    BabyPuppet::BabyName m_BabyName = BabyPuppet::BabyName::Wubbin;
    Engine::Ref<Engine::Node> m_DefaultObject;
    Engine::Ref<Engine::Node> m_PhotoObject;
    Engine::Ref<Engine::Renderer> m_PhotoRenderer;
};

}  // namespace Pudlet::World
