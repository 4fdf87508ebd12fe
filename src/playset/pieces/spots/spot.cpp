#include "playset/pieces/spots/spot.h"

#include "platform/scene/node.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Spots {

ENGINE_REGISTER(Spot, "KavoPlayset.Spots.Spot");
ENGINE_REGISTER(Air::AirSpot, "KavoPlayset.Spots.Air.AirSpot");

void Spot::Describe(Engine::Schema<Spot>& schema) {
    schema.Field("Socket", &Spot::m_Socket);
}

void Air::AirSpot::Describe(Engine::Schema<AirSpot>& schema) {
    schema.Base<Spot>();
}

Sockets::Socket* Spot::GetSocket() const {
    if (!m_Socket)
        m_Socket = GetNode().GetComponentInChildren<Sockets::Socket>(true);
    return m_Socket.Get();
}

}  // namespace KavoPlayset::Spots
