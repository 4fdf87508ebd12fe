#pragma once

#include <memory>

#include "foundation/touch/touch_observers.h"
#include "platform/routines/routine.h"
#include "pudlet/activities/diaper/trashable.h"

namespace Engine {
class Material;
}

namespace Pudlet::Diaper {

class DiaperSceneController;

/// The loose dirty diaper, pulled off the baby: it grows in, follows the finger, squashes and tilts with its
/// motion, can be caught again while it flies free, and counts as gone once it lands in the can or leaves the
/// play area.
class DirtyDiaper final : public Trashable, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<DirtyDiaper>& schema);

    static constexpr int TOUCH_PRIORITY = 100;
    static constexpr float CATCH_RADIUS = 0.8f;
    static constexpr float GROW_TIME = 0.5f;  // s
    static constexpr float SQUASH_RESPONSE = 0.25f;
    static constexpr float TILT = -200;  // degrees per unit per frame sideways
    /// The play area: below this y, or farther than MAX_X from the middle, the diaper is lost.
    static constexpr float MIN_Y = -3;
    static constexpr float MAX_X = 6;

    Engine::Ref<DiaperSceneController> SceneController;
    Engine::Ref<Engine::Node> MeshContainer;
    Engine::Ref<Engine::Node> DiaperRenderer;
    std::shared_ptr<Engine::Material> RegularMaterial;
    std::shared_ptr<Engine::Material> MaskedMaterial;
    float Squash = 0;
    bool ChangedMaterial = false;

    const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    void SetTouch(std::shared_ptr<KavoTouch::Touch> touch) { m_Touch = std::move(touch); }
    /// Lets go of the finger: the diaper is tossed and tested against the can.
    void Release();

    void StartStep() override;
    void Step() override;
    void LandedInsideTrashcan() override;

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    DiaperSceneController* Scene();
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);
    Engine::Routine GrowAsync();

    std::shared_ptr<KavoTouch::Touch> m_Touch;
};

}  // namespace Pudlet::Diaper
