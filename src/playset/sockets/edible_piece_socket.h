#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Eating {
class EaterMap;
class IEater;
}  // namespace KavoPlayset::Eating

namespace KavoPlayset::Sockets {

class SocketBlockerMap;

/// Feeds the piece attached to it to the mouth it was armed for, then hands the piece back to the supply.
class EdiblePieceSocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<EdiblePieceSocket>& schema);

    /// The socket on this node while an eater is set, else nullptr.
    Socket* GetSocket();
    Eating::IEater* Eater() const { return m_Eater.Get(); }
    /// Stores the eater, none included, and arms the socket for the next attach.
    void SetEaterAndArm(Eating::IEater* eater);
    /// The same, ignoring none.
    void SetEater(Eating::IEater* eater);
    /// Receives what rode on an eaten piece.
    Socket* DetachedPieceSocket() const { return m_DetachedPieceSocket.Get(); }
    void SetDetachedPieceSocket(Socket* socket) { m_DetachedPieceSocket = socket; }

private:
    Socket* OwnSocket();
    void SubscribeToSocket();
    void OnAttach(Socket& socket, ISocketable& piece);

    Engine::Ref<Socket> m_DetachedPieceSocket;
    Engine::Ref<Eating::IEater> m_Eater;
    Engine::Ref<Socket> m_Socket;
    SocketSubscription m_AttachSubscription;
};

/// Offers an edible piece released slowly near a mouth the edible socket, armed for the nearest such mouth.
class EdiblePieceAcceptor final : public Engine::Component, public IPieceAcceptor {
public:
    static void Describe(Engine::Schema<EdiblePieceAcceptor>& schema);

    int AcceptorPriority() const override { return m_AcceptorPriority; }
    /// Every answer overwrites the edible socket's eater, also when it is none.
    Socket* GetAcceptingSocket(ISocketable* piece) override;

    float DistanceLimit() const { return m_DistanceLimit; }
    float SpeedLimit() const { return m_SpeedLimit; }
    float SqrDistanceLimit() const { return m_DistanceLimit * m_DistanceLimit; }
    float SqrSpeedLimit() const { return m_SpeedLimit * m_SpeedLimit; }
    EdiblePieceSocket* GetEdiblePieceSocket() const { return m_EdiblePieceSocket.Get(); }
    Eating::EaterMap* EaterMap() const { return m_EaterMap.Get(); }
    SocketBlockerMap* BlockerMap() const { return m_BlockerMap.Get(); }
    void Set(int priority, float distanceLimit, float speedLimit);
    void SetMaps(EdiblePieceSocket* socket, Eating::EaterMap* eaters, SocketBlockerMap* blockers);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Eating::IEater*> GetEatersNear(ISocketable& piece) const;
    /// The squared distance from the piece's look target to the mouth; infinity rules the mouth out.
    float CalculateSqrDistance(Eating::IEater& eater, ISocketable& piece) const;
    static bool PieceContainsEater(Eating::IEater& eater, ISocketable& piece);
    bool EaterIsBlocked(Eating::IEater& eater) const;
    static Engine::Vector2 CalculateDisplacement(Eating::IEater& eater, ISocketable& piece);

    int m_AcceptorPriority = 0;  // -100..100
    float m_DistanceLimit = 0;   // 0..1 world units
    float m_SpeedLimit = 0;      // 0..1 units per frame
    Engine::Ref<EdiblePieceSocket> m_EdiblePieceSocket;
    Engine::Ref<Eating::EaterMap> m_EaterMap;
    Engine::Ref<SocketBlockerMap> m_BlockerMap;
};

}  // namespace KavoPlayset::Sockets
