/*
 * Keeps sockets findable by position. A SocketProximityPoint enters its socket into the
 * SocketProximityMap above it, then listens to the socket's body: a move makes the map update the
 * entry, and a move in the hierarchy makes the point look for its map again. The map measures
 * positions in its own space and answers a range query by placing two marker points at the range's
 * ends and handing them to its base class. Disabling a point ends both subscriptions and takes it
 * out of the map.
 */
#include "playset/sockets/socket_proximity_point.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SocketProximityPoint, "KavoPlayset.Sockets.SocketProximityPoint");
ENGINE_REGISTER(SocketProximityMap, "KavoPlayset.Sockets.SocketProximityMap");

constexpr const char* POINT_CONTAINER_NAME = "ProximityMapRange";

void SocketProximityPoint::Describe(Engine::Schema<SocketProximityPoint>& schema) {
    schema.Field("Socket", &SocketProximityPoint::m_Socket);
    schema.Field("Moveable", &SocketProximityPoint::m_Moveable);
}

SocketProximityPoint* SocketProximityPoint::FindInstance(const Socket* socket) {
    if (!socket)
        return nullptr;
    // The nodes below may hold other sockets with points of their own, so each point's socket is
    // compared instead of taking the first point found.
    for (SocketProximityPoint* point : socket->GetNode().GetComponentsInChildren<SocketProximityPoint>(true))
        if (point->GetSocket() == socket)
            return point;
    return nullptr;
}

Socket* SocketProximityPoint::GetSocket() const {
    // A const getter fills this cache, hence the mutable field; a socket that is already set wins
    // over the search.
    if (!m_Socket)
        m_Socket = GetNode().GetComponentInParent<Socket>(true);
    return m_Socket.Get();
}

Engine::Vector2 SocketProximityPoint::Position() const {
    if (Socket* socket = GetSocket())
        return socket->Position();
    Engine::Vector3 position = GetNode().Position();
    return {position.x, position.y};
}

Core::Moveable* SocketProximityPoint::WatchedBody() {
    if (!m_Moveable)
        if (Socket* socket = GetSocket())
            m_Moveable = socket->GetNode().GetComponent<Core::Moveable>();
    return m_Moveable.Get();
}

void SocketProximityPoint::OnEnable() {
    if (Core::Moveable* body = WatchedBody()) {
        // Kept so that OnDisable unsubscribes from the body that was subscribed to, whatever
        // m_Moveable holds by then. Without a body the point still joins a map, but no moves are
        // reported to it.
        m_ListenedBody = body;
        m_MoveConnection = body->OnDidMove.Subscribe(this, &SocketProximityPoint::OnDidMove);
        m_HierarchyConnection = body->OnDidMoveInHierarchy.Subscribe(this, &SocketProximityPoint::OnDidMoveInHierarchy);
    }
    RefreshMap();
}

void SocketProximityPoint::OnDisable() {
    if (Core::Moveable* body = m_ListenedBody.Get()) {
        body->OnDidMove.Unsubscribe(m_MoveConnection);
        body->OnDidMoveInHierarchy.Unsubscribe(m_HierarchyConnection);
    }
    m_ListenedBody.Reset();
    LeaveMap();
}

void SocketProximityPoint::RefreshMap() {
    SocketProximityMap* map = GetNode().GetComponentInParent<SocketProximityMap>(true);
    if (map == m_ProximityMap.Get())
        return;
    // Must run before the new map is stored, as it finds the old one through m_ProximityMap.
    LeaveMap();
    m_ProximityMap = map;
    // A point without a socket remembers the map but is not added. This keeps the map's own Min
    // and Max markers out of its results, as long as no socket lies above the map.
    if (map && GetSocket())
        map->AddPoint(this);
}

void SocketProximityPoint::LeaveMap() {
    if (SocketProximityMap* map = m_ProximityMap.Get())
        map->RemovePoint(this);
    m_ProximityMap.Reset();
}

void SocketProximityPoint::UpdatePoint() {
    if (SocketProximityMap* map = m_ProximityMap.Get())
        map->UpdatePoint(this);
}

void SocketProximityPoint::OnDidMove(Core::Moveable&, Engine::Vector2) {
    UpdatePoint();
}

void SocketProximityPoint::OnDidMoveInHierarchy(Core::Moveable&, Core::Moveable&) {
    RefreshMap();
}

// The map

void SocketProximityMap::Describe(Engine::Schema<SocketProximityMap>&) {}

Engine::Node& SocketProximityMap::PointContainer() {
    if (Engine::Node* container = m_PointContainer.Get())
        return *container;
    Engine::Node& container = Engine::Node::Create(POINT_CONTAINER_NAME, &GetNode());
    // With no offset, rotation or scaling of its own, the container has the same space as the map.
    container.SetLocalPosition({0.0f, 0.0f, 0.0f});
    container.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    container.SetLocalScale({1.0f, 1.0f, 1.0f});
    m_PointContainer = &container;
    return container;
}

SocketProximityPoint& SocketProximityMap::Marker(Engine::Ref<SocketProximityPoint>& marker, const char* name) {
    if (SocketProximityPoint* alive = marker.Get())
        return *alive;
    Engine::Node& node = Engine::Node::Create(name);
    // Parented before the component is added, so that the new point's search for a map starts from
    // its place under the container.
    node.SetParent(&PointContainer(), true);
    marker = &node.AddComponent<SocketProximityPoint>();
    return *marker;
}

Engine::Vector2 SocketProximityMap::GetMapPosition(SocketProximityPoint& point) {
    Engine::Vector2 world = point.Position();
    // Measured relative to the map, so moving the map together with its sockets leaves their
    // entries valid. For an unrotated, unscaled map at x = 10, a socket at world x = 12 has map x
    // = 2.
    Engine::Vector3 local = PointContainer().InverseTransformPoint({world.x, world.y, 0.0f});
    return {local.x, local.y};
}

std::vector<SocketProximityPoint*> SocketProximityMap::GetPoints(Engine::Vector2 min, Engine::Vector2 max) {
    SocketProximityPoint& low = Marker(m_Min, "Min");
    SocketProximityPoint& high = Marker(m_Max, "Max");
    // Only x and y move; the markers keep their depth.
    Engine::Node& lowNode = low.GetNode();
    Engine::Node& highNode = high.GetNode();
    // Having no socket, a marker reports its node's position, so moving the node sets the bound of
    // the range.
    lowNode.SetPosition({min.x, min.y, lowNode.Position().z});
    highNode.SetPosition({max.x, max.y, highNode.Position().z});
    return ProximityPointMap::GetPoints(low, high);
}

std::vector<SocketProximityPoint*> SocketProximityUtil::GetPoints(
    Engine::Vector2 min, Engine::Vector2 max, const std::vector<Engine::Ref<SocketProximityMap>>& maps) {
    std::vector<SocketProximityPoint*> all;
    for (const Engine::Ref<SocketProximityMap>& map : maps) {
        if (!map)
            continue;
        // Nothing is merged: a map listed twice contributes its points twice.
        std::vector<SocketProximityPoint*> points = map->GetPoints(min, max);
        all.insert(all.end(), points.begin(), points.end());
    }
    return all;
}

}  // namespace KavoPlayset::Sockets
