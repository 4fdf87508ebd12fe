/*
 * Records which item a socket holds and gives its place in the world. The snap limits are scene
 * settings that the socket stores but does not test itself.
 */
#include "pudlet/activities/dress/dress_item_socket.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/dress_item.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressItemSocket, "Pudlet.Dress.DressItemSocket");

void DressItemSocket::Describe(Engine::Schema<DressItemSocket>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Key", &DressItemSocket::Key);
    schema.Field("ItemContainer", &DressItemSocket::m_ItemContainer);
    schema.Field("SnapDistance", &DressItemSocket::SnapDistance);
    schema.Field("SnapSpeed", &DressItemSocket::SnapSpeed);
}

// Sets the socket's side of the link only; DressItem's AttachToSocket and RemoveFromSocket keep
// both sides in step.
void DressItemSocket::SetItem(DressItem* item) {
    m_Item = item;
}

Engine::Vector2 DressItemSocket::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void DressItemSocket::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

}  // namespace Pudlet::Dress
