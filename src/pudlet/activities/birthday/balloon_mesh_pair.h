#pragma once

#include <memory>

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimation;
}

namespace Pudlet::Birthday {

/// One balloon design: how it floats and how it pops.
struct BalloonMeshPair {
    std::shared_ptr<KavoMesh::MeshAnimation> Idle;
    std::shared_ptr<KavoMesh::MeshAnimation> Pop;

    static void Describe(Engine::Schema<BalloonMeshPair>& schema);
};

}  // namespace Pudlet::Birthday
