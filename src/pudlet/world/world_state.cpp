/*
 * Keeps hub values under string keys in a single persistent component. MakePathKey derives a key
 * from a place in the node tree, and Save and Restore meet through that key in one map. The
 * suspend flag blocks Save alone, so values already stored can still be restored.
 */
#include "pudlet/world/world_state.h"

#include "foundation/core/persistent_singleton.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

namespace Pudlet::World {

ENGINE_REGISTER(WorldState, "Pudlet.World.WorldState");

void WorldState::Describe(Engine::Schema<WorldState>& schema) {}

WorldState* WorldState::Current() {
    if (s_IsQuitting || Engine::World::Get().IsQuitting())
        return s_Current.Get();
    return KavoUtils::FindOrCreatePersistent(s_Current, "World State");
}

void WorldState::Destroy() {
    if (WorldState* current = s_Current.Get())
        Engine::Node::Destroy(current->GetNode());
    // Cleared at once, so the next Current() looks for or makes a store instead of returning the
    // one being destroyed.
    s_Current.Reset();
}

void WorldState::Save(const std::string& key, WorldStateValue value) {
    if (m_IsSavingSuspended)
        return;
    m_SaveData[key] = std::move(value);
}

std::optional<WorldStateValue> WorldState::Restore(const std::string& key, bool remove) {
    auto found = m_SaveData.find(key);
    if (found == m_SaveData.end())
        return std::nullopt;
    // Copied out before the erase, which would leave a reference into the map dangling.
    WorldStateValue value = found->second;
    if (remove)
        m_SaveData.erase(found);
    return value;
}

void WorldState::ClearAll(bool suspendSaving) {
    m_SaveData.clear();
    // Sets the flag either way: ClearAll(false) also resumes saving that was suspended earlier.
    m_IsSavingSuspended = suspendSaving;
}

std::string WorldState::MakePathKey(const Engine::Node& node) {
    std::string key;
    // Walks upwards and puts each name in front: "Baby" under "Hub" gives "Hub/Baby/". Siblings
    // with equal names share a key.
    for (const Engine::Node* at = &node; at; at = at->Parent())
        key.insert(0, at->Name() + "/");
    return key;
}

std::string WorldState::MakePathKey(const Engine::Component& component) {
    const Engine::TypeInfo* type = component.GetTypeInfo();
    return MakePathKey(component.GetNode()) + (type ? type->Name : std::string());
}

void WorldState::OnDestroy() {
    // A store destroyed after another has taken its place must not clear the newer reference.
    if (s_Current == this)
        s_Current.Reset();
}

void WorldState::OnQuit() {
    s_IsQuitting = true;
}

}  // namespace Pudlet::World
