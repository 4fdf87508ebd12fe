/*
 * Delivers a spot's messages to the receivers set up on a piece. A router gathers the routings
 * below its node into a table keyed by spot class, looks up the sender's class there and passes
 * the message to each routing whose message class matches. The collecting helper walks a stack of
 * pieces so that a sender can reach the routers of all of them.
 */
#include "playset/pieces/spots/spot_messages.h"

#include <typeinfo>

#include "platform/scene/node.h"
#include "playset/pieces/spots/spot.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Spots {

ENGINE_REGISTER(SpotMessage, "KavoPlayset.Spots.SpotMessage");
ENGINE_REGISTER(AttachedMessage, "KavoPlayset.Spots.AttachedMessage");
ENGINE_REGISTER(DetachedMessage, "KavoPlayset.Spots.DetachedMessage");
ENGINE_REGISTER(SpotMessageRouting, "KavoPlayset.Spots.SpotMessageRouting");
ENGINE_REGISTER(SpotMessageRouter, "KavoPlayset.Spots.SpotMessageRouter");

SpotMessage::SpotMessage(Spot* sender) : m_Sender(sender) {}

Spot* SpotMessage::Sender() const {
    return m_Sender.Get();
}

void SpotMessage::Describe(Engine::Schema<SpotMessage>&) {}

void AttachedMessage::Describe(Engine::Schema<AttachedMessage>& schema) {
    schema.Base<SpotMessage>();
}

void DetachedMessage::Describe(Engine::Schema<DetachedMessage>& schema) {
    schema.Base<SpotMessage>();
}

// Routings

void SpotMessageRouting::Describe(Engine::Schema<SpotMessageRouting>& schema) {
    schema.Field("SpotType", &SpotMessageRouting::m_SpotType);
    schema.Field("MessageType", &SpotMessageRouting::m_MessageType);
    schema.Field("Receiver", &SpotMessageRouting::m_Receiver);
}

const Engine::TypeInfo* SpotMessageRouting::SpotType() const {
    return m_SpotType.empty() ? nullptr : Engine::TypeRegistry::Find(m_SpotType);
}

const Engine::TypeInfo* SpotMessageRouting::MessageType() const {
    return m_MessageType.empty() ? nullptr : Engine::TypeRegistry::Find(m_MessageType);
}

ISpotMessageReceiver* SpotMessageRouting::Receiver() const {
    // The receiver is stored as a plain component, so a dynamic cast is needed to cross over to
    // the interface.
    return dynamic_cast<ISpotMessageReceiver*>(m_Receiver.Get());
}

// The router

void SpotMessageRouter::Describe(Engine::Schema<SpotMessageRouter>&) {}

const SpotMessageRouter::RoutingTable& SpotMessageRouter::Routings() {
    if (m_RoutingsBuilt)
        return m_Routings;
    // The table is built once: a routing whose types or receiver cannot be resolved at this moment
    // stays out of it even if it is completed later.
    m_RoutingsBuilt = true;
    for (SpotMessageRouting* routing : GetNode().GetComponentsInChildren<SpotMessageRouting>()) {
        const Engine::TypeInfo* spotType = routing->SpotType();
        if (!spotType || !routing->MessageType() || !routing->Receiver())
            continue;
        // Several routings may share a spot class; they are kept, and later served, in the order
        // they were found.
        m_Routings[spotType->Cpp].emplace_back(routing);
    }
    return m_Routings;
}

void SpotMessageRouter::RouteMessage(SpotMessage* message) {
    Spot* sender = message ? message->Sender() : nullptr;
    if (!sender)
        return;
    // Exact classes only: a routing for a base class of the sender or of the message never matches.
    const RoutingTable& routings = Routings();
    // Dereferencing yields the object's own class: a GroundSpot held as a Spot pointer is looked
    // up as GroundSpot.
    auto entry = routings.find(std::type_index(typeid(*sender)));
    if (entry == routings.end())
        return;
    std::type_index messageType(typeid(*message));
    for (const auto& routing : entry->second) {
        // Resolved afresh for each message, since a routing or its receiver may have gone or
        // changed after the table was built. Every matching routing is served, not just the first.
        SpotMessageRouting* alive = routing.Get();
        const Engine::TypeInfo* type = alive ? alive->MessageType() : nullptr;
        ISpotMessageReceiver* receiver = alive ? alive->Receiver() : nullptr;
        if (type && receiver && type->Cpp == messageType)
            receiver->ReceiveMessage(*message);
    }
}

// Collect and this method call each other: a piece adds its own router, then its socket's contents
// are visited here. The recursion ends at pieces with no socket or an empty one.
void SpotMessageRouterUtil::CollectContents(const Sockets::Socket& socket, std::vector<SpotMessageRouter*>& routers) {
    for (Sockets::ISocketable* piece : socket.GetContents())
        Collect(piece, routers);
}

}  // namespace KavoPlayset::Spots
