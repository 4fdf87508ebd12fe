/*
 * Builds a body part's soap once, at start. Each marker yields a sud at the same local position,
 * and the sud joins the tile whose grid square contains it. Tiles are created as their first sud
 * arrives and are found again by a text key. When all suds are placed, each tile moves to the
 * middle of its own.
 */
#include "pudlet/activities/bath/body_soap_overlay.h"

#include <cmath>
#include <vector>

#include "platform/assets/template.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/body_soap_marker.h"
#include "pudlet/activities/bath/body_soap_sud.h"
#include "pudlet/activities/bath/body_soap_tile.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BodySoapOverlay, "Pudlet.Bath.BodySoapOverlay");

void BodySoapOverlay::Describe(Engine::Schema<BodySoapOverlay>& schema) {
    schema.Base<BabyPuppet::BodyPartOverlay>();
    schema.Field("TileAsset", &BodySoapOverlay::TileAsset);
    schema.Field("TileContainer", &BodySoapOverlay::TileContainer);
    schema.Field("TileSize", &BodySoapOverlay::TileSize);
    schema.Field("SudAsset", &BodySoapOverlay::SudAsset);
    schema.Field("SudContainer", &BodySoapOverlay::SudContainer);
}

std::string BodySoapOverlay::TileKey(float x, float y, float size) {
    // Rounds down rather than towards zero: with size 0.5, x = -0.2 gives column -1 and x = 0.2
    // gives column 0, where a plain cast would put both in 0.
    long column = static_cast<long>(std::floor(x / size));
    long row = static_cast<long>(std::floor(y / size));
    return std::to_string(column) + "_" + std::to_string(row);
}

BodySoapTile* BodySoapOverlay::TileFor(const std::string& key) {
    auto found = m_Tiles.find(key);
    if (found != m_Tiles.end())
        return found->second.Get();
    if (!TileAsset)
        return nullptr;
    BodySoapTile* tile = TileAsset->Instantiate(TileContainer.Get()).GetComponent<BodySoapTile>();
    // Stored even when the template has no tile component, so that its key is not instantiated
    // again.
    m_Tiles[key] = tile;
    return tile;
}

void BodySoapOverlay::OnStart() {
    // Taken whole first: hiding a marker's parent hides the markers after it.
    std::vector<BodySoapMarker*> markers = GetNode().GetComponentsInChildren<BodySoapMarker>();
    for (BodySoapMarker* marker : markers) {
        if (!SudAsset)
            break;
        BodySoapSud* sud = SudAsset->Instantiate(SudContainer.Get()).GetComponent<BodySoapSud>();
        if (sud) {
            sud->FullScale = marker->FullScale;
            // The local position is copied unchanged, so the sud lands on its marker only if both
            // parents share the same frame.
            sud->Transform().SetLocalPosition(marker->GetNode().LocalPosition());
            Engine::Vector3 at = sud->Transform().LocalPosition();
            if (BodySoapTile* tile = TileFor(TileKey(at.x, at.y, TileSize)))
                tile->Add(*sud);
        }
        if (Engine::Renderer* renderer = marker->GetRenderer())
            renderer->SetEnabled(false);
        if (Engine::Node* parent = marker->GetNode().Parent())
            parent->SetActive(false);
    }
    for (auto& [key, ref] : m_Tiles)
        if (BodySoapTile* tile = ref.Get())
            tile->GetNode().SetPosition(tile->Centroid());
}

}  // namespace Pudlet::Bath
