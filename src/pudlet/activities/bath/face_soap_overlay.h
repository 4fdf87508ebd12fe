#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/ref.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_overlay.h"

namespace Engine {
class Template;
}

namespace Pudlet::Bath {

class FaceSoapTile;

/// The soap on the face: at start it turns the sockets on the head's sphere into suds and groups them into tiles
/// by their angles; every frame it follows the face and turns its tiles with the face's sockets.
class FaceSoapOverlay final : public BabyPuppet::FaceOverlay {
public:
    static void Describe(Engine::Schema<FaceSoapOverlay>& schema);

    std::shared_ptr<Engine::Template> TileAsset;
    Engine::Ref<Engine::Node> TileContainer;
    float TileSize = 30;  // degrees
    std::shared_ptr<Engine::Template> SudAsset;
    Engine::Ref<Engine::Node> SudContainer;

    const std::map<std::string, Engine::Ref<FaceSoapTile>>& Tiles() const { return m_Tiles; }

    void Align() override;

private:
    void OnStart() override;
    FaceSoapTile* TileFor(const std::string& key);

    std::map<std::string, Engine::Ref<FaceSoapTile>> m_Tiles;
};

}  // namespace Pudlet::Bath
