#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/sockets/socket_subscription.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Pieces {
class IPiece;
}

namespace KavoPlayset::Sockets {
class SnappingForce;
}

namespace KavoPlayset::Spots::Water {

class PondSocketDriver;
class PondWave;

/// A stretch of water: runs its floats, its sinking pieces and its waves every frame.
class PondDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<PondDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    /// Within the bounds, both included, and at or below the water line.
    bool IsInWater(const Core::Moveable& moveable) const;
    float LeftBound() const;
    float RightBound() const;
    float WaterHeight() const;
    void SetBounds(float left, float right, float waterHeight) {
        m_LeftBound = left;
        m_RightBound = right;
        m_WaterHeight = waterHeight;
    }

    PondSocketDriver* SocketDriver();
    const std::vector<Engine::Ref<PondWave>>& Waves();

private:
    void Reset() override;
    void OnEnable() override;
    void OnDisable() override;

    float m_LeftBound = 0.0f;  // x offsets from the driver
    float m_RightBound = 0.0f;
    float m_WaterHeight = 0.0f;  // y offset from the driver

    Engine::Ref<PondSocketDriver> m_SocketDriver;
    std::vector<Engine::Ref<PondWave>> m_Waves;
    bool m_WavesFound = false;
};

/// The floats of a pond and the pieces that sink in it: each pond socket rides on a float that bobs on a spring
/// and sags under its load; a trashable piece that has floated a while sinks, goes under and is handed back to the
/// piece supply, and the piece stacked on it takes its place.
class PondSocketDriver final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PondSocketDriver>& schema);

    /// One frame of the submerged pieces, then of every pond socket in use.
    void UpdateSockets();
    /// Catches a falling piece in a new pond socket at its x, made from the clonable pond socket.
    void TemporarilySocketPiece(Pieces::IPiece* piece);

    /// The float of a pond socket in use, else none.
    Core::Moveable* FloatOf(const Sockets::Socket* socket) const;
    bool IsSinking(const Sockets::Socket* socket) const;
    bool IsSubmerged(Pieces::IPiece* piece) const;
    bool IsSunk(Pieces::IPiece* piece) const;
    Sockets::SnappingForce* GetSnappingForce();

    void SetSpring(float mass, float gravity, float stiffness, float damping) {
        m_Mass = mass;
        m_Gravity = gravity;
        m_FloatStiffness = stiffness;
        m_FloatDamping = damping;
    }
    void SetLimits(float floatWeightLimit, float sinkWeightLimit) {
        m_FloatWeightLimit = floatWeightLimit;
        m_SinkWeightLimit = sinkWeightLimit;
    }
    void SetSinking(float delay, float damping, Sockets::Socket* submerged, float depth) {
        m_SinkDelay = delay;
        m_SinkDamping = damping;
        m_SubmergedSocket = submerged;
        m_SubmergedDepth = depth;
    }
    void SetClonablePondSocket(Engine::Node* node) { m_ClonablePondSocket = node; }

private:
    /// The three handlers on one pond socket; a copy also carries its removal check.
    struct Watch {
        Engine::Ref<Sockets::Socket> Socket;
        Engine::Ref<Engine::Node> Copy;  // the copied pond socket's root; none for a fixed one
        Sockets::SocketSubscription Attach;
        Sockets::SocketSubscription Detach;
        Sockets::SocketSubscription Removal;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    /// A copy of a pond socket without the pieces that the original holds.
    static Engine::Node& CloneEmpty(const Engine::Node& original);
    Watch& WatchSocket(Sockets::Socket& socket);

    void SinkSubmergedPiece(Pieces::IPiece& piece);
    void UpdateSinking(Sockets::Socket& socket, Core::Moveable& body);
    void UpdateFloating(Core::Moveable& body, float mass);
    void ApplyWeight(Core::Moveable& body, float mass, float limit);
    void Push(Core::Moveable& body, Engine::Vector2 force);
    void HandDown(Sockets::Socket& socket, Pieces::IPiece& piece);

    void OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnDetach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnCopyDetach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnForceAtSocket(Engine::Vector2 force, Sockets::Socket& socket);
    Engine::Routine RemoveCopyAsync(Engine::Ref<Sockets::Socket> socket);

    void Use(Sockets::Socket& socket, Core::Moveable& body);
    void StopUsing(const Sockets::Socket& socket);
    void StopSinking(const Sockets::Socket& socket);
    void ResetFloat(const Sockets::Socket& socket);
    float SocketY(Pieces::IPiece* piece) const;

    float m_Mass = 1.0f;  // divides every push; 1 to 100
    float m_Gravity = 0.0f;
    float m_FloatWeightLimit = 0.0f;  // 0: no limit
    float m_FloatStiffness = 0.0f;
    float m_FloatDamping = 0.0f;
    float m_SinkDelay = 0.0f;  // seconds of fixed time
    float m_SinkWeightLimit = 0.0f;
    float m_SinkDamping = 0.0f;
    Engine::Ref<Sockets::Socket> m_SubmergedSocket;
    float m_SubmergedDepth = 0.0f;
    Engine::Ref<Engine::Node> m_ClonablePondSocket;

    std::vector<std::pair<Engine::Ref<Sockets::Socket>, Engine::Ref<Core::Moveable>>> m_Moveables;
    std::vector<std::pair<Engine::Ref<Sockets::Socket>, float>> m_SinkingSockets;  // fixed time of the attach
    Engine::Ref<Sockets::SnappingForce> m_SnappingForce;
    Engine::Ref<Sockets::SnappingForce> m_ListenedForce;
    Engine::Connection m_ForceConnection;
    std::vector<std::unique_ptr<Watch>> m_FixedWatches;
    std::vector<std::unique_ptr<Watch>> m_CopyWatches;
};

/// Catches pieces thrown from a socket that fall into a pond on their way through the air.
class AttachToPond final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AttachToPond>& schema);

    /// The set socket, else the first on this node or above.
    Sockets::Socket* GetSocket();
    void SetSockets(Sockets::Socket* watched, Sockets::Socket* passThrough) {
        m_Socket = watched;
        m_PassThroughSocket = passThrough;
    }
    void SetPondDriver(PondDriver* pond) { m_PondDriver = pond; }

private:
    /// One thrown piece on its way.
    struct Flight {
        Engine::Ref<Sockets::Socketable> Piece;
        Engine::Ref<Core::Moveable> Body;
        Engine::Connection WillDetach;
        Engine::Connection WillAttach;
        Engine::Connection Moved;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnWillDetach(Sockets::Socket& socket, Sockets::Socketable& piece);
    void OnWillAttach(Sockets::Socket& socket, Sockets::Socketable& piece);
    void OnMoved(Core::Moveable& body, Engine::Vector2 delta);
    Flight& FlightOf(Sockets::Socketable& piece);
    Flight* FindFlight(const Core::Moveable& body);
    void StopFlying(Flight& flight);

    Engine::Ref<Sockets::Socket> m_Socket;
    Engine::Ref<Sockets::Socket> m_PassThroughSocket;
    Engine::Ref<PondDriver> m_PondDriver;

    Sockets::SocketSubscription m_Attach;
    std::vector<std::unique_ptr<Flight>> m_Flights;
};

}  // namespace KavoPlayset::Spots::Water
