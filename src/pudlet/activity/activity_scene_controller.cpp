/*
 * Ties an activity scene to the active baby, the touch dispatcher and the puppet. Waking may
 * replace the active baby with the testing one; enabling then looks up the puppet, which first
 * makes the choosers show or hide their nodes, and registers this controller as an observer.
 * Disabling undoes both registrations. The touch and puppet callbacks do nothing of their own and
 * exist for derived activities to override.
 */
#include "pudlet/activity/activity_scene_controller.h"

#include "content/navigation/scene_navigator.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/activity/world_navigation.h"
#include "pudlet/puppet/puppet.h"
#include "shell/home_button.h"

namespace Pudlet::Activity {

ENGINE_REGISTER(ActivitySceneController, "Pudlet.Activity.ActivitySceneController");

constexpr int FRAMES_PER_SECOND = 60;

void ActivitySceneController::Describe(Engine::Schema<ActivitySceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
    schema.Field("ActiveBabyForTesting", &ActivitySceneController::m_ActiveBabyForTesting);
    schema.Field("IsTouchEnabled", &ActivitySceneController::m_IsTouchEnabled);
    schema.Field("TouchPriority", &ActivitySceneController::m_TouchPriority);
}

ActivitySceneController* ActivitySceneController::Current() {
    // Gives null when there is no navigator, no current controller, or one of another type, so
    // callers have to check.
    KavoNavigation::SceneNavigator* navigator = KavoNavigation::SceneNavigator::Instance();
    return navigator ? dynamic_cast<ActivitySceneController*>(navigator->CurrentSceneController()) : nullptr;
}

bool ActivitySceneController::IsNotTouchEnabled(const Engine::Object& object) {
    const auto* controller = dynamic_cast<const ActivitySceneController*>(&object);
    return controller && !controller->m_IsTouchEnabled;
}

BabyPuppet::Puppet* ActivitySceneController::GetPuppet() {
    if (!m_Puppet) {
        // The choosers must run before the search, which finds only active objects; otherwise it
        // could return another baby's puppet. If none is found nothing is cached, and the next
        // call applies the baby and searches again.
        ApplyActiveBaby();
        m_Puppet = GetNode().GetComponentInChildren<BabyPuppet::Puppet>();
    }
    return m_Puppet.Get();
}

void ActivitySceneController::ApplyActiveBaby() {
    // Inactive choosers are included, since a chooser that has hidden its own node could otherwise
    // never show it again.
    for (ActivityBabyChooser* chooser : GetNode().GetComponentsInChildren<ActivityBabyChooser>(true))
        chooser->SetActive();
}

void ActivitySceneController::ApplyActiveBabyForTesting() {
    // With no baby set yet, this read draws one at random, and the lines below replace it if it
    // differs. On a match the choosers are left alone here and applied by the first GetPuppet().
    if (ActivityBabyChooser::ActiveBaby() == m_ActiveBabyForTesting)
        return;
    ActivityBabyChooser::SetActiveBaby(m_ActiveBabyForTesting);
    ApplyActiveBaby();
}

// Created with its scene, before the navigator activates it. Only an activity opened as the very first scene
// of the run takes its testing baby.
void ActivitySceneController::OnWake() {
    SceneController::OnWake();
    if (Engine::Time::FrameCount() == 0)
        ApplyActiveBabyForTesting();
    InitFramesPerSecond();
}

void ActivitySceneController::OnEnable() {
    // Set on each enabling, so a rate left behind by another scene does not carry over.
    Engine::Time::SetTargetFrameRate(FRAMES_PER_SECOND);
    if (m_IsTouchEnabled)
        if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
            dispatcher->Add(this, m_TouchPriority, true);
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->AddObserver(this);
}

void ActivitySceneController::OnDisable() {
    // Removal does not depend on m_IsTouchEnabled, unlike the registration in OnEnable.
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->RemoveObserver(this);
}

bool ActivitySceneController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) {
    return false;
}

void ActivitySceneController::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) {}

void ActivitySceneController::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) {}

void ActivitySceneController::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The call is virtual, so a derived activity that overrides only OnTouchEnded also gets its
    // cancelled touches there.
    OnTouchEnded(touch);
}

void ActivitySceneController::OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour&) {}

void ActivitySceneController::OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour&) {}

void ActivitySceneController::OnPokePuppet(BabyPuppet::Puppet&) {}

void ActivitySceneController::OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                                     KavoNavigation::SceneTransition* transition) {
    SceneController::OnSceneDidTransitionIn(sceneController, transition);
    // The action is assigned only now, so the button does not lead to the hub through this code
    // before the transition in is over. A scene without a home button is accepted.
    if (KavoApp::HomeButton* button = GetNode().GetComponentInChildren<KavoApp::HomeButton>())
        button->Action = [] { NavigateToWorld(); };
}

}  // namespace Pudlet::Activity
