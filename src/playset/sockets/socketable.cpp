/*
 * Finds a piece's layer and moveable on its own node, and follows the sockets that hold it outward
 * to the base of its stack.
 */
#include "playset/sockets/socketable.h"

#include "foundation/depth/layer.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(Socketable, "KavoPlayset.Sockets.Socketable");

void Socketable::Describe(Engine::Schema<Socketable>& schema) {
    schema.Field("Layer", &Socketable::m_Layer);
    schema.Field("Moveable", &Socketable::m_Moveable);
}

KavoUtils::Depth::Layer* Socketable::GetLayer() {
    return CachedOnNode(m_Layer, GetNode());
}

Core::Moveable* Socketable::GetMoveable() {
    return CachedOnNode(m_Moveable, GetNode());
}

Socketable* Socketable::Root() {
    Socketable* root = this;
    while (Socket* socket = root->GetSocket()) {
        Socketable* holder = socket->GetSocketable();
        // With C in B's socket and B in A's, the walk goes C, B, A and ends there if A is loose. A
        // socket without a piece, or one that belongs to the current piece itself, ends it too.
        if (!holder || holder == root)
            break;
        root = holder;
    }
    return root;
}

}  // namespace KavoPlayset::Sockets
