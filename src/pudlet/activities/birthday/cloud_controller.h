#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Birthday {

class Gift;

/// The puff of cloud that hides the baby while it unwraps a gift: it grows in over the dance and shrinks away as
/// the gift opens. Hidden (scale 0) until the first unwrap.
class CloudController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<CloudController>& schema);

    static constexpr float ShowDelay = 0.5f;  // s
    static constexpr float ShowTime = 0.7f;   // s
    static constexpr float HideTime = 0.3f;   // s
    static constexpr const char* SHOW_ROUTINE = "ShowAsync";
    static constexpr const char* HIDE_ROUTINE = "HideAsync";

    /// The first mesh animator below the controller.
    KavoMesh::MeshAnimator* Cloud();
    Engine::Node* CloudNode();
    float Scale();
    void SetScale(float scale);

    void Show(Gift* gift);
    void Hide();
    Engine::Routine ShowAsync();
    Engine::Routine HideAsync();

private:
    void OnStart() override;

    Engine::Ref<KavoMesh::MeshAnimator> m_Cloud;
};

}  // namespace Pudlet::Birthday
