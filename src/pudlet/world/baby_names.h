#pragma once

#include <string>

#include "platform/scene/enum_name.h"
#include "pudlet/puppet/puppet_types.h"

namespace Pudlet::World {

constexpr int BABY_NAME_COUNT = 4;

/// A baby's enumerator name, as world-state keys spell it.
inline std::string BabyNameText(BabyPuppet::BabyName name) {
    if (const char* text = Engine::EnumName(name); *text)
        return text;
    return std::to_string(static_cast<int>(name));
}

}  // namespace Pudlet::World
