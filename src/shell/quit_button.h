/*
 * Declares a button that is both a scene component and a single-touch observer. Its enable and
 * disable hooks decide when it hears touches, and its touch callbacks test them against the layout
 * bounds.
 */
#pragma once

#include <memory>

#include "foundation/touch/touch_observers.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
class Renderer;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoLayout {
class Align;
}

namespace KavoNavigation {
class SceneController;
}

namespace KavoUtils {
class BounceScaleBehaviour;
}

namespace KavoApp {

/// A touchable quit widget. On this platform it takes the taps on itself and never quits.
class QuitButton final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<QuitButton>& schema);
    static void Init(KavoNavigation::SceneController* sceneController) {}

    // This and the other component getters return null when the lookup finds nothing, so check the
    // result before use.
    KavoLayout::Align* Align();
    Engine::Camera* Camera();
    int Priority() const { return m_Priority; }
    // Only stores the value. The dispatcher is given the priority in OnEnable(), so a change on an
    // enabled button counts from the next time it is enabled.
    void SetPriority(int priority) { m_Priority = priority; }
    Engine::Renderer* Renderer();
    Engine::Node& Transform() const { return GetNode(); }
    KavoUtils::BounceScaleBehaviour* BounceScaleBehaviour();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    /// Waits, then quits the app; nothing starts it.
    static Engine::Routine WaitAndQuit(float secondsToWait);

protected:
    // A reset button gets 100, while one that is neither reset nor loaded with a value keeps the
    // field's 0.
    void Reset() override { m_Priority = 100; }
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HitTest(const KavoTouch::Touch& touch);

    // Empty until the matching getter first succeeds, so read these refs through the getters.
    Engine::Ref<KavoLayout::Align> m_Align;
    Engine::Ref<Engine::Camera> m_Camera;
    int32_t m_Priority = 0;
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<KavoUtils::BounceScaleBehaviour> m_BounceScaleBehaviour;
    float m_TimeToWaitBeforeQuit = 0;  // seconds
};

}  // namespace KavoApp
