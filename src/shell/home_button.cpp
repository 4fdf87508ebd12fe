/*
 * Runs an on-screen button as a small state machine. OnWake hooks the touch observer to OnTap,
 * which arms the button on one tap and fires it on the next, and Invoke then calls Action. While
 * armed, a second touch area covering the screen is enabled so that a touch elsewhere reaches
 * Disarm, and OnUpdate does the same after a timeout. Show, Hide, Arm, Fire and Disarm test State
 * first and do nothing from a state that does not suit them. Show accepts Hidden or Armed alone,
 * so after Hiding or Fired a call to HideImmediate has to come before it.
 */
#include "shell/home_button.h"

#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/layout/artboard.h"
#include "foundation/layout/size_in_points.h"
#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "shell/project/project_info.h"

ENGINE_ENUM(KavoApp::HomeButton::States, {{"Showing", KavoApp::HomeButton::States::Showing},
                                          {"Hiding", KavoApp::HomeButton::States::Hiding},
                                          {"Hidden", KavoApp::HomeButton::States::Hidden},
                                          {"Armed", KavoApp::HomeButton::States::Armed},
                                          {"Fired", KavoApp::HomeButton::States::Fired}});

namespace KavoApp {

ENGINE_REGISTER(HomeButton, "KavoApp.HomeButton");

namespace {

constexpr float FULL_BOUNCE_PERCENT = 100.0f;  // the icon springs up from nothing when it first shows

}  // namespace

void HomeButton::Describe(Engine::Schema<HomeButton>& schema) {
    schema.Field("StartHidden", &HomeButton::StartHidden);
    schema.Field("AutoShow", &HomeButton::AutoShow);
    schema.Field("AutoShowDelay", &HomeButton::AutoShowDelay);
    schema.Field("EnableByProjectType", &HomeButton::EnableByProjectType);
    schema.Field("EnableInCompositeProject", &HomeButton::EnableInCompositeProject);
    schema.Field("EnableInStandaloneProject", &HomeButton::EnableInStandaloneProject);
    schema.Field("SkipArmedPhase", &HomeButton::SkipArmedPhase);
    schema.Field("SpazzGuardDuration", &HomeButton::SpazzGuardDuration);
    schema.Property("Action", &HomeButton::Action);
    schema.Operation("Show", &HomeButton::Show);
    schema.Operation("Hide", &HomeButton::Hide);
    schema.Operation("HideImmediate", &HomeButton::HideImmediate);
}

void HomeButton::Reset() {
    StartHidden = false;
    SkipArmedPhase = false;
    SpazzGuardDuration = 0.2f;
}

// The result is cached but a failed search is not, so a missing node is looked for again on the
// next call. Confirm and Home search from this artboard's node and return null while there is
// none.
KavoLayout::Artboard* HomeButton::Artboard() {
    if (!m_Artboard)
        if (Engine::Node* node = GetNode().Find("Artboard"))
            m_Artboard = node->GetComponent<KavoLayout::Artboard>();
    return m_Artboard.Get();
}

Engine::Node* HomeButton::Confirm() {
    if (!m_Confirm)
        if (KavoLayout::Artboard* artboard = Artboard())
            m_Confirm = artboard->GetNode().Find("Meshes/Confirm");
    return m_Confirm.Get();
}

Engine::Node* HomeButton::Home() {
    if (!m_Home)
        if (KavoLayout::Artboard* artboard = Artboard())
            m_Home = artboard->GetNode().Find("Meshes/Home");
    return m_Home.Get();
}

KavoTouch::TouchArea* HomeButton::TouchArea() {
    if (!m_TouchArea)
        m_TouchArea = GetNode().GetComponentInChildren<KavoTouch::TouchArea>(true);
    return m_TouchArea.Get();
}

KavoTouch::TouchAreaObserver* HomeButton::TouchAreaObserver() {
    if (!m_TouchAreaObserver)
        m_TouchAreaObserver = GetNode().GetComponentInChildren<KavoTouch::TouchAreaObserver>(true);
    return m_TouchAreaObserver.Get();
}

KavoLayout::SizeInPoints* HomeButton::SizeInPoints() {
    if (!m_SizeInPoints)
        m_SizeInPoints = GetNode().GetComponentInChildren<KavoLayout::SizeInPoints>(true);
    return m_SizeInPoints.Get();
}

// Builds the area on first use and returns the cached one afterwards. Without an artboard or a
// button touch area it adds nothing and returns null, which SetEnabled accepts.
KavoTouch::TouchArea* HomeButton::DismissArea() {
    if (m_DismissArea)
        return m_DismissArea.Get();
    KavoLayout::Artboard* artboard = Artboard();
    KavoTouch::TouchArea* button = TouchArea();
    if (!artboard || !button)
        return nullptr;
    Engine::Node& holder = artboard->GetCamera().GetNode();
    // Components made by code start from zero, not from their authoring defaults.
    auto& area = holder.AddComponent<KavoTouch::TouchArea>();
    area.TouchAnywhere = true;
    area.SetPassTouchesThrough(true);
    // One below the button's own priority, so that the two do not tie: a button at 5 gives 4. It
    // is read once, so a later change to the button's priority does not carry over.
    area.SetPriority(button->Priority() - 1);
    auto& observer = holder.AddComponent<KavoTouch::TouchAreaObserver>();
    // The observer sits on the camera's node and may outlive this button, so the callback holds a
    // Ref and tests it instead of capturing this.
    Engine::Ref<HomeButton> self(this);
    observer.TouchDownDelegate = [self](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {
        if (HomeButton* home = self.Get())
            home->Disarm();
    };
    m_DismissArea = &area;
    return &area;
}

// With EnableByProjectType off, both project flags are ignored and the answer is yes. When there
// is no project info, the project counts as standalone.
bool HomeButton::CanDisplayInCurrentProject() const {
    if (!EnableByProjectType)
        return true;
    std::shared_ptr<Project::ProjectInfo> info = Project::ProjectInfo::Instance();
    bool composite = info && info->IsCompositeProject();
    return composite ? EnableInCompositeProject : EnableInStandaloneProject;
}

// Accepts null, so callers can pass a lookup such as Confirm() straight in without testing it.
void HomeButton::SetActive(Engine::Node* node, bool active) {
    if (node)
        node->SetActive(active);
}

void HomeButton::SetEnabled(Engine::Component* component, bool enabled) {
    if (component)
        component->SetEnabled(enabled);
}

// A negative amplitude means the icon's own. Any other value is set only around Trigger and then
// put back: an icon authored at 20 bounces at 100 when shown from Hidden and is at 20 again for
// its next bounce.
void HomeButton::Bounce(Engine::Node* icon, float amplitude) {
    auto* bounce = icon ? icon->GetComponent<KavoUtils::BounceScaleBehaviour>() : nullptr;
    if (!bounce)
        return;
    float own = bounce->AmplitudeInPercent();
    if (amplitude >= 0)
        bounce->SetAmplitudeInPercent(amplitude);
    bounce->Trigger();
    bounce->SetAmplitudeInPercent(own);
}

void HomeButton::OnWake() {
    if (CanDisplayInCurrentProject()) {
        if (KavoTouch::TouchAreaObserver* observer = TouchAreaObserver()) {
            Engine::Ref<HomeButton> self(this);
            observer->TouchUpDelegate = [self](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
                if (HomeButton* home = self.Get())
                    home->OnTap(touch);
            };
        }
        // This call also creates the area. It takes touches anywhere, so it stays off until Arm
        // enables it.
        SetEnabled(DismissArea(), false);
        // Returning here leaves State at its initial Showing without a bounce. A button that
        // starts hidden, or may not display in this project, falls through to HideImmediate.
        if (!StartHidden)
            return;
    }
    HideImmediate();
}

// AutoShow counts only together with StartHidden, since a button that starts visible has nothing
// to wait for.
void HomeButton::OnStart() {
    if (CanDisplayInCurrentProject() && StartHidden && AutoShow)
        ShowAfterDelay(AutoShowDelay);
}

void HomeButton::OnUpdate() {
    // The comparison is strict: armed at 10 s, the button is still armed at 13 s and drops back on
    // the first later frame.
    if (State == States::Armed && Engine::Time::Now() - ArmedTimestamp > ArmedDuration)
        Disarm();
    // The shrink is per frame, not per second: from full size the icon goes to 0.6, 0.36, then
    // 0.216, faster at a higher frame rate.
    if (State == States::Hiding)
        if (Engine::Node* home = Home())
            home->SetLocalScale(home->LocalScale() * HIDE_SHRINK);
}

// Works from any state and is the one place here that sets Hidden, the state ShowAfterDelayAsync
// needs in order to keep waiting.
void HomeButton::HideImmediate() {
    SetActive(Confirm(), false);
    SetActive(Home(), false);
    SetEnabled(TouchArea(), false);
    State = States::Hidden;
}

void HomeButton::Show() {
    if (!CanDisplayInCurrentProject() || (State != States::Hidden && State != States::Armed))
        return;
    bool fromHidden = State == States::Hidden;
    SetEnabled(TouchArea(), true);
    SetEnabled(DismissArea(), false);
    SetActive(Confirm(), false);
    SetActive(Home(), true);
    Bounce(Home(), fromHidden ? FULL_BOUNCE_PERCENT : -1);
    State = States::Showing;
}

void HomeButton::Hide() {
    if (State != States::Showing && State != States::Armed && State != States::Fired)
        return;
    SetEnabled(TouchArea(), true);
    SetEnabled(DismissArea(), false);
    SetActive(Confirm(), false);
    SetActive(Home(), true);
    // With the bounce off, OnUpdate's shrinking alone drives the icon's scale.
    if (Engine::Node* home = Home())
        SetEnabled(home->GetComponent<KavoUtils::BounceScaleBehaviour>(), false);
    State = States::Hiding;
}

void HomeButton::ShowAfterDelay(float delay) {
    if (CanDisplayInCurrentProject())
        StartRoutine(ShowAfterDelayAsync(Engine::Ref<HomeButton>(this), delay));
}

Engine::Routine HomeButton::ShowAfterDelayAsync(Engine::Ref<HomeButton> self, float delay) {
    float elapsed = 0;
    // Self is tested again after each frame because the button may be destroyed during the wait.
    // If something else shows the button first, the loop ends without a second Show. With a delay
    // of 0.5 and frames of 0.2 s, the third pass reaches 0.6 and shows it.
    while (self && self->State == States::Hidden) {
        elapsed += Engine::Time::DeltaTime();
        if (elapsed > delay) {
            self->Show();
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void HomeButton::OnTap(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!touch || !touch->IsTap())
        return;
    // The else matters: a second tap that comes too soon makes Fire return to Showing, and a
    // separate test would then arm the button again with the same tap.
    if (State == States::Armed)
        Fire();
    else if (State == States::Showing)
        SkipArmedPhase ? FireFromShowing() : Arm();
}

void HomeButton::Arm() {
    if (State != States::Showing)
        return;
    SetEnabled(DismissArea(), true);
    SetActive(Confirm(), true);
    SetActive(Home(), false);
    Bounce(Confirm());
    // Both Fire's guard and OnUpdate's timeout count from this moment.
    ArmedTimestamp = Engine::Time::Now();
    State = States::Armed;
}

void HomeButton::Fire() {
    if (State != States::Armed)
        return;
    // With the default 0.2 s, a second tap 0.1 s after arming disarms the button, while one after
    // 0.3 s fires it.
    if (Engine::Time::Now() - ArmedTimestamp < SpazzGuardDuration) {
        Disarm();
        return;
    }
    SetEnabled(TouchArea(), false);
    SetEnabled(DismissArea(), false);
    Bounce(Confirm());
    // Set before Invoke, so that an action calling Hide or HideImmediate keeps the state it leads
    // to.
    State = States::Fired;
    Invoke();
}

// Used when SkipArmedPhase is set: the first tap fires, so there is no arming time to guard
// against and the home icon bounces in place of the confirm icon.
void HomeButton::FireFromShowing() {
    SetEnabled(TouchArea(), false);
    SetEnabled(DismissArea(), false);
    Bounce(Home());
    State = States::Fired;
    Invoke();
}

void HomeButton::Invoke() {
    // Calling an empty std::function throws, so a button without an action logs a warning; it
    // still ends up Fired.
    if (!Action) {
        Engine::Log::Write(Engine::LogType::Warning, this, "{0}", {"HomeButton fired with no Action assigned"});
        return;
    }
    std::function<void()> action = Action;  // the action may replace itself
    action();
}

void HomeButton::Disarm() {
    if (State != States::Armed)
        return;
    SetEnabled(DismissArea(), false);
    SetActive(Confirm(), false);
    SetActive(Home(), true);
    Bounce(Home());
    State = States::Showing;
}

}  // namespace KavoApp
