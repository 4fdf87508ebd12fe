#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch_area_observer.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/dress/bodysuit_prop_placement.h"

namespace Engine {
template <class T>
class Schema;
class Mesh;
class MeshRenderer;
}  // namespace Engine
namespace Pudlet::Utils {
class BabyNameMeshPair;
}

namespace Pudlet::Dress {

class Bodysuit;

/// A second drawing that goes with a bodysuit (a collar, a trim), just behind or in front of it, drawn to fit
/// each baby once worn. Its touch area is a handle of the bodysuit too.
class BodysuitProp final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<BodysuitProp>& schema);

    static constexpr float CLOSE_DEPTH = 0.05f;   // world units from the bodysuit while worn or hanging
    static constexpr float LOOSE_DEPTH = 0.005f;  // world units from it while held or falling

    BodysuitPropPlacement Placement = BodysuitPropPlacement::Front;

    const std::shared_ptr<Engine::Mesh>& DefaultMesh() const { return m_DefaultMesh; }
    Bodysuit* GetBodysuit();
    Engine::MeshRenderer* Renderer();
    const std::vector<Engine::Ref<Utils::BabyNameMeshPair>>& BabyNameMeshPairs();
    /// The active baby's own drawing when one is listed, else the default one.
    std::shared_ptr<Engine::Mesh> GetMeshForActiveBaby();

    void OnReveal();
    void OnAttach();
    void OnStash();
    void OnGrab() {}

    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void OnUpdate() override;

    std::shared_ptr<Engine::Mesh> m_DefaultMesh;
    bool m_DefaultMeshKnown = false;
    Engine::Ref<Bodysuit> m_Bodysuit;
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
    std::vector<Engine::Ref<Utils::BabyNameMeshPair>> m_BabyNameMeshPairs;
    bool m_PairsGathered = false;
};

}  // namespace Pudlet::Dress
