#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The engine's names for its 32 node layers, and masks built from names. Unnamed layers read as "".
class LayerNames {
public:
    static constexpr int LAYER_COUNT = 32;
    static const std::string& Name(int layer);
    static void SetName(int layer, std::string name);
    /// The first layer with the name, or -1.
    static int Layer(std::string_view name);
    /// One bit for each named layer found; unnamed or unknown names add nothing.
    static uint32_t Mask(const std::vector<std::string>& names);
};

}  // namespace Engine
