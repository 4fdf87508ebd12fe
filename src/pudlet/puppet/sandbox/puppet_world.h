#pragma once

#include <vector>

#include "pudlet/puppet/sandbox/base_scroll.h"

namespace Pudlet::PuppetWorld {

class Baby;
class BabySocket;
class PuppetWorldTile;

/// The endless strip of tiles and the babies on it.
class PuppetWorld final : public BaseScroll {
public:
    static void Describe(Engine::Schema<PuppetWorld>& schema);
    static constexpr float TileWidth = 11.36f;

    float Width() override;
    void ApplyScroll() override;
    const std::vector<Baby*>& Babies();
    const std::vector<PuppetWorldTile*>& Tiles();
    void UpdateTiles();
    void WrapBabies();
    void WrapBaby(Baby& baby);
    void WrapTile(PuppetWorldTile& tile);
    std::vector<BabySocket*> GetEnabledSockets();
    std::vector<BabySocket*> EnabledSockets() { return GetEnabledSockets(); }
    int LeftIndex();
    int RightIndex();
    PuppetWorldTile* LeftTile();
    PuppetWorldTile* RightTile();
    int TileIndex(int i);
    int TileIndexAt(float localX);

private:
    void OnStart() override;
    void DisableOffScreenTiles();
    void EnableOnScreenTiles();
    /// Moves a node along x by whole widths, to its copy nearest the view's centre.
    void WrapX(Engine::Node& node, float x);

    std::vector<Baby*> m_Babies;  // below the world; they die with it
    bool m_BabiesGathered = false;
    std::vector<PuppetWorldTile*> m_Tiles;
    bool m_TilesGathered = false;
    float m_WorldWidth = 0;
};

}  // namespace Pudlet::PuppetWorld
