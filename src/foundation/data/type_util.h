#pragma once

#include <string_view>

#include "platform/scene/type_info.h"

/// Types by their full dotted names, looked up once and remembered, misses included.
namespace KavoUtils::TypeUtil {

/// None for empty text or an unknown name.
const Engine::TypeInfo* GetType(std::string_view value);

}  // namespace KavoUtils::TypeUtil
