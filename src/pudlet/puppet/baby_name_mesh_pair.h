#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
class Mesh;
}

namespace Pudlet::Utils {

/// Pairs a baby with a mesh, for things drawn differently for each baby.
class BabyNameMeshPair final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BabyNameMeshPair>& schema);

    BabyPuppet::BabyName BabyName = BabyPuppet::BabyName::Wubbin;
    std::shared_ptr<Engine::Mesh> Mesh;
};

}  // namespace Pudlet::Utils
