#pragma once

#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/capability.h"
#include "playset/sockets/socket_util.h"

namespace KavoPlayset::Spots {

class Spot;
class SpotMessageRouter;

/// What a spot tells the pieces that arrive in or leave it. Receivers are chosen by the exact kind of the sender
/// and of the message.
class SpotMessage {
public:
    static void Describe(Engine::Schema<SpotMessage>& schema);
    virtual ~SpotMessage() = default;

    Spot* Sender() const;

protected:
    explicit SpotMessage(Spot* sender);

private:
    Engine::Ref<Spot> m_Sender;
};

/// A piece has been put into one of the sender's sockets, or onto a piece in one.
class AttachedMessage final : public SpotMessage {
public:
    static void Describe(Engine::Schema<AttachedMessage>& schema);
    explicit AttachedMessage(Spot* sender) : SpotMessage(sender) {}
};

/// A piece has left one of the sender's sockets, or a piece in one.
class DetachedMessage final : public SpotMessage {
public:
    static void Describe(Engine::Schema<DetachedMessage>& schema);
    explicit DetachedMessage(Spot* sender) : SpotMessage(sender) {}
};

/// Anything that carries a message router: a piece.
class ISpotMessageRouter {
public:
    virtual ~ISpotMessageRouter() = default;
    /// The item's router, or nullptr.
    virtual SpotMessageRouter* GetSpotMessageRouter() const = 0;
};

/// Takes spot messages that a routing hands it.
class ISpotMessageReceiver {
public:
    virtual ~ISpotMessageReceiver() = default;
    virtual void ReceiveMessage(SpotMessage& message) = 0;
};

/// One route of a router: messages of one kind from spots of one kind go to one receiver. The kinds are stored
/// as full type names.
class SpotMessageRouting final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SpotMessageRouting>& schema);

    /// The named spot class; nullptr for an empty or unknown name.
    const Engine::TypeInfo* SpotType() const;
    const Engine::TypeInfo* MessageType() const;
    /// The receiver seen through its interface; nullptr when unset or when it does not implement it.
    ISpotMessageReceiver* Receiver() const;

    void SetSpotType(std::string name) { m_SpotType = std::move(name); }
    void SetMessageType(std::string name) { m_MessageType = std::move(name); }
    void SetReceiver(Engine::Component* receiver) { m_Receiver = receiver; }

private:
    std::string m_SpotType;
    std::string m_MessageType;
    Engine::Ref<Engine::Component> m_Receiver;
};

/// A piece's postbox for spot messages: hands each message to the routings set up for exactly its sender's and
/// its own kind.
class SpotMessageRouter final : public Engine::Component {
public:
    using RoutingTable = std::map<std::type_index, std::vector<Engine::Ref<SpotMessageRouting>>>;

    static void Describe(Engine::Schema<SpotMessageRouter>& schema);

    void RouteMessage(SpotMessage* message);
    /// The routings on the router's node and its active descendants, by spot class, gathered once.
    const RoutingTable& Routings();

private:
    RoutingTable m_Routings;
    bool m_RoutingsBuilt = false;
};

/// Finds the routers of pieces and of their stacks.
class SpotMessageRouterUtil {
public:
    template <class Item>
    static SpotMessageRouter* GetRouter(const Item* item) {
        const ISpotMessageRouter* owner = Core::AsCapability<ISpotMessageRouter>(item);
        return owner ? owner->GetSpotMessageRouter() : nullptr;
    }

    /// The item's router, then, depth first in content order, those of everything stacked on it.
    template <class Item>
    static std::vector<SpotMessageRouter*> GetNestedRouters(const Item* root) {
        std::vector<SpotMessageRouter*> routers;
        Collect(root, routers);
        return routers;
    }

private:
    template <class Item>
    static void Collect(const Item* root, std::vector<SpotMessageRouter*>& routers) {
        if (SpotMessageRouter* router = GetRouter(root))
            routers.push_back(router);
        if (const Sockets::Socket* socket = Sockets::SocketUtil::GetSocket(root))
            CollectContents(*socket, routers);
    }
    static void CollectContents(const Sockets::Socket& socket, std::vector<SpotMessageRouter*>& routers);
};

}  // namespace KavoPlayset::Spots
