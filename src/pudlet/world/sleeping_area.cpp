/*
 * Answers which sleeping spot is free and nearest, and whether an x lies within the area or a
 * spot. The enabled area makes itself the current one. Spots are stored in local x while callers
 * pass world x, so each query converts between the two.
 */
#include "pudlet/world/sleeping_area.h"

#include <cmath>

#include "platform/scene/node.h"

namespace Pudlet::World {

ENGINE_REGISTER(SleepingArea::SleepingSpot, "Pudlet.World.SleepingArea.SleepingSpot");
ENGINE_REGISTER(SleepingArea, "Pudlet.World.SleepingArea");

void SleepingArea::SleepingSpot::Describe(Engine::Schema<SleepingSpot>& schema) {
    schema.Field("m_Center", &SleepingSpot::m_Center);
    schema.Field("m_Width", &SleepingSpot::m_Width);
}

float SleepingArea::SleepingSpot::WorldCenter() const {
    // Until GetClosestAvailableSleepingSpot has linked the spot to its area's node, the local
    // centre is returned unconverted.
    if (!Transform)
        return m_Center;
    return Transform->TransformPoint({m_Center, 0, 0}).x;
}

void SleepingArea::Describe(Engine::Schema<SleepingArea>& schema) {
    schema.Field("m_LeftEdgeObject", &SleepingArea::m_LeftEdgeObject);
    schema.Field("m_RightEdgeObject", &SleepingArea::m_RightEdgeObject);
    schema.Field("m_SleepingSpots", &SleepingArea::m_SleepingSpots);
}

void SleepingArea::ResignCurrent(SleepingArea* area) {
    // If another area became current in the meantime, it stays current when this one is disabled.
    if (s_Current == area)
        s_Current.Reset();
}

void SleepingArea::OnEnable() {
    MakeCurrent(this);
}

void SleepingArea::OnDisable() {
    ResignCurrent(this);
}

bool SleepingArea::InRange(float x) const {
    if (!LeftEdge() || !RightEdge())
        return false;
    return LeftEdge()->Position().x <= x && x <= RightEdge()->Position().x;
}

bool SleepingArea::InRange(float x, const SleepingSpot* spot) const {
    if (!spot)
        return false;
    float local = GetNode().InverseTransformPoint({x, 0, 0}).x;
    // Both ends count: centre 2 and width 1 cover local x 1.5 to 2.5.
    return std::abs(local - spot->m_Center) <= spot->m_Width * 0.5f;
}

SleepingArea::SleepingSpot* SleepingArea::GetClosestAvailableSleepingSpot(float worldX) {
    SleepingSpot* closest = nullptr;
    float best = 0.0f;
    for (SleepingSpot& spot : m_SleepingSpots) {
        // Linked before the occupied check, so taken spots can give their world centre too.
        spot.Transform = &GetNode();
        if (spot.IsOccupied)
            continue;
        float distance = std::abs(worldX - spot.WorldCenter());
        if (!closest || distance < best) {
            closest = &spot;
            best = distance;
        }
    }
    // Points into m_SleepingSpots, so it must not outlive a change to that list. The spot is not
    // marked as occupied here.
    return closest;
}

}  // namespace Pudlet::World
