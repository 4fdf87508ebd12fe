#pragma once

#include "platform/scene/schema.h"

namespace Engine {

/// The name that an enumeration's ENGINE_ENUM table gives a value, or an empty text for a value it does not name.
template <class E>
const char* EnumName(E value) {
    static_assert(EnumNames<E>::Defined, "the enumeration has no ENGINE_ENUM name table");
    for (const auto& [name, named] : EnumNames<E>::Values())
        if (named == value)
            return name;
    return "";
}

}  // namespace Engine
