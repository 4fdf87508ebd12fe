#pragma once

#include <string>

#include "platform/scene/schema.h"

namespace Pudlet::BabyPuppet {

/// The four babies of the playset. The enumerator names are data: world-state keys and scene files spell them.
enum class BabyName : int32_t { Wubbin = 0, Tazzle = 1, Pomrik = 2, Flinny = 3 };

constexpr int BABY_NAME_COUNT = 4;

inline const char* BabyNameText(BabyName name) {
    switch (name) {
        case BabyName::Wubbin:
            return "Wubbin";
        case BabyName::Tazzle:
            return "Tazzle";
        case BabyName::Pomrik:
            return "Pomrik";
        case BabyName::Flinny:
            return "Flinny";
    }
    return "Wubbin";
}

}  // namespace Pudlet::BabyPuppet

ENGINE_ENUM(Pudlet::BabyPuppet::BabyName, {{"Wubbin", Pudlet::BabyPuppet::BabyName::Wubbin},
                                           {"Tazzle", Pudlet::BabyPuppet::BabyName::Tazzle},
                                           {"Pomrik", Pudlet::BabyPuppet::BabyName::Pomrik},
                                           {"Flinny", Pudlet::BabyPuppet::BabyName::Flinny}});
