#pragma once

#include <memory>
#include <vector>

#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "playset/motion/proximity_point_map.h"
#include "playset/rigs/looking/look_target.h"

namespace KavoPlayset::Looking {

/// The scene's look targets, sorted by x: held pieces enter on grab and leave on release.
class LookTargetMap final : public Proximity::ProximityPointMap<ILookTarget> {
public:
    /// A probe that marks one end of a query; never active.
    class RangeMarker final : public Engine::Object, public ILookTarget {
    public:
        Engine::Vector2 Position() const override { return m_Position; }
        void SetPosition(Engine::Vector2 position) { m_Position = position; }
        bool IsActive() const override { return false; }

    private:
        Engine::Vector2 m_Position{0.0f};
    };

    static void Describe(Engine::Schema<LookTargetMap>& schema);

    RangeMarker& RangeMin();
    RangeMarker& RangeMax();
    /// The targets whose x lies between those of min and max, in x order. Targets never report moving, so each
    /// keeps the place it had when it was sorted in.
    std::vector<ILookTarget*> GetTargets(Engine::Vector2 min, Engine::Vector2 max);

private:
    std::unique_ptr<RangeMarker> m_RangeMin;
    std::unique_ptr<RangeMarker> m_RangeMax;
};

}  // namespace KavoPlayset::Looking
