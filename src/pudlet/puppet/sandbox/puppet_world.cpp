/*
 * Makes a finite row of tiles scroll without end by moving tiles and babies whole world widths
 * toward the view. Each ApplyScroll places the strip, then switches off and wraps the tiles out of
 * view and switches on and wraps those in view. Tiles and babies are gathered on first use and
 * kept, so later additions are not picked up.
 */
#include "pudlet/puppet/sandbox/puppet_world.h"

#include <cmath>

#include "platform/scene/node.h"
#include "pudlet/puppet/sandbox/baby.h"
#include "pudlet/puppet/sandbox/baby_socket.h"
#include "pudlet/puppet/sandbox/base_scroll.h"
#include "pudlet/puppet/sandbox/puppet_world_tile.h"

namespace Pudlet::PuppetWorld {

ENGINE_REGISTER(PuppetWorld, "Pudlet.PuppetWorld.PuppetWorld");

void PuppetWorld::Describe(Engine::Schema<PuppetWorld>& schema) {
    schema.Base<BaseScroll>();
}

float PuppetWorld::Width() {
    if (m_WorldWidth == 0)
        m_WorldWidth = static_cast<float>(Tiles().size()) * TileWidth;
    return m_WorldWidth;
}

const std::vector<Baby*>& PuppetWorld::Babies() {
    if (!m_BabiesGathered) {
        m_BabiesGathered = true;
        m_Babies = GetNode().GetComponentsInChildren<Baby>();
    }
    return m_Babies;
}

const std::vector<PuppetWorldTile*>& PuppetWorld::Tiles() {
    if (!m_TilesGathered) {
        m_TilesGathered = true;
        m_Tiles = GetNode().GetComponentsInChildren<PuppetWorldTile>();
    }
    return m_Tiles;
}

void PuppetWorld::OnStart() {
    // Takes up the scroll the strip already has from its place in the scene.
    SetScroll(WorldPointToScroll(CameraRect().Center()));
    // Needed because SetScroll returns early when the wrapped value equals the present one, which
    // would leave the tiles unsorted.
    ApplyScroll();
}

void PuppetWorld::ApplyScroll() {
    BaseScroll::ApplyScroll();
    DisableOffScreenTiles();
    EnableOnScreenTiles();
}

void PuppetWorld::UpdateTiles() {
    DisableOffScreenTiles();
    EnableOnScreenTiles();
}

int PuppetWorld::TileIndex(int i) {
    int n = static_cast<int>(Tiles().size());
    if (n == 0)
        return 0;
    // The remainder of a negative number is negative in C++, hence the added n: with 5 tiles, -1
    // becomes 4.
    return ((i % n) + n) % n;
}

int PuppetWorld::TileIndexAt(float localX) {
    // Floor, not truncation, so a point just left of the origin falls in tile -1, which wraps to
    // the last one.
    return TileIndex(static_cast<int>(std::floor(localX / TileWidth)));
}

int PuppetWorld::LeftIndex() {
    return TileIndexAt(CameraRect().Min().x - GetNode().Position().x);
}

int PuppetWorld::RightIndex() {
    return TileIndexAt(CameraRect().Max().x - GetNode().Position().x);
}

PuppetWorldTile* PuppetWorld::LeftTile() {
    return Tiles().empty() ? nullptr : Tiles()[static_cast<size_t>(LeftIndex())];
}

PuppetWorldTile* PuppetWorld::RightTile() {
    return Tiles().empty() ? nullptr : Tiles()[static_cast<size_t>(RightIndex())];
}

void PuppetWorld::DisableOffScreenTiles() {
    const auto& tiles = Tiles();
    if (tiles.empty())
        return;
    int left = LeftIndex();
    // Walks from past the right edge round to the left one: with 6 tiles, left 4 and right 1, it
    // switches off 2 and 3, and the other pass switches on 4, 5, 0 and 1.
    for (int i = TileIndex(RightIndex() + 1); i != left; i = TileIndex(i + 1)) {
        tiles[static_cast<size_t>(i)]->GetNode().SetActive(false);
        WrapTile(*tiles[static_cast<size_t>(i)]);
    }
}

void PuppetWorld::EnableOnScreenTiles() {
    const auto& tiles = Tiles();
    if (tiles.empty())
        return;
    int end = TileIndex(RightIndex() + 1);
    int i = LeftIndex();
    // A view that spans every tile ends where it starts: neither pass changes a tile.
    if (i == end)
        return;
    for (; i != end; i = TileIndex(i + 1)) {
        tiles[static_cast<size_t>(i)]->GetNode().SetActive(true);
        WrapTile(*tiles[static_cast<size_t>(i)]);
    }
}

// Moves the node by the whole widths that bring x nearest the view's centre: with width 30 and
// centre 0, x 40 gives k = -1 and lands at 10. The x is passed separately because a tile is judged
// by its centre, not its node's position.
void PuppetWorld::WrapX(Engine::Node& node, float x) {
    float width = Width();
    if (width == 0)
        return;
    float k = std::nearbyint((CameraRect().Center().x - x) / width);
    if (k == 0)
        return;
    Engine::Vector3 position = node.Position();
    node.SetPosition({position.x + k * width, position.y, position.z});
}

void PuppetWorld::WrapTile(PuppetWorldTile& tile) {
    WrapX(tile.GetNode(), tile.Center().x);
}

void PuppetWorld::WrapBaby(Baby& baby) {
    WrapX(baby.GetNode(), baby.GetNode().Position().x);
}

void PuppetWorld::WrapBabies() {
    for (Baby* baby : Babies())
        WrapBaby(*baby);
}

// At most one socket per tile, and none from tiles switched off as out of view.
std::vector<BabySocket*> PuppetWorld::GetEnabledSockets() {
    std::vector<BabySocket*> sockets;
    for (PuppetWorldTile* tile : Tiles())
        if (tile->GetNode().ActiveInHierarchy())
            if (BabySocket* socket = tile->Socket(); socket && socket->GetNode().ActiveInHierarchy())
                sockets.push_back(socket);
    return sockets;
}

}  // namespace Pudlet::PuppetWorld
