#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class BathItem;
class TubBubbleController;
class TubFoamSurfaceMarker;
class TubSplashController;

/// The water of the bath: its surface line, drawn through its markers, and the splashes and bubbles an item makes
/// as it crosses that line.
class Tub final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Tub>& schema);

    TubBubbleController* BubbleController();
    TubSplashController* SplashController();
    /// Every marker that was active below the tub at first use, in hierarchy order, which must be by rising x.
    const std::vector<Engine::Ref<TubFoamSurfaceMarker>>& SurfaceMarkers();

    /// The height of the water line at x; level beyond the first and last markers.
    float SurfaceAt(float x);
    bool IsBelowSurface(Engine::Vector2 point);

    void OnItemEnter(BathItem& item);
    void OnItemExit(BathItem& item);

private:
    Engine::Ref<TubBubbleController> m_BubbleController;
    Engine::Ref<TubSplashController> m_SplashController;
    std::vector<Engine::Ref<TubFoamSurfaceMarker>> m_SurfaceMarkers;
    bool m_MarkersGathered = false;
    std::vector<Engine::Vector2> m_Points;
};

}  // namespace Pudlet::Bath
