#pragma once

#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_overlay.h"

namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Diaper {

class DiaperSceneController;

/// The diaper the baby wears. It rides on its body part, plays the fill, and once full comes off in the first
/// frame a finger holds it, turning into the loose dirty diaper under that finger.
class DiaperOverlay final : public BabyPuppet::BodyPartOverlay, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<DiaperOverlay>& schema);

    Engine::Ref<DiaperSceneController> SceneController;
    Engine::Ref<Engine::Node> DiaperCenter;
    Engine::Ref<KavoMesh::MeshAnimator> DiaperAnimator;
    Engine::Ref<KavoMesh::MeshAnimator> ParticleAnimator;
    Engine::Ref<Engine::Node> DiaperStretchMesh;
    bool DirtyDiaperOnPuppet = true;
    bool PulledDiaperOff = false;

    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }

    void ReleaseDiaper(const std::shared_ptr<KavoTouch::Touch>& touch);
    void FillDiaper();
    void ResetDiaper();

    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    DiaperSceneController* Scene();
    void TakeTouch(const std::shared_ptr<KavoTouch::Touch>& touch);

    std::shared_ptr<KavoTouch::Touch> m_Touch;
};

}  // namespace Pudlet::Diaper
