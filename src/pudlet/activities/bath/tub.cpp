/*
 * Answers where the water line lies at a given x and passes an item's crossing on to the bubble
 * and splash controllers among the tub's children. The markers are gathered once, but their
 * positions are read again for each query, so the line follows them as they move.
 */
#include "pudlet/activities/bath/tub.h"

#include <algorithm>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/tub_bubble_controller.h"
#include "pudlet/activities/bath/tub_foam_surface_marker.h"
#include "pudlet/activities/bath/tub_splash_controller.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(Tub, "Pudlet.Bath.Tub");

void Tub::Describe(Engine::Schema<Tub>& schema) {
    schema.Base<Engine::Component>();
}

TubBubbleController* Tub::BubbleController() {
    return Engine::CachedInChildren(m_BubbleController, GetNode(), true);
}

TubSplashController* Tub::SplashController() {
    return Engine::CachedInChildren(m_SplashController, GetNode(), true);
}

const std::vector<Engine::Ref<TubFoamSurfaceMarker>>& Tub::SurfaceMarkers() {
    // A flag and not a test for an empty list, so that a tub without markers isn't searched again
    // on each query. Markers added after the first call are not picked up.
    if (!m_MarkersGathered) {
        for (TubFoamSurfaceMarker* marker : GetNode().GetComponentsInChildren<TubFoamSurfaceMarker>())
            m_SurfaceMarkers.emplace_back(marker);
        m_MarkersGathered = true;
    }
    return m_SurfaceMarkers;
}

float Tub::SurfaceAt(float x) {
    std::vector<Engine::Vector2>& points = m_Points;  // kept to spare an allocation per query
    points.clear();
    // A marker that has since gone is skipped, and the line then runs straight between its
    // neighbours.
    for (const Engine::Ref<TubFoamSurfaceMarker>& marker : SurfaceMarkers())
        if (TubFoamSurfaceMarker* alive = marker.Get())
            points.push_back(alive->Position());
    if (points.empty())
        return 0;  // a scene without a water line has its surface at the origin
    // The max keeps the upper bound from falling below the lower one, which std::clamp doesn't
    // allow.
    x = std::clamp(x, points.front().x, std::max(points.front().x, points.back().x));
    size_t right = 0;
    while (right + 1 < points.size() && points[right].x < x)
        ++right;
    size_t left = right > 0 ? right - 1 : 0;
    // Covers a single marker, an x at the first one, and two markers at the same x, where the
    // slope would divide by zero.
    if (left == right || points[right].x == points[left].x)
        return points[right].y;
    const Engine::Vector2& a = points[left];
    const Engine::Vector2& b = points[right];
    // With markers at (0, 1) and (2, 0), x = 1 gives 1 + (-1 / 2) * 1 = 0.5.
    return a.y + (b.y - a.y) / (b.x - a.x) * (x - a.x);
}

bool Tub::IsBelowSurface(Engine::Vector2 point) {
    return point.y < SurfaceAt(point.x);
}

void Tub::OnItemEnter(BathItem& item) {
    if (TubBubbleController* bubbles = BubbleController())
        bubbles->SplashItem(item);
    if (TubSplashController* splashes = SplashController())
        splashes->SplashItem(item);
}

void Tub::OnItemExit(BathItem& item) {
    OnItemEnter(item);  // leaving the water looks like entering it
}

}  // namespace Pudlet::Bath
