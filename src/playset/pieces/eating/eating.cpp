/*
 * Finds the eaters in a range by moving two reusable markers to its bounds and asking the point
 * map for what lies between them.
 */
#include "playset/pieces/eating/eating.h"

namespace KavoPlayset::Eating {

ENGINE_REGISTER(EaterMap, "KavoPlayset.Eating.EaterMap");

void EaterMap::Describe(Engine::Schema<EaterMap>&) {}

EaterMap::RangeMarker& EaterMap::RangeMin() {
    if (!m_RangeMin)
        m_RangeMin = std::make_unique<RangeMarker>();
    return *m_RangeMin;
}

EaterMap::RangeMarker& EaterMap::RangeMax() {
    if (!m_RangeMax)
        m_RangeMax = std::make_unique<RangeMarker>();
    return *m_RangeMax;
}

std::vector<IEater*> EaterMap::GetEaters(Engine::Vector2 min, Engine::Vector2 max) {
    // The markers belong to the map and move with each query, so a reference kept from RangeMin or
    // RangeMax shifts too.
    RangeMin().SetPosition(min);
    RangeMax().SetPosition(max);
    return GetPoints(RangeMin(), RangeMax());
}

}  // namespace KavoPlayset::Eating
