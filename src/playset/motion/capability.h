#pragma once

#include <type_traits>

namespace KavoPlayset::Core {

/// An item seen through one of the library's capability interfaces, or nullptr when it does not implement it.
/// Items are whatever a caller holds: a piece, a component, or an interface of one.
template <class Interface, class Item>
const Interface* AsCapability(const Item* item) {
    if (!item)
        return nullptr;
    if constexpr (std::is_convertible_v<const Item*, const Interface*>)
        return item;
    else if constexpr (std::is_polymorphic_v<Item>)
        return dynamic_cast<const Interface*>(item);
    else
        return nullptr;
}

}  // namespace KavoPlayset::Core
