/*
 * Answers a range query by moving two markers, created on first use and then reused, to the ends
 * of the range and passing them to the base map's GetPoints as its bounds.
 */
#include "playset/rigs/looking/look_target_map.h"

namespace KavoPlayset::Looking {

ENGINE_REGISTER(LookTargetMap, "KavoPlayset.Looking.LookTargetMap");

void LookTargetMap::Describe(Engine::Schema<LookTargetMap>&) {}

LookTargetMap::RangeMarker& LookTargetMap::RangeMin() {
    if (!m_RangeMin)
        m_RangeMin = std::make_unique<RangeMarker>();
    return *m_RangeMin;
}

LookTargetMap::RangeMarker& LookTargetMap::RangeMax() {
    if (!m_RangeMax)
        m_RangeMax = std::make_unique<RangeMarker>();
    return *m_RangeMax;
}

std::vector<ILookTarget*> LookTargetMap::GetTargets(Engine::Vector2 min, Engine::Vector2 max) {
    RangeMin().SetPosition(min);
    RangeMax().SetPosition(max);
    return GetPoints(RangeMin(), RangeMax());
}

}  // namespace KavoPlayset::Looking
