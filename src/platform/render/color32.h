#pragma once

#include <cstdint>

#include "platform/math/types.h"

namespace Engine {

/// A colour in eight bits a channel, as meshes store it.
struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace Engine
