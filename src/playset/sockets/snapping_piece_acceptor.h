#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Sockets {

class SocketBlockerMap;
class SocketProximityMap;
class SocketProximityPoint;
class SocketSnapper;

/// Offers a slow released piece the nearest empty, unblocked snapping socket within reach of its anchor.
class SnappingPieceAcceptor final : public Engine::Component, public IPieceAcceptor {
public:
    static void Describe(Engine::Schema<SnappingPieceAcceptor>& schema);

    int AcceptorPriority() const override { return m_AcceptorPriority; }
    Socket* GetAcceptingSocket(ISocketable* piece) override;
    /// The socket proximity points of the maps inside the rectangle, map after map.
    std::vector<SocketProximityPoint*> GetPointsBetween(Engine::Vector2 min, Engine::Vector2 max) const;

    float DistanceLimit() const { return m_DistanceLimit; }
    float SpeedLimit() const { return m_SpeedLimit; }
    float SqrDistanceLimit() const { return m_DistanceLimit * m_DistanceLimit; }
    float SqrSpeedLimit() const { return m_SpeedLimit * m_SpeedLimit; }
    const std::vector<Engine::Ref<SocketProximityMap>>& ProximityMaps() const { return m_ProximityMaps; }
    SocketBlockerMap* BlockerMap() const { return m_BlockerMap.Get(); }
    void Set(int priority, float distanceLimit, float speedLimit);
    void AddProximityMap(SocketProximityMap* map);
    void SetBlockerMap(SocketBlockerMap* map);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The squared distance from the piece's anchor to the socket; infinity rules the socket out.
    float CalculateSqrDistance(Socket& socket, ISocketable& piece) const;
    static Engine::Vector2 GetDisplacement(SocketSnapper& snapper, ISocketable& piece);

    int m_AcceptorPriority = 0;  // -100..100
    float m_DistanceLimit = 0;   // 0..1 world units
    float m_SpeedLimit = 0;      // 0..1 units per frame
    std::vector<Engine::Ref<SocketProximityMap>> m_ProximityMaps;
    Engine::Ref<SocketBlockerMap> m_BlockerMap;
};

}  // namespace KavoPlayset::Sockets
