#pragma once

#include <functional>
#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoLayout {
class Artboard;
class SizeInPoints;
}  // namespace KavoLayout

namespace KavoTouch {
class Touch;
class TouchArea;
class TouchAreaObserver;
}  // namespace KavoTouch

namespace KavoApp {

/// The on-screen way back from a playset. It takes two taps: the first arms it (the confirm icon shows for 3 s),
/// the second fires the action its owner gave it; a tap elsewhere, a timeout or a bouncing second tap disarms it.
class HomeButton final : public Engine::Component {
public:
    enum class States { Showing = 0, Hiding = 1, Hidden = 2, Armed = 3, Fired = 4 };
    static constexpr float ArmedDuration = 3.0f;  // seconds
    static constexpr float HIDE_SHRINK = 0.6f;    // the home icon's scale factor per frame while hiding

    static void Describe(Engine::Schema<HomeButton>& schema);

    std::function<void()> Action;
    float ArmedTimestamp = 0;  // frame time of the last arming, seconds
    States State = States::Showing;

    KavoLayout::Artboard* Artboard();
    Engine::Node* Confirm();
    Engine::Node* Home();
    KavoTouch::TouchArea* DismissArea();
    KavoLayout::SizeInPoints* SizeInPoints();
    KavoTouch::TouchArea* TouchArea();
    KavoTouch::TouchAreaObserver* TouchAreaObserver();
    Engine::Node& Transform() const { return GetNode(); }

    bool CanDisplayInCurrentProject() const;
    void Show();
    void Hide();
    void HideImmediate();
    void ShowAfterDelay(float delay);

    static bool CheckStartHidden(const HomeButton& button) { return !button.StartHidden; }
    static bool CheckAutoShow(const HomeButton& button) { return !button.AutoShow; }
    static bool CheckSkipArmedPhase(const HomeButton& button) { return button.SkipArmedPhase; }
    static bool CheckEnableByProjectType(const HomeButton& button) { return !button.EnableByProjectType; }

    bool StartHidden = false;
    bool AutoShow = false;
    float AutoShowDelay = 0;  // seconds
    bool EnableByProjectType = false;
    bool EnableInCompositeProject = false;
    bool EnableInStandaloneProject = false;
    bool SkipArmedPhase = false;
    float SpazzGuardDuration = 0.2f;  // seconds

protected:
    void Reset() override;
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void OnTap(const std::shared_ptr<KavoTouch::Touch>& touch);
    void Arm();
    void Fire();
    void FireFromShowing();
    void Disarm();
    void Invoke();
    static void Bounce(Engine::Node* icon, float amplitude = -1);
    static void SetActive(Engine::Node* node, bool active);
    static void SetEnabled(Engine::Component* component, bool enabled);
    static Engine::Routine ShowAfterDelayAsync(Engine::Ref<HomeButton> self, float delay);

    Engine::Ref<KavoLayout::Artboard> m_Artboard;
    Engine::Ref<Engine::Node> m_Confirm;
    Engine::Ref<KavoTouch::TouchArea> m_DismissArea;
    Engine::Ref<KavoTouch::TouchAreaObserver> m_DismissAreaObserver;
    Engine::Ref<Engine::Node> m_Home;
    Engine::Ref<KavoLayout::SizeInPoints> m_SizeInPoints;
    Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
    Engine::Ref<KavoTouch::TouchAreaObserver> m_TouchAreaObserver;
};

}  // namespace KavoApp
