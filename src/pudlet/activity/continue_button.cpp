/*
 * Runs the button as a small state machine in which each handler first checks m_State and ignores
 * calls that do not fit it. A tap moves Showing to Armed, and a second one moves Armed to Fired
 * and runs the action; a touch on the dismiss area or the passing of time takes Armed back to
 * Showing. Each change also sets which face is visible and which touch areas are on, so these must
 * be kept in step with the state. OnUpdate handles the timed changes, and Current() finds or
 * creates the shared instance.
 */
#include "pudlet/activity/continue_button.h"

#include "foundation/audio/audio_set.h"
#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/core/persistent_singleton.h"
#include "foundation/layout/artboard.h"
#include "foundation/layout/size_in_points.h"
#include "foundation/touch/touch_area.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activity/world_navigation.h"

namespace Pudlet::Activity {

ENGINE_REGISTER(ContinueButton, "Pudlet.Activity.ContinueButton");

constexpr float FULL_BOUNCE = 100.0f;  // percent: springs up from nothing

void ContinueButton::Describe(Engine::Schema<ContinueButton>& schema) {
    schema.Field("StartHidden", &ContinueButton::m_StartHidden);
    schema.Field("AutoShow", &ContinueButton::m_AutoShow);
    schema.Field("AutoShowDelay", &ContinueButton::m_AutoShowDelay);
    schema.Field("SkipArmedPhase", &ContinueButton::m_SkipArmedPhase);
    schema.Field("ArmedDuration", &ContinueButton::m_ArmedDuration);
    schema.Field("SpazzGuardDuration", &ContinueButton::m_SpazzGuardDuration);
    schema.Operation("Show", &ContinueButton::Show);
    schema.Operation("Hide", &ContinueButton::Hide);
}

void ContinueButton::Reset() {
    m_StartHidden = false;
    m_SkipArmedPhase = false;
    m_ArmedDuration = 1.75f;
    m_SpazzGuardDuration = 0.2f;
}

ContinueButton* ContinueButton::Current() {
    // While quitting, the existing button or null is returned, so that no new one is cloned during
    // shutdown.
    if (s_IsQuitting || Engine::World::Get().IsQuitting())
        return s_Current.Get();
    if (s_Current)
        return s_Current.Get();
    // A button already placed in a loaded scene is preferred to a new clone, which keeps a second
    // one from appearing.
    if (ContinueButton* found = KavoUtils::FindInLoadedScenes<ContinueButton>()) {
        s_Current = found;
        return found;
    }
    Engine::Node* node = Activity::ClonePersistentTemplate(TEMPLATE_GUID, "Continue Button");
    if (!node)
        return nullptr;
    s_Current = node->GetComponentInChildren<ContinueButton>(true);
    return s_Current.Get();
}

void ContinueButton::Destroy() {
    if (ContinueButton* current = s_Current.Get())
        Engine::Node::Destroy(current->GetNode());
    // Cleared at once, so the next Current() searches again instead of returning the button being
    // destroyed.
    s_Current.Reset();
}

KavoLayout::Artboard* ContinueButton::Artboard() {
    if (!m_Artboard)
        if (Engine::Node* node = GetNode().Find("Artboard"))
            m_Artboard = node->GetComponent<KavoLayout::Artboard>();
    return m_Artboard.Get();
}

Engine::Node* ContinueButton::Confirm() {
    // Looked up again as long as the reference is empty; null comes back when the artboard or the
    // face is missing, and SetFace and BounceFace accept that.
    if (!m_Confirm)
        if (KavoLayout::Artboard* artboard = Artboard())
            m_Confirm = artboard->GetNode().Find("Meshes/Confirm");
    return m_Confirm.Get();
}

Engine::Node* ContinueButton::Continue() {
    if (!m_Continue)
        if (KavoLayout::Artboard* artboard = Artboard())
            m_Continue = artboard->GetNode().Find("Meshes/Continue");
    return m_Continue.Get();
}

KavoTouch::TouchArea* ContinueButton::TouchArea() {
    return Engine::CachedInChildren(m_TouchArea, GetNode(), true);
}

KavoTouch::TouchAreaObserver* ContinueButton::TouchAreaObserver() {
    return Engine::CachedInChildren(m_TouchAreaObserver, GetNode(), true);
}

KavoLayout::SizeInPoints* ContinueButton::SizeInPoints() {
    return Engine::CachedInChildren(m_SizeInPoints, GetNode(), true);
}

KavoTouch::TouchArea* ContinueButton::DismissArea() {
    if (!m_DismissArea) {
        // The button's own area and observer are looked up first: the artboard's camera comes before them in
        // the tree, so once the dismiss area is on it a search would find that instead.
        KavoTouch::TouchArea* button = TouchArea();
        TouchAreaObserver();
        KavoLayout::Artboard* artboard = Artboard();
        // Without an artboard the area goes on the button's own node.
        Engine::Node& host = artboard ? artboard->GetCamera().GetNode() : GetNode();
        auto& area = host.AddComponent<KavoTouch::TouchArea>();
        area.TouchAnywhere = true;
        area.SetPassTouchesThrough(true);
        // One below the button's own priority: a button at 5 gives 4, and no button at all gives
        // -1.
        area.SetPriority((button ? button->Priority() : 0) - 1);
        auto& observer = host.AddComponent<KavoTouch::TouchAreaObserver>();
        // The observer may sit on the camera's node rather than on the button's, so the delegate
        // checks its reference and does nothing once the button is gone.
        Engine::Ref<ContinueButton> self(this);
        observer.TouchDownDelegate = [self](KavoTouch::TouchArea& a, const std::shared_ptr<KavoTouch::Touch>& t) {
            if (self)
                self->OnTouchDismissArea(a, t);
        };
        m_DismissArea = &area;
    }
    return m_DismissArea.Get();
}

void ContinueButton::SetAreaEnabled(KavoTouch::TouchArea* area, bool enabled) {
    if (area)
        area->SetEnabled(enabled);
}

void ContinueButton::SetFace(Engine::Node* face, bool shown) {
    if (face)
        face->SetActive(shown);
}

void ContinueButton::BounceFace(Engine::Node* face, float amplitudeInPercent) {
    auto* bounce = face ? face->GetComponent<KavoUtils::BounceScaleBehaviour>() : nullptr;
    if (!bounce)
        return;
    // A negative amplitude keeps the face's own. Any other value is lent to this one trigger, and
    // the own value is put back right after, so later bounces are not affected.
    float own = bounce->AmplitudeInPercent();
    if (amplitudeInPercent >= 0.0f)
        bounce->SetAmplitudeInPercent(amplitudeInPercent);
    bounce->Trigger();
    bounce->SetAmplitudeInPercent(own);
}

bool ContinueButton::IsBouncing() {
    for (Engine::Node* face : {Confirm(), Continue()}) {
        auto* bounce = face ? face->GetComponent<KavoUtils::BounceScaleBehaviour>() : nullptr;
        // A bounce counts only while its behaviour is enabled and its face is visible, so a hidden
        // face cannot hold up the end of Hiding.
        if (bounce && bounce->Enabled() && face->ActiveInHierarchy())
            return true;
    }
    return false;
}

void ContinueButton::OnWake() {
    if (KavoTouch::TouchAreaObserver* observer = TouchAreaObserver()) {
        Engine::Ref<ContinueButton> self(this);
        observer->TouchUpDelegate = [self](KavoTouch::TouchArea& a, const std::shared_ptr<KavoTouch::Touch>& t) {
            if (self)
                self->OnTouchUp(a, t);
        };
    }
    // This first call also builds the dismiss area. It stays off until Arm() needs it, as touches
    // elsewhere mean nothing before that.
    SetAreaEnabled(DismissArea(), false);
    if (m_StartHidden)
        HideImmediate();
    // An action set before waking is kept; only an empty one gets the default.
    if (!m_Action)
        m_Action = [] { Activity::NavigateToWorld(); };
}

void ContinueButton::OnStart() {
    if (m_StartHidden && m_AutoShow)
        ShowAfterDelay(m_AutoShowDelay);
}

void ContinueButton::OnUpdate() {
    // With the default 1.75 seconds, a button armed at 10.0 goes back to Showing in the first
    // update after 11.75.
    if (m_State == States::Armed && Engine::Time::Now() - m_ArmedTimestamp > m_ArmedDuration)
        Disarm();
    // Hide() only enters Hiding; the faces and the touch area are switched off here, once neither
    // face is bouncing.
    if (m_State == States::Hiding && !IsBouncing())
        HideImmediate();
}

void ContinueButton::OnDestroy() {
    // Another instance may be the shared one, and its reference must survive the end of this one.
    if (s_Current == this)
        s_Current.Reset();
}

void ContinueButton::OnQuit() {
    s_IsQuitting = true;
}

void ContinueButton::Show() {
    // Only Hidden and Armed can be shown. A call during Hiding or after firing is dropped, not
    // remembered for later.
    if (m_State != States::Hidden && m_State != States::Armed)
        return;
    bool fromHidden = m_State == States::Hidden;
    SetAreaEnabled(TouchArea(), true);
    SetAreaEnabled(DismissArea(), false);
    SetFace(Confirm(), false);
    SetFace(Continue(), true);
    // Coming from Hidden, the face springs up from nothing; coming from Armed, it bounces with its
    // own amplitude.
    BounceFace(Continue(), fromHidden ? FULL_BOUNCE : -1.0f);
    m_State = States::Showing;
}

void ContinueButton::ShowAfterDelay(float delay) {
    StartRoutine(ShowAfterDelayAsync(delay), "ShowAfterDelay");
}

Engine::Routine ContinueButton::ShowAfterDelayAsync(float delay) {
    float elapsed = 0.0f;
    // The wait ends without effect if something else shows the button first. The current frame's
    // time is added before the test: with a delay of 0.5 and frames of 0.2 seconds, the third pass
    // reaches 0.6 and shows it.
    while (m_State == States::Hidden) {
        elapsed += Engine::Time::DeltaTime();
        if (elapsed > delay) {
            Show();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void ContinueButton::Hide() {
    // Together with HideImmediate(), this is the way out of Fired; a button that has fired must be
    // hidden before it can be shown again.
    if (m_State != States::Showing && m_State != States::Armed && m_State != States::Fired)
        return;
    // The button's area stays on while hiding, but OnTouchUp ignores taps in that state.
    SetAreaEnabled(TouchArea(), true);
    SetAreaEnabled(DismissArea(), false);
    SetFace(Confirm(), false);
    SetFace(Continue(), true);
    m_State = States::Hiding;
}

void ContinueButton::HideImmediate() {
    SetFace(Confirm(), false);
    SetFace(Continue(), false);
    SetAreaEnabled(TouchArea(), false);
    m_State = States::Hidden;
}

void ContinueButton::StopBouncing() {
    if (Engine::Node* face = Continue())
        if (auto* bounce = face->GetComponent<KavoUtils::BounceScaleBehaviour>())
            bounce->SetEnabled(false);
}

void ContinueButton::NavigateToWorld() {
    // The default action calls the free function directly, so overriding this method does not
    // change where the button leads by default.
    Activity::NavigateToWorld();
}

void ContinueButton::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!touch->IsTap())
        return;
    if (m_State == States::Armed)
        Fire();
    else if (m_State == States::Showing)
        m_SkipArmedPhase ? FireFromShowing() : Arm();
}

void ContinueButton::OnTouchDismissArea(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {
    Disarm();
}

void ContinueButton::Arm() {
    if (m_State != States::Showing)
        return;
    SetAreaEnabled(DismissArea(), true);
    SetFace(Confirm(), true);
    BounceFace(Confirm());
    SetFace(Continue(), false);
    // Both the guard in Fire() and the timeout in OnUpdate() count from this moment.
    m_ArmedTimestamp = Engine::Time::Now();
    m_State = States::Armed;
}

void ContinueButton::Fire() {
    if (m_State != States::Armed)
        return;
    // A second tap that comes too fast is taken as accidental and disarms. With the default 0.2
    // seconds and arming at 10.0, a tap at 10.1 returns to Showing, while one at 10.5 fires.
    if (Engine::Time::Now() - m_ArmedTimestamp < m_SpazzGuardDuration) {
        Disarm();
        return;
    }
    // Both areas go off before the action runs, so further taps cannot fire it twice.
    SetAreaEnabled(TouchArea(), false);
    SetAreaEnabled(DismissArea(), false);
    BounceFace(Confirm());
    // Set before the action: if the action calls Hide(), the Hiding state it sets must not be
    // overwritten afterwards.
    m_State = States::Fired;
    InvokeAction();
}

void ContinueButton::FireFromShowing() {
    SetAreaEnabled(TouchArea(), false);
    SetAreaEnabled(DismissArea(), false);
    BounceFace(Continue());
    // This path plays the tap sound itself; a button without an audio set fires silently.
    if (auto* audio = GetNode().GetComponentInChildren<KavoAudio::AudioSet>(true))
        audio->Play("Tap");
    m_State = States::Fired;
    InvokeAction();
}

void ContinueButton::Disarm() {
    // Both the timeout and the dismiss area end up here, so whichever comes second finds the
    // button no longer armed and does nothing.
    if (m_State != States::Armed)
        return;
    SetAreaEnabled(DismissArea(), false);
    SetFace(Confirm(), false);
    SetFace(Continue(), true);
    BounceFace(Continue());
    m_State = States::Showing;
}

void ContinueButton::InvokeAction() {
    // OnWake fills in a default, so the action is empty here only if it was cleared later.
    if (m_Action)
        m_Action();
    else
        Engine::Log::Warning("ContinueButton fired with no Action assigned");
}

}  // namespace Pudlet::Activity
