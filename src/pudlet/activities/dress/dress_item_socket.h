#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/dress/dress_item_socket_key.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dress {

class DressItem;

/// A place on the baby where items of its kinds are worn, one at a time; an item dropped within reach and slowly
/// enough snaps in.
class DressItemSocket : public Engine::Component {
public:
    static void Describe(Engine::Schema<DressItemSocket>& schema);

    DressItemSocketKey Key = DressItemSocketKey::Hat;
    float SnapDistance = 0.5f;  // world units from the socket
    float SnapSpeed = 0.05f;    // world units per frame

    Engine::Node* ItemContainer() const { return m_ItemContainer.Get(); }
    void SetItemContainer(Engine::Node* node) { m_ItemContainer = node; }
    DressItem* GetItem() const { return m_Item.Get(); }
    void SetItem(DressItem* item);

    Engine::Vector2 Position() const;
    /// Keeps the node's depth.
    void SetPosition(Engine::Vector2 position);
    float SqrSnapDistance() const { return SnapDistance * SnapDistance; }
    float SqrSnapSpeed() const { return SnapSpeed * SnapSpeed; }

private:
    Engine::Ref<Engine::Node> m_ItemContainer;
    Engine::Ref<DressItem> m_Item;
};

}  // namespace Pudlet::Dress
