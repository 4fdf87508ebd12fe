#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Texture;
}

namespace Pudlet::World {

/// One stored value: a position, an event index or a photo. The store holds the photo alive while it keeps it.
using WorldStateValue = std::variant<Engine::Vector3, int32_t, std::shared_ptr<Engine::Texture>>;

/// The playset's memory of the hub between scene loads: where each baby was left, each baby's photo and the
/// state of the remembered props. It lives in memory only and survives scene loads.
class WorldState : public Engine::Component {
public:
    static void Describe(Engine::Schema<WorldState>& schema);

    /// The one store, found or made on first use; after quitting began, whatever there is.
    static WorldState* Current();
    static void Destroy();
    static bool IsQuitting() { return s_IsQuitting; }

    void Save(const std::string& key, WorldStateValue value);
    std::optional<WorldStateValue> Restore(const std::string& key, bool remove);
    void ClearAll(bool suspendSaving);
    bool IsSavingSuspended() const { return m_IsSavingSuspended; }
    void SetIsSavingSuspended(bool suspended) { m_IsSavingSuspended = suspended; }
    const std::map<std::string, WorldStateValue>& SaveData() const { return m_SaveData; }

    /// The names from the root down to the component's node, each followed by "/", then its type's full name.
    static std::string MakePathKey(const Engine::Component& component);
    /// The same for a node itself: the names alone.
    static std::string MakePathKey(const Engine::Node& node);

protected:
    void OnDestroy() override;
    void OnQuit() override;

private:
    std::map<std::string, WorldStateValue> m_SaveData;
    bool m_IsSavingSuspended = false;

    static inline Engine::Ref<WorldState> s_Current;
    static inline bool s_IsQuitting = false;
};

}  // namespace Pudlet::World
