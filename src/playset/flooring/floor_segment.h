#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/flooring/floor_point.h"
#include "playset/flooring/floorable.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Flooring {

/// A straight ground line from the leftmost to the rightmost of the bodies on its direct children. It owns the
/// floor socket, which holds the pieces standing on it.
class FloorSegment final : public Engine::Component, public IFloor, public Sockets::ISocket {
public:
    static void Describe(Engine::Schema<FloorSegment>& schema);

    /// The first floor segment on the socket's node or below whose socket is that very socket.
    static FloorSegment* FindInstance(const Sockets::Socket* socket);

    FloorPoint GetFloorAt(float x) override;
    FloorPoint GetFloorBetween(Engine::Vector2 a, Engine::Vector2 b) override;
    /// The floor socket: the set one, else the first socket on this node or above.
    Sockets::Socket* GetSocket() const override;

    /// The point with the smallest world x; the first one met keeps a tie.
    Core::Moveable* LeftPoint();
    /// The point with the largest world x; likewise.
    Core::Moveable* RightPoint();
    Engine::Node& Transform() const { return GetNode(); }

private:
    const std::vector<Engine::Ref<Core::Moveable>>& Points();
    /// The floor's normal, pointing up for any floor that is not vertical.
    Engine::Vector2 Normal(Engine::Vector2 direction) const;
    /// The left point's position and the span from it to the right point, read now; false while either is missing.
    bool ReadSpan(Engine::Vector2& start, Engine::Vector2& span);

    mutable Engine::Ref<Sockets::Socket> m_Socket;
    std::vector<Engine::Ref<Core::Moveable>> m_Points;  // collected once, never refreshed
    bool m_PointsCollected = false;
};

template <class Item>
FloorSegment* FloorableUtil::GetFloorSegment(const Item* item) {
    Floorable* floorable = GetFloorable(item);
    return floorable ? dynamic_cast<FloorSegment*>(floorable->CurrentFloor()) : nullptr;
}

}  // namespace KavoPlayset::Flooring
