#pragma once

#include <utility>

#include "platform/scene/event.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/capability.h"
#include "playset/motion/grabbable.h"

namespace KavoPlayset::Core {

/// Reads the grab state of any item and subscribes to its grabs and releases.
class GrabbableUtil {
public:
    using Action = std::function<void(Grabbable&, const Grabbable::TouchPointer&)>;

    /// The item's grabbable when it implements IGrabbable, else nullptr.
    template <class Item>
    static Grabbable* GetGrabbable(const Item* item) {
        const IGrabbable* grabbable = AsCapability<IGrabbable>(item);
        return grabbable ? grabbable->GetGrabbable() : nullptr;
    }
    /// False without a grabbable.
    template <class Item>
    static bool IsGrabbed(const Item* item) {
        Grabbable* grabbable = GetGrabbable(item);
        return grabbable && grabbable->IsGrabbed();
    }

    /// Subscribe an action, tied to an owner when one is given; a default connection when there is no grabbable.
    template <class Item>
    static Engine::Connection AddGrabAction(const Item* item, Action action, const Engine::Object* owner = nullptr) {
        Grabbable* grabbable = GetGrabbable(item);
        return grabbable ? grabbable->OnGrab.Subscribe(owner, std::move(action)) : Engine::Connection{};
    }
    template <class Item>
    static void RemoveGrabAction(const Item* item, Engine::Connection connection) {
        if (Grabbable* grabbable = GetGrabbable(item))
            grabbable->OnGrab.Unsubscribe(connection);
    }
    template <class Item>
    static Engine::Connection AddReleaseAction(const Item* item, Action action, const Engine::Object* owner = nullptr) {
        Grabbable* grabbable = GetGrabbable(item);
        return grabbable ? grabbable->OnRelease.Subscribe(owner, std::move(action)) : Engine::Connection{};
    }
    template <class Item>
    static void RemoveReleaseAction(const Item* item, Engine::Connection connection) {
        if (Grabbable* grabbable = GetGrabbable(item))
            grabbable->OnRelease.Unsubscribe(connection);
    }
};

}  // namespace KavoPlayset::Core
