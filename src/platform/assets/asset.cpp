/*
 * Finds type info by the asset's run-time class, not its base.
 */
#include "platform/assets/asset.h"

#include <typeindex>

#include "platform/scene/type_info.h"

namespace Engine {

const TypeInfo* Asset::GetTypeInfo() const {
    return TypeRegistry::Find(std::type_index(typeid(*this)));
}

}  // namespace Engine
