/*
 * Keeps the scene's piece acceptors and socket drivers in two sets sorted by priority. Objects
 * enter and leave through SocketManagerMembership, which reaches the manager through Instance.
 * UpdateDrivers runs one pass over the drivers and then the callbacks queued in DelayCall, while
 * DetacherUtil takes a piece out of a socket and asks the acceptors for a new one. Both walks go
 * over a copy of the set, so the objects called may join or leave meanwhile. The registries and
 * their sets are created at first use.
 */
#include "playset/sockets/socket_manager.h"

#include <vector>

#include "platform/scene/world.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SocketManager, "KavoPlayset.Sockets.SocketManager");

namespace {

// Descending priority: the member with the higher priority comes first.
int ComparePriorities(int x, int y) {
    // Compared rather than subtracted, so extreme values cannot overflow. For x = 10 and y = 5 the
    // result is -1 and x comes first; equal priorities give 0.
    if (y < x)
        return -1;
    return y > x ? 1 : 0;
}

int CompareAcceptors(const Engine::Ref<IPieceAcceptor>& x, const Engine::Ref<IPieceAcceptor>& y) {
    // A reference that reads as null is ranked as priority 0 instead of being dereferenced.
    return ComparePriorities(x ? x->AcceptorPriority() : 0, y ? y->AcceptorPriority() : 0);
}

int CompareDrivers(const Engine::Ref<ISocketDriver>& x, const Engine::Ref<ISocketDriver>& y) {
    return ComparePriorities(x ? x->DriverPriority() : 0, y ? y->DriverPriority() : 0);
}

}  // namespace

void SocketManager::Describe(Engine::Schema<SocketManager>&) {}

SocketManager* SocketManager::Instance() {
    if (SocketManager* alive = s_Instance.Get())
        return alive;
    // Reached when no manager has woken yet or the known one is gone. A search that finds nothing
    // leaves the reference empty, so the next call searches again.
    s_Instance = Engine::World::Get().FindComponent<SocketManager>();
    return s_Instance.Get();
}

void SocketManager::OnWake() {
    s_Instance = this;
}

void SocketManager::OnDestroy() {
    // A newer manager may have taken the place in OnWake; destroying an older one must not clear
    // it.
    if (s_Instance.Get() == this)
        s_Instance.Reset();
}

// Acceptors

Utils::Collections::SortedSet<Engine::Ref<IPieceAcceptor>>& SocketManager::PieceAcceptorRegistry::Acceptors() {
    if (!m_Acceptors)
        m_Acceptors = std::make_unique<Utils::Collections::SortedSet<Engine::Ref<IPieceAcceptor>>>(CompareAcceptors);
    return *m_Acceptors;
}

void SocketManager::PieceAcceptorRegistry::Add(IPieceAcceptor& acceptor) {
    Acceptors().Add(Engine::Ref<IPieceAcceptor>(&acceptor));
}

void SocketManager::PieceAcceptorRegistry::Remove(IPieceAcceptor& acceptor) {
    Acceptors().Remove(Engine::Ref<IPieceAcceptor>(&acceptor));
}

bool SocketManager::PieceAcceptorRegistry::Contains(IPieceAcceptor& acceptor) {
    return Acceptors().Contains(Engine::Ref<IPieceAcceptor>(&acceptor));
}

Socket* SocketManager::PieceAcceptorRegistry::FindAcceptingSocket(ISocketable* piece) {
    // A copy: an acceptor may enable or disable another while it is asked.
    std::vector<Engine::Ref<IPieceAcceptor>> acceptors = Acceptors().Contents();
    for (const Engine::Ref<IPieceAcceptor>& acceptor : acceptors) {
        if (!acceptor)
            continue;
        // The first offer ends the search, so acceptors further down are not asked. The piece is
        // passed on unchecked, null included.
        if (Socket* socket = acceptor->GetAcceptingSocket(piece))
            return socket;
    }
    return nullptr;
}

// Drivers

Utils::Collections::SortedSet<Engine::Ref<ISocketDriver>>& SocketManager::SocketDriverRegistry::Drivers() {
    if (!m_Drivers)
        m_Drivers = std::make_unique<Utils::Collections::SortedSet<Engine::Ref<ISocketDriver>>>(CompareDrivers);
    return *m_Drivers;
}

void SocketManager::SocketDriverRegistry::Add(ISocketDriver& driver) {
    Drivers().Add(Engine::Ref<ISocketDriver>(&driver));
}

void SocketManager::SocketDriverRegistry::Remove(ISocketDriver& driver) {
    Drivers().Remove(Engine::Ref<ISocketDriver>(&driver));
}

bool SocketManager::SocketDriverRegistry::Contains(ISocketDriver& driver) {
    return Drivers().Contains(Engine::Ref<ISocketDriver>(&driver));
}

void SocketManager::SocketDriverRegistry::UpdateDrivers() {
    // A copy: a driver may enable or disable another while the pass runs; one removed meanwhile reads as none.
    std::vector<Engine::Ref<ISocketDriver>> drivers = Drivers().Contents();
    // A driver added during the pass is not in the copy and waits for the next one.
    for (const Engine::Ref<ISocketDriver>& driver : drivers)
        if (driver)
            driver->UpdateDriver();
}

// The manager

SocketManager::PieceAcceptorRegistry& SocketManager::AcceptorRegistry() {
    if (!m_AcceptorRegistry)
        m_AcceptorRegistry = std::make_unique<PieceAcceptorRegistry>();
    return *m_AcceptorRegistry;
}

SocketManager::SocketDriverRegistry& SocketManager::DriverRegistry() {
    if (!m_DriverRegistry)
        m_DriverRegistry = std::make_unique<SocketDriverRegistry>();
    return *m_DriverRegistry;
}

void SocketManager::AddAcceptor(IPieceAcceptor& acceptor) {
    AcceptorRegistry().Add(acceptor);
}

void SocketManager::RemoveAcceptor(IPieceAcceptor& acceptor) {
    AcceptorRegistry().Remove(acceptor);
}

Socket* SocketManager::FindAcceptingSocket(ISocketable* piece) {
    return AcceptorRegistry().FindAcceptingSocket(piece);
}

void SocketManager::AddDriver(ISocketDriver& driver) {
    DriverRegistry().Add(driver);
}

void SocketManager::RemoveDriver(ISocketDriver& driver) {
    DriverRegistry().Remove(driver);
}

void SocketManager::UpdateDrivers() {
    // Drivers go first, so a callback that a driver adds to DelayCall still runs at the end of
    // this same pass.
    DriverRegistry().UpdateDrivers();
    if (DelayCall.Empty())
        return;
    // Raising walks a snapshot, so a callback added while these run is cleared with the rest and never runs.
    DelayCall.Raise();
    DelayCall.Clear();
}

// Membership

void SocketManagerMembership::Join(IPieceAcceptor& acceptor) {
    // Without a manager the call does nothing, and nothing here repeats it once a manager appears.
    if (SocketManager* manager = SocketManager::Instance())
        manager->AddAcceptor(acceptor);
}

void SocketManagerMembership::Leave(IPieceAcceptor& acceptor) {
    if (SocketManager* manager = SocketManager::Instance())
        manager->RemoveAcceptor(acceptor);
}

void SocketManagerMembership::Join(ISocketDriver& driver) {
    if (SocketManager* manager = SocketManager::Instance())
        manager->AddDriver(driver);
}

void SocketManagerMembership::Leave(ISocketDriver& driver) {
    if (SocketManager* manager = SocketManager::Instance())
        manager->RemoveDriver(driver);
}

// Re-homing

void DetacherUtil::Detach(Socket& socket, ISocketable* piece) {
    // The piece is taken out before the acceptors are asked for a new place. With no manager or no
    // offer it is not attached anywhere here.
    socket.Detach(piece);
    SocketManager* manager = SocketManager::Instance();
    Socket* target = manager ? manager->FindAcceptingSocket(piece) : nullptr;
    if (target)
        target->Attach(piece);
}

}  // namespace KavoPlayset::Sockets
