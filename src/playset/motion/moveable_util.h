#pragma once

#include "playset/motion/body_interfaces.h"
#include "playset/motion/capability.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Core {

/// Reads the body of any item.
class MoveableUtil {
public:
    /// The item's body when it implements IMoveable, else nullptr.
    template <class Item>
    static Moveable* GetMoveable(const Item* item) {
        const IMoveable* moveable = AsCapability<IMoveable>(item);
        return moveable ? moveable->GetMoveable() : nullptr;
    }
    /// That body's node, else nullptr.
    template <class Item>
    static Engine::Node* GetTransform(const Item* item) {
        Moveable* moveable = GetMoveable(item);
        return moveable ? &moveable->Transform() : nullptr;
    }
};

}  // namespace KavoPlayset::Core
