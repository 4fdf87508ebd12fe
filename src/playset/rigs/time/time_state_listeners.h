#pragma once

#include <optional>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/time/time_state_animator.h"

namespace Engine {
class MeshRenderer;
class Node;
}  // namespace Engine

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Audio {
class IAudioProximityPoint;
}

namespace KavoPlayset::Effects::Color {
class MaterialColorer;
}

namespace KavoPlayset::Time {

/// A volume for one time of day.
struct TimeStateVolumeTarget {
    TimeState State = TimeState::Day;
    float VolumeTarget = 0.0f;  // 0..1

    static void Describe(Engine::Schema<TimeStateVolumeTarget>& schema);
};

/// A place for one time of day.
struct TimeStateMoveTarget {
    TimeState State = TimeState::Day;
    Engine::Ref<Engine::Node> TargetTransform;

    static void Describe(Engine::Schema<TimeStateMoveTarget>& schema);
};

/// Eases a mixed sound's proximity volume to its level for the time of day.
class TimeStateAudioController final : public TimeStateAnimator {
public:
    static void Describe(Engine::Schema<TimeStateAudioController>& schema);

    Audio::IAudioProximityPoint* GetAudio() const { return m_AudioProximityPoint.Get(); }
    void SetAudio(Audio::IAudioProximityPoint* point) { m_AudioProximityPoint = point; }
    float TargetVolume() const { return m_TargetVolume; }
    void SetTargetVolume(float volume) { m_TargetVolume = volume; }
    float FadeResponse = 0.0f;  // fraction of the remaining change made per frame
    std::vector<TimeStateVolumeTarget> VolumeTargets;

private:
    bool RecordTarget(TimeState timeState) override;
    Engine::Routine AnimateAsync() override;

    Engine::Ref<Audio::IAudioProximityPoint> m_AudioProximityPoint;
    float m_TargetVolume = 0.0f;
};

/// Tints a colourer from white toward a colour at one time of day, on a damped spring.
class TimeStateColorer final : public TimeStateAnimator {
public:
    static void Describe(Engine::Schema<TimeStateColorer>& schema);

    TimeState GetTimeState() const { return m_TimeState; }
    /// 0 shows white, 1 the full tint.
    float Progress() const { return m_Progress; }

    Engine::Ref<Effects::Color::MaterialColorer> MaterialColorer;
    TimeState TintTime = TimeState::Day;
    Engine::Color TintColor{0.0f};
    float Response = 0.0f;  // share of the distance added to the velocity per frame
    float Damping = 0.0f;   // share of the velocity kept per frame

private:
    bool RecordTarget(TimeState timeState) override;
    Engine::Routine AnimateAsync() override;
    float Target() const { return m_TimeState == TintTime ? 1.0f : 0.0f; }
    void ApplyColor();

    TimeState m_TimeState = TimeState::Day;
    float m_Progress = 0.0f;
};

/// Fades a shared material in at one time of day and out at the other, on a damped spring. Every renderer that
/// shares the material fades with it.
class TimeStateFader final : public TimeStateAnimator {
public:
    static void Describe(Engine::Schema<TimeStateFader>& schema);

    TimeState GetTimeState() const { return m_TimeState; }

    TimeState OpaqueTime = TimeState::Day;
    Engine::Ref<Engine::MeshRenderer> Renderer;
    float Response = 0.0f;
    float Damping = 0.0f;

private:
    bool RecordTarget(TimeState timeState) override;
    Engine::Routine AnimateAsync() override;
    float Target() const { return m_TimeState == OpaqueTime ? 1.0f : 0.0f; }

    TimeState m_TimeState = TimeState::Day;
};

/// Glides a body to its place for the time of day on a damped spring.
class TimeStateMover final : public TimeStateAnimator {
public:
    static void Describe(Engine::Schema<TimeStateMover>& schema);

    /// The target chosen for the latest state told that had one; none before.
    const std::optional<TimeStateMoveTarget>& MoveTarget() const { return m_MoveTarget; }
    void SetMoveTarget(std::optional<TimeStateMoveTarget> target) { m_MoveTarget = std::move(target); }

    Engine::Ref<Core::Moveable> Moveable;
    std::vector<TimeStateMoveTarget> Targets;
    float Response = 0.0f;
    float Damping = 0.0f;

private:
    bool RecordTarget(TimeState timeState) override;
    Engine::Routine AnimateAsync() override;
    Engine::Node* TargetNode() const;

    std::optional<TimeStateMoveTarget> m_MoveTarget;
};

}  // namespace KavoPlayset::Time
