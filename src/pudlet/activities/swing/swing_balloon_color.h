#pragma once

#include <memory>

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimation;
}

namespace Pudlet::Swing {

/// One balloon colour: its floating and its popping animation.
struct SwingBalloonColor {
    std::shared_ptr<KavoMesh::MeshAnimation> Idle;
    std::shared_ptr<KavoMesh::MeshAnimation> Hit;

    static void Describe(Engine::Schema<SwingBalloonColor>& schema);
};

}  // namespace Pudlet::Swing
