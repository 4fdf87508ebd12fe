#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/spots/spot_manager.h"

namespace KavoPlayset::Core {
class Moveable;
class Rotatable;
class Stretchable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Spots::PeriodicMotion {

namespace Utils {

/// A sine over frames: Amplitude x sin(2 pi (Frequency x t + Phase)), t counted in periods of 120 frames.
struct SineWave {
    static void Describe(Engine::Schema<SineWave>& schema);

    SineWave() = default;
    SineWave(float amplitude, float frequency, float phase);

    float Evaluate(float x) const;

    float Amplitude = 0.0f;  // units, degrees or stretch-scale offset; -90 to 90
    float Frequency = 0.0f;  // revolutions per period; 0 to 200
    float Phase = 0.0f;      // revolutions; 0 to 1
};

}  // namespace Utils

/// Frames in the period unit of the waves: 2 s at the 60 frames per second target.
constexpr int FRAME_COUNT_PERIOD = 120;

/// Bobs a body up and down about its base height; sideways pushes stay, vertical ones are undone.
class PeriodicBobDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<PeriodicBobDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    void EnableBob(bool flipDirection);
    void DisableBob() { m_IsBobEnabled = false; }
    void Reset(bool resetBasePosition);
    void SetAmplitude(float amplitude) { m_BobWave.Amplitude = amplitude; }
    void SetFrequency(float frequency) { m_BobWave.Frequency = frequency; }
    const Utils::SineWave& BobWave() const { return m_BobWave; }
    void SetBobWave(const Utils::SineWave& wave) { m_BobWave = wave; }
    void SetStartEnabled(bool enabled) { m_StartEnabled = enabled; }
    bool IsBobEnabled() const { return m_IsBobEnabled; }
    Engine::Vector2 BasePosition() const { return m_BasePosition; }
    Engine::Vector2 TargetPosition() const { return m_TargetPosition; }
    /// The set body, else the first on this node or above.
    Core::Moveable* GetMoveable();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_StartEnabled = true;
    Utils::SineWave m_BobWave;
    Engine::Ref<Core::Moveable> m_Moveable;
    int m_FirstFrame = 0;  // the frame counter
    bool m_FlipDirection = false;
    bool m_IsBobEnabled = false;
    Engine::Vector2 m_BasePosition{0.0f};  // local
    Engine::Vector2 m_TargetPosition{0.0f};
};

/// Rocks a rotatable about its parent's angle 0.
class PeriodicRotationDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<PeriodicRotationDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    /// Keeps the counter, so a rotation carries on from where it stopped.
    void EnableRotation(bool flipDirection);
    void DisableRotation() { m_IsRotationEnabled = false; }
    /// Restarts the counter. (Not Component::Reset, which the loader calls for authoring defaults.)
    void ResetRotation();
    void SetAmplitude(float amplitude) { m_RotationWave.Amplitude = amplitude; }
    void SetFrequency(float frequency) { m_RotationWave.Frequency = frequency; }
    const Utils::SineWave& RotationWave() const { return m_RotationWave; }
    void SetRotationWave(const Utils::SineWave& wave) { m_RotationWave = wave; }
    void SetStartEnabled(bool enabled) { m_StartEnabled = enabled; }
    bool IsRotationEnabled() const { return m_IsRotationEnabled; }
    Core::Rotatable* GetRotatable();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_StartEnabled = true;
    Utils::SineWave m_RotationWave;
    Engine::Ref<Core::Rotatable> m_Rotatable;
    int m_FirstFrame = 0;
    bool m_StartClockwise = false;
    bool m_IsRotationEnabled = false;
};

/// Pulses a stretchable's squash and stretch about its base scale.
class PeriodicStretchDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<PeriodicStretchDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    /// Restarts the counter and takes the present scale as the base.
    void EnableStretch(bool flipDirection);
    void DisableStretch() { m_IsStretchEnabled = false; }
    /// Restarts the counter and puts the body back at its base scale.
    void ResetStretch();
    void SetAmplitude(float amplitude) { m_StretchWave.Amplitude = amplitude; }
    void SetFrequency(float frequency) { m_StretchWave.Frequency = frequency; }
    const Utils::SineWave& StretchWave() const { return m_StretchWave; }
    void SetStretchWave(const Utils::SineWave& wave) { m_StretchWave = wave; }
    void SetStartEnabled(bool enabled) { m_StartEnabled = enabled; }
    bool IsStretchEnabled() const { return m_IsStretchEnabled; }
    float BaseStretchScale() const { return m_BaseStretchScale; }
    Core::Stretchable* GetStretchable();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_StartEnabled = true;
    Utils::SineWave m_StretchWave;
    Engine::Ref<Core::Stretchable> m_Stretchable;
    int m_FirstFrame = 0;
    bool m_FlipDirection = false;
    bool m_IsStretchEnabled = false;
    float m_BaseStretchScale = 1.0f;
};

}  // namespace KavoPlayset::Spots::PeriodicMotion
