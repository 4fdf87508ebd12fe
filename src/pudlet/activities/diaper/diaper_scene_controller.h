#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
class Template;
}  // namespace Engine

namespace Pudlet::Diaper {

class DiaperOverlay;
class DirtyDiaper;
class PlivetController;
class PuppetMaster;
class StainController;
class TissueBox;
class Trashcan;

/// The diaper scene's controller: runs the cycle of fill, pull, wipe and a clean diaper brought by Plivet, and
/// passes what happens on to the behaviour driver. The activity never ends by itself.
class DiaperSceneController final : public Activity::ActivitySceneController {
public:
    static void Describe(Engine::Schema<DiaperSceneController>& schema);

    static constexpr float FILL_DELAY = 2;          // s from the cycle's start to the fill
    static constexpr float PLIVET_DELAY = 1.5f;     // s once clean and the dirty diaper is gone
    static constexpr float HAND_OVER_DELAY = 0.5f;  // s from Plivet's arrival to the clean diaper
    static constexpr float RESTART_DELAY = 2;       // s from the clean diaper to the next cycle

    /// The current scene's controller when it is the diaper's, else none.
    static DiaperSceneController* Current();

    /// The loose diaper, cloned once per cycle when the worn one is pulled off.
    std::shared_ptr<Engine::Template> DirtyDiaperObject;
    /// From the end of the fill until the diaper is pulled off.
    bool IsDiaperFull = false;
    DirtyDiaper* GetDirtyDiaper() const { return m_DirtyDiaper.Get(); }

    PuppetMaster* GetPuppetMaster();
    PlivetController* GetPlivetController();
    Diaper::StainController* GetStainController();
    Diaper::TissueBox* GetTissueBox();
    Diaper::DiaperOverlay* GetDiaperOverlay();
    Diaper::Trashcan* GetTrashcan();

    void FillDiaper();
    void CreateDirtyDiaper(Engine::Vector3 fromPos, std::shared_ptr<KavoTouch::Touch> touch);
    void ThrowDiaper();
    void DisposedOfDiaper();
    void CleanedUpStain();
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

private:
    void OnWake() override;
    void OnStart() override;
    Engine::Routine DiaperCycleAsync();
    Engine::Routine PlivetBringInNewDiaperAsync();

    Engine::Ref<DirtyDiaper> m_DirtyDiaper;
    Engine::Ref<PuppetMaster> m_PuppetMaster;
    Engine::Ref<PlivetController> m_PlivetController;
    Engine::Ref<Diaper::StainController> m_StainController;
    Engine::Ref<Diaper::TissueBox> m_TissueBox;
    Engine::Ref<Diaper::DiaperOverlay> m_DiaperOverlay;
    Engine::Ref<Diaper::Trashcan> m_Trashcan;
};

}  // namespace Pudlet::Diaper
