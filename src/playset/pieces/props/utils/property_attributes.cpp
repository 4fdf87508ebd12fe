/*
 * Converts between a registered type and the text key stored for it, with null and the empty key
 * standing for each other.
 */
#include "playset/pieces/props/utils/property_attributes.h"

#include "platform/scene/type_info.h"

namespace KavoPlayset::Utils::PropertyAttributes {

std::string SubclassAttribute::GetSerializedName(const Engine::TypeInfo* type) {
    return type ? type->Name : std::string();
}

const Engine::TypeInfo* SubclassAttribute::GetKeyType(std::string_view key) {
    return key.empty() ? nullptr : Engine::TypeRegistry::Find(key);
}

}  // namespace KavoPlayset::Utils::PropertyAttributes
