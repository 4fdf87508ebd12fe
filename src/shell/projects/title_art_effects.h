#pragma once

#include <memory>
#include <vector>

#include "platform/math/curve.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
class MaterialPropertyBlock;
class MeshRenderer;
class Renderer;
class Texture;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoApp::Projects {

/// A colour ramp of one column per gradient, and the progress along it, for a title's shader ("_MainTex",
/// "_Progress").
class RampGradient : public Engine::Component {
public:
    static constexpr int GRADIENT_MAX_COLORS = 128;  // rows of the ramp
    static void Describe(Engine::Schema<RampGradient>& schema);

    float Progress() const { return m_Interval; }
    void SetProgress(float progress);
    std::vector<Engine::Gradient>& GradientColors() { return m_GradientColors; }
    const std::shared_ptr<Engine::Texture>& ColorRamp() const { return m_ColorRamp; }
    void BuildRamp();

protected:
    void OnStart() override;

private:
    Engine::Renderer* FindRenderer();
    Engine::MaterialPropertyBlock& Block();
    void ApplyProgress();

    float m_Interval = 0;
    std::vector<Engine::Gradient> m_GradientColors;
    std::shared_ptr<Engine::Texture> m_ColorRamp;
    std::shared_ptr<Engine::MaterialPropertyBlock> m_MaterialPropertyBlock;
    Engine::Ref<Engine::Renderer> m_Renderer;
};

/// A top and a bottom colour blended between pairs by one progress ("_TopColor", "_BottomColor").
class PairGradient : public Engine::Component {
public:
    struct Pair {
        static void Describe(Engine::Schema<Pair>& schema);
        Engine::Color m_TopColor{0, 0, 0, 1};
        Engine::Color m_BottomColor{1, 1, 1, 1};
    };
    static void Describe(Engine::Schema<PairGradient>& schema);

    float Progress() const { return m_Interval; }
    void SetProgress(float progress);
    std::vector<Pair>& Pairs() { return m_Pairs; }
    /// The two colours the progress gives now.
    std::pair<Engine::Color, Engine::Color> Colors() const;

protected:
    void OnUpdate() override;

private:
    std::shared_ptr<Engine::MaterialPropertyBlock> m_Block;
    Engine::Ref<Engine::Renderer> m_Renderer;
    float m_Interval = 0.5f;
    std::vector<Pair> m_Pairs;
};

/// A sine with its amplitude, frequency in cycles a second and phase in cycles.
struct SinusoidParams {
    static void Describe(Engine::Schema<SinusoidParams>& schema);
    SinusoidParams() = default;
    SinusoidParams(float amplitude, float frequency, float phase)
        : Amplitude(amplitude), Frequency(frequency), Phase(phase) {}
    float Evaluate(float time) const;
    float Amplitude = 0;
    float Frequency = 0;
    float Phase = 0;
};

/// Title art that rocks and bobs, and swings further for a while when it is moved sideways.
class RotateAndBob : public Engine::Component {
public:
    static void Describe(Engine::Schema<RotateAndBob>& schema);
    float AmpScale() const { return m_AmpScale; }

protected:
    void Reset() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void SetBob(float bob);
    void SetAngle(float degrees);

    SinusoidParams m_RotationSine;
    SinusoidParams m_BobSine;
    float m_MaxVelocityAmpScale = 0;
    float m_MaxVelocity = 0;  // world units a second
    float m_ActiveTime = 0;   // seconds
    float m_AmpScale = 1;
    float m_AmpScaleVelocity = 0;
    Engine::Vector3 m_BaseBobPosition{0.0f};
    Engine::Vector3 m_LastPosition{0.0f};
};

/// Art whose opacity a fader sets ("_Color").
class Fadable : public Engine::Component {
public:
    static void Describe(Engine::Schema<Fadable>& schema);
    Engine::Event<Fadable&, float> OnTargetOpacityReached;
    void SetOpacity(float opacity);
    void UpdateFadable() {}
    float Progress = 0;
    float Target = 0;

private:
    Engine::MeshRenderer* FindMeshRenderer();
    float m_Response = 0;
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
    std::shared_ptr<Engine::MaterialPropertyBlock> m_MaterialPropertyBlock;
};

/// Pulses a fadable's opacity along a curve, back and forth.
class Fader : public Engine::Component {
public:
    static void Describe(Engine::Schema<Fader>& schema);
    float Timer = 0;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    Engine::Ref<Fadable> m_Fadable;
    Engine::Vector2 m_Range{0, 1};
    float m_Speed = 1;  // timer units a second
    Engine::AnimationCurve m_Curve;
    float m_Offset = 0;
};

/// Art whose scale a scaler sets, with a spring that can chase a target.
class Scalable : public Engine::Component {
public:
    struct ScaleFeel {
        ScaleFeel(float response, float damping) : Response(response), Damping(damping) {}
        float Response;
        float Damping;
    };
    static void Describe(Engine::Schema<Scalable>& schema);
    Engine::Event<Scalable&, Engine::Vector2> OnTargetScaleReached;

    Engine::Vector2 Current() const;
    void SetCurrent(Engine::Vector2 scale);
    ScaleFeel DefaultFeel() const { return {m_Response, m_Damping}; }
    void AddImpulse(Engine::Vector2 impulse) { Velocity += impulse; }
    void UpdateScalable() { UpdateScalable(DefaultFeel()); }
    void UpdateScalable(ScaleFeel feel) { UpdateScalable(feel.Response, feel.Damping); }
    void SetScale(float scale);

    Engine::Vector2 Target{1, 1};
    Engine::Vector2 Velocity{0, 0};

private:
    void UpdateScalable(float response, float damping);
    float m_Response = 0;
    float m_Damping = 0;
};

/// Pulses a scalable's scale along a curve, back and forth.
class Scaler : public Engine::Component {
public:
    static void Describe(Engine::Schema<Scaler>& schema);
    float Offset() const { return m_Offset; }
    float Timer = 0;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    Engine::Ref<Scalable> m_Scalable;
    float m_MaxScale = 1;
    Engine::Vector2 m_Range{1, 1};
    float m_Speed = 1;
    Engine::AnimationCurve m_Curve;
    float m_Offset = 0;
};

/// The ping-pong of a timer over 0 to 1 with period 2, after one step of dt at speed.
float StepPingPong(float& timer, float dt, float speed);

}  // namespace KavoApp::Projects

/// Declares one project's thin named type of a title effect family.
#define KAVO_TITLE_EFFECT(Namespace, Name, Family)          \
    namespace Namespace {                                   \
    class Name final : public ::KavoApp::Projects::Family { \
    public:                                                 \
        static void Describe(Engine::Schema<Name>& schema); \
    };                                                      \
    }

KAVO_TITLE_EFFECT(Branding::Quellip, Gradient, RampGradient)
KAVO_TITLE_EFFECT(Branding::Mopsley, Gradient, RampGradient)
KAVO_TITLE_EFFECT(Branding::Yarrup, Gradient, RampGradient)
KAVO_TITLE_EFFECT(Dobrin::Project, Gradient, RampGradient)
KAVO_TITLE_EFFECT(Branding::Glimmow, Gradient, PairGradient)
KAVO_TITLE_EFFECT(Standalone::Title::Effect, BoatRock, RotateAndBob)
KAVO_TITLE_EFFECT(Branding::Yarrup, RotateAndBob, RotateAndBob)
KAVO_TITLE_EFFECT(Quazel, RotateAndBob, RotateAndBob)
KAVO_TITLE_EFFECT(Branding::Glimmow, Fadable, Fadable)
KAVO_TITLE_EFFECT(Branding::Glimmow, Fader, Fader)
KAVO_TITLE_EFFECT(Branding::Glimmow, Scalable, Scalable)
KAVO_TITLE_EFFECT(Branding::Glimmow, Scaler, Scaler)
