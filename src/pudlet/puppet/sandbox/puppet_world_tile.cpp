/*
 * Finds a tile's socket among its children and works out the tile's middle from its corner.
 */
#include "pudlet/puppet/sandbox/puppet_world_tile.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/sandbox/baby_socket.h"

namespace Pudlet::PuppetWorld {

ENGINE_REGISTER(PuppetWorldTile, "Pudlet.PuppetWorld.PuppetWorldTile");

void PuppetWorldTile::Describe(Engine::Schema<PuppetWorldTile>&) {}

BabySocket* PuppetWorldTile::Socket() {
    return Engine::CachedInChildren(m_Socket, GetNode());
}

Engine::Vector2 PuppetWorldTile::Center() const {
    // SIZE.y is negative, so a tile at (0, 0) has its centre at (5.68, -3.2).
    return Engine::Vector2(GetNode().Position()) + SIZE * 0.5f;
}

}  // namespace Pudlet::PuppetWorld
