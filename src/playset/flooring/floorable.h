#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/flooring/floor_point.h"
#include "playset/motion/alignable.h"

namespace KavoPlayset::Core {
class FootAnchor;
class Moveable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Flooring {

class Floorable;
class FloorSegment;

/// A piece that can stand on floors.
class IFloorable : public virtual Core::IAlignable, public virtual Core::IMoveable {
public:
    virtual Floorable* GetFloorable() const = 0;
};

/// Lands a piece's foot anchor on a floor and from then on keeps the foot on it whenever the piece moves, until
/// the foot rises above the floor or passes its ends.
class Floorable final : public Engine::Component {
public:
    using FloorEvent = Engine::Event<Floorable&, const FloorPoint&>;

    static void Describe(Engine::Schema<Floorable>& schema);

    FloorEvent OnWillApplyFloor;
    FloorEvent OnDidApplyFloor;
    FloorEvent OnDidLeaveFloor;

    /// Lands the piece when its foot crossed the floor during the last velocity step, moving into or along it.
    void ApplyFloor(IFloor* floor);
    /// Puts the foot straight onto the floor below the body's x.
    void SnapToFloor(IFloor* floor);
    /// Forgets the floor without telling anyone.
    void ClearFloor() { m_CurrentFloor.Reset(); }

    IFloor* CurrentFloor() const { return m_CurrentFloor.Get(); }
    Core::Alignable* GetAlignable();
    Core::Moveable* GetMoveable();
    Core::FootAnchor* FootAnchor();

private:
    void OnEnable() override;
    void OnDisable() override;

    void ApplyFloorPoint(const FloorPoint& point);
    void ApplyNormalForce(Engine::Vector2 normal);
    void Listen();
    void StopListening();
    void OnMoved(Core::Moveable& moveable, Engine::Vector2 delta);

    Engine::Ref<Core::Alignable> m_Alignable;
    Engine::Ref<Core::FootAnchor> m_FootAnchor;
    Engine::Ref<IFloor> m_CurrentFloor;
    Engine::Ref<Core::Moveable> m_ListenedBody;
    Engine::Connection m_MoveConnection;
};

/// Reads the floor capability of any object.
class FloorableUtil {
public:
    template <class Item>
    static Floorable* GetFloorable(const Item* item) {
        const IFloorable* floorable = Core::AsCapability<IFloorable>(item);
        return floorable ? floorable->GetFloorable() : nullptr;
    }
    /// The item's current floor when it is a floor segment (defined with the segment).
    template <class Item>
    static FloorSegment* GetFloorSegment(const Item* item);
    template <class Item>
    static bool IsFloored(const Item* item) {
        Floorable* floorable = GetFloorable(item);
        return floorable && floorable->CurrentFloor();
    }
};

}  // namespace KavoPlayset::Flooring
