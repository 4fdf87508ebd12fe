#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/sorted_set.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Sockets {

class ISocketable;
class Socket;

/// The scene's one keeper of piece acceptors and socket drivers: it decides where a re-homed piece goes and runs
/// the drivers once a frame, followed by the calls deferred to the end of that pass.
class SocketManager final : public Engine::Component {
public:
    /// Acceptors by descending priority.
    class PieceAcceptorRegistry {
    public:
        void Add(IPieceAcceptor& acceptor);
        void Remove(IPieceAcceptor& acceptor);
        bool Contains(IPieceAcceptor& acceptor);
        /// The first socket offered, asking from the highest priority down.
        Socket* FindAcceptingSocket(ISocketable* piece);
        Utils::Collections::SortedSet<Engine::Ref<IPieceAcceptor>>& Acceptors();

    private:
        std::unique_ptr<Utils::Collections::SortedSet<Engine::Ref<IPieceAcceptor>>> m_Acceptors;
    };

    /// Drivers by descending priority.
    class SocketDriverRegistry {
    public:
        void Add(ISocketDriver& driver);
        void Remove(ISocketDriver& driver);
        bool Contains(ISocketDriver& driver);
        void UpdateDrivers();
        Utils::Collections::SortedSet<Engine::Ref<ISocketDriver>>& Drivers();

    private:
        std::unique_ptr<Utils::Collections::SortedSet<Engine::Ref<ISocketDriver>>> m_Drivers;
    };

    static void Describe(Engine::Schema<SocketManager>& schema);

    /// The scene's manager: the latest created, else the first found in the loaded scenes.
    static SocketManager* Instance();

    /// Callbacks deferred to the end of the next driver pass; each runs once.
    Engine::Event<> DelayCall;

    void AddAcceptor(IPieceAcceptor& acceptor);
    void RemoveAcceptor(IPieceAcceptor& acceptor);
    Socket* FindAcceptingSocket(ISocketable* piece);
    void AddDriver(ISocketDriver& driver);
    void RemoveDriver(ISocketDriver& driver);
    /// One pass of every driver, then the deferred calls.
    void UpdateDrivers();

    PieceAcceptorRegistry& AcceptorRegistry();
    SocketDriverRegistry& DriverRegistry();

private:
    void OnWake() override;
    void OnDestroy() override;

    static inline Engine::Ref<SocketManager> s_Instance;

    std::unique_ptr<PieceAcceptorRegistry> m_AcceptorRegistry;
    std::unique_ptr<SocketDriverRegistry> m_DriverRegistry;
};

/// Acceptors and drivers join the scene's manager when enabled and leave it when disabled.
class SocketManagerMembership {
public:
    static void Join(IPieceAcceptor& acceptor);
    static void Leave(IPieceAcceptor& acceptor);
    static void Join(ISocketDriver& driver);
    static void Leave(ISocketDriver& driver);
};

/// Re-homing: takes a piece out of its socket and hands it to the first socket that an acceptor offers.
class DetacherUtil {
public:
    static void Detach(Socket& socket, ISocketable* piece);
};

}  // namespace KavoPlayset::Sockets
