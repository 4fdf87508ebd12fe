#pragma once

#include "platform/math/curve.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Audio {

/// Where a mixed sound comes from: a body, how far away it fades out, and how loud it is at full.
class IAudioProximityPoint {
public:
    virtual ~IAudioProximityPoint() = default;
    virtual Core::Moveable* GetMoveable() const = 0;
    /// The distance from world x = 0 that maps onto the rolloff curve's time 1.
    virtual float AudioRolloffDistance() const = 0;
    virtual float Volume() const = 0;
    /// Clamped to 0..1.
    virtual void SetVolume(float volume) = 0;
    virtual const Engine::AnimationCurve& RolloffCurve() const = 0;
};

/// The plain settings of a proximity point, for components that forward to one of their own.
class AudioProximityPoint final : public IAudioProximityPoint {
public:
    static void Describe(Engine::Schema<AudioProximityPoint>& schema);

    /// True when the point exists and its body is live.
    static bool IsValid(const IAudioProximityPoint* point);

    Core::Moveable* GetMoveable() const override { return m_Moveable.Get(); }
    void SetMoveable(Core::Moveable* moveable) { m_Moveable = moveable; }
    float AudioRolloffDistance() const override { return m_AudioRolloffDistance; }
    void SetAudioRolloffDistance(float distance) { m_AudioRolloffDistance = distance; }
    float Volume() const override { return m_Volume; }
    void SetVolume(float volume) override;
    const Engine::AnimationCurve& RolloffCurve() const override { return m_RolloffCurve; }
    void SetRolloffCurve(Engine::AnimationCurve curve) { m_RolloffCurve = std::move(curve); }

private:
    Engine::Ref<Core::Moveable> m_Moveable;
    float m_AudioRolloffDistance = 12.0f;  // units
    // Full loudness at the centre, easing down to silence at the rolloff distance.
    Engine::AnimationCurve m_RolloffCurve = Engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 0.0f);
    float m_Volume = 1.0f;
};

}  // namespace KavoPlayset::Audio
