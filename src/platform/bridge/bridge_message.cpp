/*
 * Delivers a text from the native side to one scene object. It finds the target among the world's
 * roots, takes a snapshot of its components, then invokes the named operation on each component
 * whose type has it.
 */
#include "platform/bridge/bridge_message.h"

#include <vector>

#include "platform/core/data.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/scene/type_info.h"
#include "platform/scene/world.h"

namespace Engine {

bool SendBridgeMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    Node* target = nullptr;
    World::Get().ForEachRoot([&](Node& root) {
        // The walk goes on over the remaining roots, but the first match is kept; a root already
        // marked for destruction does not hide a later one of the same name.
        if (!target && root.Name() == objectName && !root.IsMarkedForDestroy())
            target = &root;
    });
    if (!target)
        return false;
    // A handler may change the node's components; walk a snapshot of live ones.
    std::vector<Ref<Component>> components;
    for (size_t i = 0; i < target->ComponentCount(); ++i)
        components.emplace_back(&target->GetComponentAt(i));
    bool delivered = false;
    Data argument(text);
    for (const Ref<Component>& component : components) {
        // Tested at its turn, since an earlier handler may have removed it.
        if (!component)
            continue;
        const TypeInfo* type = TypeRegistry::Of(*component);
        const OperationInfo* operation = type ? type->FindOperation(method) : nullptr;
        if (!operation)
            continue;
        operation->Invoke(component.Get(), argument, nullptr);
        delivered = true;
    }
    return delivered;
}

}  // namespace Engine
