#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Pudlet::PuppetWorld {

class BabySocket;

/// One tile of the strip, laid out from its top-left corner.
class PuppetWorldTile final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PuppetWorldTile>& schema);
    static constexpr Engine::Vector2 SIZE{11.36f, -6.4f};

    BabySocket* Socket();
    Engine::Vector2 Size() const { return SIZE; }
    Engine::Vector2 Center() const;
    Engine::Node& Transform() const { return GetNode(); }

private:
    Engine::Ref<BabySocket> m_Socket;
};

}  // namespace Pudlet::PuppetWorld
