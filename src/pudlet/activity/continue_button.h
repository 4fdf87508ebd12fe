/*
 * Keeps the state changes and tap handling private while showing, hiding and navigating are
 * virtual, so a derived button can change how it appears but not how taps arm and fire it. The
 * node and component references start empty and are filled by their accessors on first use, so
 * code should go through the accessors, which can return null. The shared instance and the
 * quitting flag are static.
 */
#pragma once

#include <functional>

#include "foundation/touch/touch.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoLayout {
class Artboard;
class SizeInPoints;
}  // namespace KavoLayout
namespace KavoTouch {
class TouchArea;
class TouchAreaObserver;
}  // namespace KavoTouch

namespace Pudlet::Activity {

/// The playset's own two-tap button: the first tap arms it and shows the confirm face, a second tap soon
/// after fires its action, by default the way back to the hub. One shared instance survives scene loads.
class ContinueButton : public Engine::Component {
public:
    // Taps lead from Showing through Armed to Fired, and Hiding turns into Hidden during an
    // update.
    enum class States : int32_t { Showing = 0, Hiding = 1, Hidden = 2, Armed = 3, Fired = 4 };

    static void Describe(Engine::Schema<ContinueButton>& schema);

    static constexpr const char* TEMPLATE_GUID = "baa9dd1336a34aee8c649c45ae535aad";

    // Can create the button as a side effect; null when the template cannot be cloned, or when
    // quitting with no button left.
    static ContinueButton* Current();
    static void Destroy();
    static bool IsQuitting() { return s_IsQuitting; }

    const std::function<void()>& Action() const { return m_Action; }
    // An empty function set after waking leaves the button firing with nothing but a log warning.
    void SetAction(std::function<void()> action) { m_Action = std::move(action); }
    States State() const { return m_State; }
    KavoLayout::Artboard* Artboard();
    Engine::Node* Confirm();
    Engine::Node* Continue();
    KavoTouch::TouchArea* TouchArea();
    KavoTouch::TouchAreaObserver* TouchAreaObserver();
    KavoLayout::SizeInPoints* SizeInPoints();
    // Not a plain read: the first call adds the area and its observer to the scene.
    KavoTouch::TouchArea* DismissArea();
    bool IsBouncing();

    virtual void Show();
    virtual void ShowAfterDelay(float delay);
    virtual void Hide();
    virtual void HideImmediate();
    virtual void StopBouncing();
    virtual void NavigateToWorld();

    void Reset() override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnQuit() override;

private:
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch);
    void OnTouchDismissArea(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch);
    void Arm();
    void Fire();
    void FireFromShowing();
    void Disarm();
    void InvokeAction();
    void SetFace(Engine::Node* face, bool shown);
    void BounceFace(Engine::Node* face, float amplitudeInPercent = -1.0f);
    void SetAreaEnabled(KavoTouch::TouchArea* area, bool enabled);
    Engine::Routine ShowAfterDelayAsync(float delay);

    bool m_StartHidden = false;
    bool m_AutoShow = false;
    float m_AutoShowDelay = 0.0f;
    bool m_SkipArmedPhase = false;
    float m_ArmedDuration = 1.75f;      // seconds
    // Must stay below m_ArmedDuration, or no second tap could fire; the defaults leave a window
    // from 0.2 to 1.75 seconds.
    float m_SpazzGuardDuration = 0.2f;  // seconds
    std::function<void()> m_Action;
    // Starts as Showing, so a button that is not set to start hidden takes taps without a call to
    // Show().
    States m_State = States::Showing;
    float m_ArmedTimestamp = 0.0f;
    Engine::Ref<KavoLayout::Artboard> m_Artboard;
    Engine::Ref<Engine::Node> m_Confirm;
    Engine::Ref<Engine::Node> m_Continue;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<KavoTouch::TouchAreaObserver> m_TouchAreaObserver;
    Engine::Ref<KavoLayout::SizeInPoints> m_SizeInPoints;
    Engine::Ref<KavoTouch::TouchArea> m_DismissArea;

    static inline Engine::Ref<ContinueButton> s_Current;
    // Never set back to false once OnQuit() has run.
    static inline bool s_IsQuitting = false;
};

}  // namespace Pudlet::Activity
