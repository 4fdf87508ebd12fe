#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/proximity_point.h"
#include "playset/motion/proximity_point_map.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Sockets {

class Socket;
class SocketProximityMap;

/// Puts a socket into the socket proximity map above it, so that snapping can find the socket by where it is.
/// Switching it off hides the socket from snapping.
class SocketProximityPoint final : public Engine::Component, public Proximity::IProximityPoint {
public:
    static void Describe(Engine::Schema<SocketProximityPoint>& schema);

    /// The first point on the socket's node or below that serves that very socket.
    static SocketProximityPoint* FindInstance(const Socket* socket);

    /// The socket's position, or this node's without a socket.
    Engine::Vector2 Position() const override;
    Socket* GetSocket() const;
    SocketProximityMap* ProximityMap() const { return m_ProximityMap.Get(); }
    Engine::Node& Transform() const { return GetNode(); }
    /// Tells the map that the point moved.
    void UpdatePoint();

private:
    void OnEnable() override;
    void OnDisable() override;

    Core::Moveable* WatchedBody();
    void RefreshMap();
    void LeaveMap();
    void OnDidMove(Core::Moveable& moveable, Engine::Vector2 delta);
    void OnDidMoveInHierarchy(Core::Moveable& moveable, Core::Moveable& moveRoot);

    mutable Engine::Ref<Socket> m_Socket;
    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<SocketProximityMap> m_ProximityMap;
    Engine::Ref<Core::Moveable> m_ListenedBody;
    Engine::Connection m_MoveConnection;
    Engine::Connection m_HierarchyConnection;
};

/// The scene's index of snapping sockets, sorted along the map's own x axis.
class SocketProximityMap final : public Proximity::ProximityPointMap<SocketProximityPoint> {
public:
    static void Describe(Engine::Schema<SocketProximityMap>& schema);

    /// The points whose x in the map's space lies between those of the two world points.
    std::vector<SocketProximityPoint*> GetPoints(Engine::Vector2 min, Engine::Vector2 max);
    Engine::Node& Transform() const { return GetNode(); }

protected:
    Engine::Vector2 GetMapPosition(SocketProximityPoint& point) override;

private:
    Engine::Node& PointContainer();
    SocketProximityPoint& Marker(Engine::Ref<SocketProximityPoint>& marker, const char* name);

    Engine::Ref<Engine::Node> m_PointContainer;
    Engine::Ref<SocketProximityPoint> m_Min;
    Engine::Ref<SocketProximityPoint> m_Max;
};

/// Queries over several socket proximity maps.
class SocketProximityUtil {
public:
    /// Each map's points between the two world points, map after map.
    static std::vector<SocketProximityPoint*> GetPoints(Engine::Vector2 min, Engine::Vector2 max,
                                                        const std::vector<Engine::Ref<SocketProximityMap>>& maps);
};

}  // namespace KavoPlayset::Sockets
