#pragma once

#include "playset/motion/capability.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoPlayset::Trashing {

/// A piece that trash spots may swallow.
class ITrashable : public virtual Sockets::ISocketable {
public:
    virtual bool IsTrashable() const = 0;
};

/// Tells whether anything may be thrown away.
class TrashableUtil {
public:
    template <class Item>
    static bool IsTrashable(const Item* item) {
        const ITrashable* trashable = Core::AsCapability<ITrashable>(item);
        return trashable && trashable->IsTrashable();
    }
};

}  // namespace KavoPlayset::Trashing
