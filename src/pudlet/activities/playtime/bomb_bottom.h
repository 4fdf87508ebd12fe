#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Play {

/// The bomb's lights: frames 0 to 3 of its animator show none to all of them lit.
class BombBottom final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BombBottom>& schema);

    KavoMesh::MeshAnimator* Animator();

private:
    Engine::Ref<KavoMesh::MeshAnimator> m_Animator;
};

}  // namespace Pudlet::Play
