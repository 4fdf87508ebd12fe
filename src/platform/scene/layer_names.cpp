/*
 * Keeps one process-wide table of layer names and turns names into layer numbers and bit masks.
 */
#include "platform/scene/layer_names.h"

#include <array>

namespace Engine {
namespace {

std::array<std::string, LayerNames::LAYER_COUNT>& Table() {
    static std::array<std::string, LayerNames::LAYER_COUNT> names{"Default", "TransparentFX", "Ignore Raycast",
                                                                  "",        "Water",         "UI"};
    return names;
}

}  // namespace

// Numbers outside 0 to 31 share one static empty string, so the returned reference stays valid.
const std::string& LayerNames::Name(int layer) {
    static const std::string none;
    return layer >= 0 && layer < LAYER_COUNT ? Table()[layer] : none;
}

void LayerNames::SetName(int layer, std::string name) {
    if (layer >= 0 && layer < LAYER_COUNT)
        Table()[layer] = std::move(name);
}

int LayerNames::Layer(std::string_view name) {
    // Without this an empty name would match the first unnamed layer.
    if (name.empty())
        return -1;
    for (int i = 0; i < LAYER_COUNT; ++i)
        if (Table()[i] == name)
            return i;
    return -1;
}

uint32_t LayerNames::Mask(const std::vector<std::string>& names) {
    // "Default" and "UI" are layers 0 and 5, giving 1 | 32 = 33.
    uint32_t mask = 0;
    for (const std::string& name : names)
        if (int layer = Layer(name); layer >= 0)
            mask |= 1u << layer;
    return mask;
}

}  // namespace Engine
