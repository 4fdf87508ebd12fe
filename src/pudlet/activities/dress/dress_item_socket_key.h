#pragma once

#include <cstdint>

#include "platform/scene/schema.h"

namespace Pudlet::Dress {

/// The kinds of place on the baby where an item can be worn; an item and a socket match when they share a flag.
enum class DressItemSocketKey : int32_t {
    Hat = 1,
    Hair = 2,
    Moustache = 4,
    Neckwear = 8,
    Bodywear = 16,
    Footwear = 32,
};

/// Whether a set of flags holds any of the key's.
constexpr bool SharesSocketKey(int32_t keys, DressItemSocketKey key) {
    return (keys & static_cast<int32_t>(key)) != 0;
}

}  // namespace Pudlet::Dress

ENGINE_ENUM(Pudlet::Dress::DressItemSocketKey, {{"Hat", Pudlet::Dress::DressItemSocketKey::Hat},
                                                {"Hair", Pudlet::Dress::DressItemSocketKey::Hair},
                                                {"Moustache", Pudlet::Dress::DressItemSocketKey::Moustache},
                                                {"Neckwear", Pudlet::Dress::DressItemSocketKey::Neckwear},
                                                {"Bodywear", Pudlet::Dress::DressItemSocketKey::Bodywear},
                                                {"Footwear", Pudlet::Dress::DressItemSocketKey::Footwear}});
