#pragma once

#include "pudlet/activities/birthday/gift.h"

namespace KavoMesh {
class MeshAnimator;
}
namespace Pudlet::Utils {
class MarkerAnimator;
}

namespace Pudlet::Birthday {

/// A toy: once opened it plays its animation through once, the baby's eyes following its marker, and is gone.
class AnimatingGift final : public Gift {
public:
    static void Describe(Engine::Schema<AnimatingGift>& schema);

    /// The first mesh animator among the gift's children, switched-off ones too.
    KavoMesh::MeshAnimator* GetMeshAnimator();
    /// The first marker animator among the gift's children, switched-off ones too.
    Utils::MarkerAnimator* GetMarkerAnimator();

    void ActivateContents() override;
    Engine::Routine OpenAsync() override;

private:
    Engine::Ref<KavoMesh::MeshAnimator> m_MeshAnimator;
    Engine::Ref<Utils::MarkerAnimator> m_MarkerAnimator;
};

}  // namespace Pudlet::Birthday
