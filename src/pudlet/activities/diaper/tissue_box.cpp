/*
 * Turns a pull on the box into a loose tissue. A touch on the box is kept in m_Touch, and OnUpdate
 * stretches the paper and leans the box toward it until the pull is long enough. GetTissue then
 * takes an inactive tissue from the pool and passes the touch on to it, which frees the box for
 * another finger. RemoveTissue brings the tissue back, and its node's active state is what marks
 * it as free or in use.
 */
#include "pudlet/activities/diaper/tissue_box.h"

#include <algorithm>
#include <cmath>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/core/log.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"
#include "pudlet/activities/diaper/diaper_sound_controller.h"
#include "pudlet/activities/diaper/puppet_master.h"
#include "pudlet/activities/diaper/tissue.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(TissueBox, "Pudlet.Diaper.TissueBox");

void TissueBox::Describe(Engine::Schema<TissueBox>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SceneController", &TissueBox::SceneController);
    schema.Field("RotationParent", &TissueBox::RotationParent);
    schema.Field("PullBottom", &TissueBox::PullBottom);
    schema.Field("PullTop", &TissueBox::PullTop);
    schema.Field("PullTissue", &TissueBox::PullTissue);
}

DiaperSceneController* TissueBox::Scene() {
    if (!SceneController)
        SceneController = DiaperSceneController::Current();
    return SceneController.Get();
}

void TissueBox::OnStart() {
    if (KavoTouch::TouchAreaObserver* observer = Engine::CachedOnNode(m_TouchAreaObserver, GetNode()))
        observer->TouchDownDelegate = [this](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
            OnBoxTouchDown(touch);
        };
    Rotation = 0;
    CreatePool();
}

// The tissue found under the box serves as a template: it is cloned, then switched off, and is not
// itself in the pool.
void TissueBox::CreatePool() {
    Tissue* source = GetNode().GetComponentInChildren<Tissue>(true);
    if (!source) {
        Engine::Log::Write(Engine::LogType::Log, this, "{0}",
                           {"Couldn't find Tissue source object, can't create tissues"});
        return;
    }
    for (int i = 0; i < TISSUE_COUNT; ++i) {
        Engine::Node& clone = Engine::Node::Clone(source->GetNode(), &GetNode());
        clone.SetActive(false);
        m_PooledTissues.emplace_back(clone.GetComponent<Tissue>());
    }
    source->GetNode().SetActive(false);
}

void TissueBox::OnBoxTouchDown(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // While one finger is pulling, further ones are ignored.
    if (m_Touch)
        return;
    m_Touch = touch;
    if (DiaperSceneController* scene = Scene())
        if (PuppetMaster* driver = scene->GetPuppetMaster())
            driver->SetTarget(PullTop.Get());
}

Tissue* TissueBox::GetTissue() {
    auto free = std::find_if(m_PooledTissues.begin(), m_PooledTissues.end(), [](const Engine::Ref<Tissue>& tissue) {
        return tissue && !tissue->GetNode().ActiveSelf();
    });
    // With no tissue free the box keeps its touch, so the same finger can go on pulling and
    // succeed once one returns.
    if (free == m_PooledTissues.end())
        return nullptr;
    Tissue& tissue = **free;
    m_ActiveTissues.emplace_back(&tissue);
    tissue.GetNode().SetActive(true);
    tissue.StartStep();
    // The tissue needs its box both to test the throw at release and to find its way back to the
    // pool.
    tissue.Box = this;
    tissue.SupplyTouch(m_Touch);
    m_Touch.reset();
    DiaperSoundController::Instance()->GrabTissue();
    return &tissue;
}

// The pool entry stays in place; switching the node off is enough for GetTissue to find it again.
void TissueBox::RemoveTissue(Tissue& tissue) {
    tissue.GetNode().SetActive(false);
    std::erase_if(m_ActiveTissues, [&tissue](const Engine::Ref<Tissue>& listed) { return listed.Get() == &tissue; });
    tissue.ResetTrashable();
}

void TissueBox::OnUpdate() {
    float stretchTarget = 1;
    if (!m_Touch) {
        // Loses a tenth of the lean per frame: 10 degrees becomes 9, then 8.1.
        Rotation = Engine::Math::MoveTowards(Rotation, 0, ROTATION_RETURN * std::fabs(Rotation));
    } else if (m_Touch->IsCancelledOrEnded()) {
        m_Touch.reset();
    } else if (PullBottom && PullTissue) {
        Engine::Vector2 p = Tissue::WorldPoint(*m_Touch);
        Engine::Vector2 bottom(PullBottom->Position());
        p.y = std::max(p.y, bottom.y - MIN_PULL_DEPTH);

        Engine::Vector2 d = p - Engine::Vector2(GetNode().Position());
        // Taking off 90 makes straight up count as zero, matching an upright box.
        float angle = std::atan2(d.y, d.x) * Engine::Math::RAD_TO_DEG - 90;
        float s = PullTissue->LocalScale().y;
        // The lean allowed grows with the paper's stretch: 15 degrees either way at scale 1, 25 at
        // scale 1.5.
        float target = Engine::Math::Clamp(angle, 5 - 20 * s, 20 * s - 5);
        // The step shrinks as the lean nears its target: from 0 toward 15 it moves 6 degrees, then
        // 3.6.
        Rotation = Engine::Math::MoveTowards(Rotation, target,
                                             ROTATION_RESPONSE * std::fabs(std::fabs(target) - std::fabs(Rotation)));

        // A finger at the pull point gives the resting stretch of 1. Below that point the depth is
        // taken off again, so a finger 0.15 straight down gives 0.15 + 1 - 0.15 = 1 and the paper
        // is not stretched downward.
        stretchTarget = glm::distance(p, bottom) + 1;
        if (p.y - bottom.y < 0)
            stretchTarget += p.y - bottom.y;
        // Tests the target, not the scale shown, so a fast pull frees a tissue before the paper
        // has caught up. A finger 1 unit straight above the pull point is enough.
        if (stretchTarget >= RELEASE_STRETCH) {
            if (Tissue* tissue = GetTissue()) {
                Engine::Vector3 top = PullTop ? PullTop->Position() : GetNode().Position();
                // StartStep sets the depth but keeps x and y, so the tissue is moved to the
                // paper's top before the driver hears of it.
                tissue->GetNode().SetPosition({top.x, top.y, Tissue::HANDED_OUT_DEPTH});
                if (DiaperSceneController* scene = Scene())
                    if (PuppetMaster* driver = scene->GetPuppetMaster())
                        driver->OnGetTissue(*tissue);
            }
            // The next paper grows from nothing. The target is still at least 2 in this frame, so
            // the code below lifts the height to 0.3 or more before dividing by it.
            PullTissue->SetLocalScale({1, 0, 1});
        }
    }
    if (RotationParent)
        RotationParent->SetLocalEulerAngles({0, 0, Rotation});
    if (PullTissue) {
        float y = PullTissue->LocalScale().y;
        y = Engine::Math::MoveTowards(y, stretchTarget, STRETCH_RESPONSE * std::fabs(stretchTarget - y));
        // Paper stretched past its normal height gets narrower, as at height 1.6 and width 0.625;
        // shorter paper keeps full width.
        PullTissue->SetLocalScale({std::min(1.0f, 1 / y), y, 1});
    }
}

}  // namespace Pudlet::Diaper
