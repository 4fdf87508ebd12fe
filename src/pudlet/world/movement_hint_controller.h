/*
 * Declares a touch observer that keeps two time stamps, the last input and the last state change,
 * and derives from them when its hint shows or hides. A static reference names the current
 * controller; it is taken in OnEnable and given up in OnDisable.
 */
#pragma once

#include <memory>

#include "foundation/touch/touch_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Material;
}

namespace Pudlet::World {

// Unknown holds until the first SetState; OnStart moves on to Hidden.
enum class MovementHintControllerState : int32_t { Unknown = 0, Hidden = 1, Showing = 2 };

/// Fades in a hint when the child has not touched the screen for a while: after a second at first, after ten
/// later on, at most a given number of times.
class MovementHintController : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<MovementHintController>& schema);

    static MovementHintController* Current() { return s_Current.Get(); }
    static void MakeCurrent(MovementHintController* instance) { s_Current = instance; }
    static void ResignCurrent(MovementHintController* instance);

    float InitialTimeout() const { return m_InitialTimeout; }
    float IdleTimeout() const { return m_IdleTimeout; }
    int MaxShowCount() const { return m_MaxShowCount; }
    float FadeInTime() const { return m_FadeInTime; }
    float FadeOutTime() const { return m_FadeOutTime; }
    // Takes effect at the next state change, as SetState works out the length of a fade in
    // advance.
    void SetFadeTimes(float fadeIn, float fadeOut) {
        m_FadeInTime = fadeIn;
        m_FadeOutTime = fadeOut;
    }
    float LastInputTime() const { return m_LastInputTime; }
    void SetLastInputTime(float time) { m_LastInputTime = time; }
    const std::shared_ptr<Engine::Material>& Material() const { return m_Material; }
    // To be set before OnStart, which makes the separate instance and moves the renderers to it.
    void SetMaterial(std::shared_ptr<Engine::Material> material) { m_Material = std::move(material); }
    MovementHintControllerState State() const { return m_State; }
    void SetState(MovementHintControllerState state);
    float StateTime() const;
    float StateStartTime() const { return m_StateStartTime; }
    int ShowCount() const { return m_ShowCount; }
    float FadeTime() const { return m_FadeTime; }
    float Alpha() const;
    void SetAlpha(float alpha);
    bool IsTimeToShow() const;
    // The input must be later than the state's start, so a touch from before the hint appeared
    // does not hide it.
    bool IsTimeToHide() const { return m_LastInputTime > m_StateStartTime; }
    bool HasShowCountsLeft() const { return m_MaxShowCount < 0 || m_ShowCount < m_MaxShowCount; }
    void RecordTouch();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override { OnTouchEnded(touch); }

    void Reset() override;

    static constexpr int TOUCH_PRIORITY = 1000;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    float m_InitialTimeout = 1.0f;
    float m_IdleTimeout = 10.0f;
    // A negative value sets no limit; with 0 the node is switched off at the first update after
    // OnStart.
    int m_MaxShowCount = -1;
    float m_FadeInTime = 0.75f;
    float m_FadeOutTime = 0.375f;
    std::shared_ptr<Engine::Material> m_Material;

    float m_LastInputTime = 0.0f;
    float m_StateStartTime = 0.0f;
    MovementHintControllerState m_State = MovementHintControllerState::Unknown;
    // Length of the running fade in seconds; at 0 the target alpha applies at once.
    float m_FadeTime = 0.0f;
    // Counts the hint's hidings, starting at -1 so that the initial entry into Hidden makes it 0.
    int m_ShowCount = -1;
    float m_StateStartAlpha = 0.0f;
    float m_TargetAlpha = 0.0f;

    static inline Engine::Ref<MovementHintController> s_Current;
};

}  // namespace Pudlet::World
