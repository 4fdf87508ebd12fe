#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/object.h"
#include "platform/scene/schema.h"
#include "playset/motion/capability.h"
#include "playset/motion/proximity_point.h"
#include "playset/motion/proximity_point_map.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoUtils::Depth {
class Layer;
}

namespace KavoPlayset::Eating {

/// A piece that may be eaten.
class IEdible : public virtual Sockets::ISocketable {
public:
    virtual bool IsEdible() const = 0;
    /// The colours of the food's splats.
    virtual const std::vector<Engine::Color>& EdibleColors() const = 0;
};

/// A mouth, or anything else that eats: it stands at its position in the eater map.
class IEater : public Proximity::IProximityPoint {
public:
    /// The mouth's depth layer; blockers in front of it may stop it eating.
    virtual KavoUtils::Depth::Layer* MouthLayer() const = 0;
    /// Where splats of this eater's food go.
    virtual KavoUtils::Depth::Layer* SplatLayer() const = 0;
    /// Tells the eater's observers that it ate the piece.
    virtual void Eat(IEdible& edible) = 0;
};

/// Tells whether anything can be eaten.
class EdibleUtil {
public:
    template <class Item>
    static bool IsEdible(const Item* item) {
        const IEdible* edible = Core::AsCapability<IEdible>(item);
        return edible && edible->IsEdible();
    }
};

/// The scene's open mouths, sorted by x.
class EaterMap final : public Proximity::ProximityPointMap<IEater> {
public:
    /// A bound of range queries, never in the map.
    class RangeMarker final : public Engine::Object, public IEater {
    public:
        Engine::Vector2 Position() const override { return m_Position; }
        void SetPosition(Engine::Vector2 position) { m_Position = position; }
        KavoUtils::Depth::Layer* MouthLayer() const override { return nullptr; }
        KavoUtils::Depth::Layer* SplatLayer() const override { return nullptr; }
        void Eat(IEdible&) override {}

    private:
        Engine::Vector2 m_Position{0.0f};
    };

    static void Describe(Engine::Schema<EaterMap>& schema);

    /// The eaters whose x lies between those of min and max, whatever their y.
    std::vector<IEater*> GetEaters(Engine::Vector2 min, Engine::Vector2 max);
    RangeMarker& RangeMin();
    RangeMarker& RangeMax();

private:
    std::unique_ptr<RangeMarker> m_RangeMin;
    std::unique_ptr<RangeMarker> m_RangeMax;
};

}  // namespace KavoPlayset::Eating
