/*
 * Builds the face's soap once, at start, from the sockets around the head. Each socket yields a
 * sud that is tied to it and grouped by its two angles instead of by x and y. Tiles are created on
 * demand and, once filled, placed on the sphere in their container's local space. Each alignment
 * then gives that container the sockets' rotation, which keeps the tiles over their suds as the
 * head turns.
 */
#include "pudlet/activities/bath/face_soap_overlay.h"

#include <vector>

#include "platform/assets/template.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/body_soap_overlay.h"
#include "pudlet/activities/bath/face_soap_socket.h"
#include "pudlet/activities/bath/face_soap_sud.h"
#include "pudlet/activities/bath/face_soap_tile.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(FaceSoapOverlay, "Pudlet.Bath.FaceSoapOverlay");

void FaceSoapOverlay::Describe(Engine::Schema<FaceSoapOverlay>& schema) {
    schema.Base<BabyPuppet::FaceOverlay>();
    schema.Field("TileAsset", &FaceSoapOverlay::TileAsset);
    schema.Field("TileContainer", &FaceSoapOverlay::TileContainer);
    schema.Field("TileSize", &FaceSoapOverlay::TileSize);
    schema.Field("SudAsset", &FaceSoapOverlay::SudAsset);
    schema.Field("SudContainer", &FaceSoapOverlay::SudContainer);
}

FaceSoapTile* FaceSoapOverlay::TileFor(const std::string& key) {
    auto found = m_Tiles.find(key);
    if (found != m_Tiles.end())
        return found->second.Get();
    if (!TileAsset)
        return nullptr;
    Engine::Node& node = TileAsset->Instantiate(TileContainer.Get());
    // Takes the name of the template's root, so every tile made from it is named alike.
    node.SetName(TileAsset->Root().Name());
    FaceSoapTile* tile = node.GetComponent<FaceSoapTile>();
    m_Tiles[key] = tile;
    return tile;
}

void FaceSoapOverlay::OnStart() {
    Engine::Node* socketsNode = Sockets();
    std::vector<FaceSoapSocket*> sockets;
    if (socketsNode)
        sockets = socketsNode->GetComponentsInChildren<FaceSoapSocket>();
    for (FaceSoapSocket* socket : sockets) {
        if (!SudAsset)
            break;
        Engine::Node& node = SudAsset->Instantiate(SudContainer.Get());
        node.SetName(SudAsset->Root().Name());
        if (auto* sud = node.GetComponent<FaceSoapSud>()) {
            sud->FullScale = socket->FullScale;
            // The socket has to be set before it is applied on the next line.
            sud->SetSocket(socket);
            sud->ApplySocket();
            // The grid is in degrees here: with size 30, angles of 45 and 100 give the key "1_3".
            std::string key = BodySoapOverlay::TileKey(socket->PolarAngle, socket->AzimuthalAngle, TileSize);
            if (FaceSoapTile* tile = TileFor(key))
                tile->Add(*sud);
        }
        // Only the drawing is switched off; the socket's node stays active, unlike the parents of
        // the body's markers.
        if (Engine::Renderer* renderer = socket->GetRenderer())
            renderer->SetEnabled(false);
    }
    for (auto& [key, ref] : m_Tiles)
        if (FaceSoapTile* tile = ref.Get())
            tile->GetNode().SetLocalPosition(
                FaceSoapSocket::SphericalPoint(tile->Radius(), tile->PolarAngle(), tile->AzimuthalAngle()));
}

void FaceSoapOverlay::Align() {
    // The base follows the face first, and the tiles' own turn is added after it.
    FaceOverlay::Align();
    Engine::Node* tiles = TileContainer.Get();
    Engine::Node* sockets = Sockets();
    if (tiles && sockets)
        tiles->SetLocalRotation(sockets->LocalRotation());
}

}  // namespace Pudlet::Bath
