/*
 * Looks names up by their index in the given table; GetMask then takes the engine's own name for
 * that index, so a content and the engine may name the same layer differently.
 */
#include "shell/content/layer_mask.h"

#include "platform/core/log.h"
#include "platform/scene/layer_names.h"

namespace KavoApp::Content {

int LayerMask::NameToLayer(const Map& map, const std::string& name) {
    for (size_t i = 0; i < map.size(); ++i)
        if (map[i] && *map[i] == name)
            return static_cast<int>(i);
    return -1;
}

std::string LayerMask::LayerToName(const Map& map, int layer) {
    if (layer < 0 || layer >= Engine::LayerNames::LAYER_COUNT)
        Engine::Log::Error("Layer index is out of bounds: {0}", layer);
    // The error above does not end the call: layer 40 is logged, yet still named if the table has
    // 41 entries.
    if (layer < 0 || static_cast<size_t>(layer) >= map.size())
        return {};
    return map[layer].value_or("");
}

int LayerMask::GetMask(const Map& map, const std::vector<std::string>& names) {
    std::vector<std::string> engineNames;
    for (const std::string& name : names) {
        int layer = NameToLayer(map, name);
        engineNames.push_back(layer < 0 ? std::string() : Engine::LayerNames::Name(layer));
    }
    return static_cast<int>(Engine::LayerNames::Mask(engineNames));
}

}  // namespace KavoApp::Content
