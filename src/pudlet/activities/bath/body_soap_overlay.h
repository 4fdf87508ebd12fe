#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/scene/ref.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_overlay.h"

namespace Engine {
class Template;
}

namespace Pudlet::Bath {

class BodySoapSud;
class BodySoapTile;

/// The soap on a body part: at start it turns its markers into suds and groups them into square tiles, which the
/// sponge and the stream then act on. It follows its body part every frame.
class BodySoapOverlay final : public BabyPuppet::BodyPartOverlay {
public:
    static void Describe(Engine::Schema<BodySoapOverlay>& schema);

    std::shared_ptr<Engine::Template> TileAsset;
    Engine::Ref<Engine::Node> TileContainer;
    float TileSize = 0.5f;  // in the sud container's local units
    std::shared_ptr<Engine::Template> SudAsset;
    Engine::Ref<Engine::Node> SudContainer;

    /// "x_y" of the square a local point falls in.
    static std::string TileKey(float x, float y, float size);
    const std::map<std::string, Engine::Ref<BodySoapTile>>& Tiles() const { return m_Tiles; }

private:
    void OnStart() override;
    BodySoapTile* TileFor(const std::string& key);

    std::map<std::string, Engine::Ref<BodySoapTile>> m_Tiles;
};

}  // namespace Pudlet::Bath
