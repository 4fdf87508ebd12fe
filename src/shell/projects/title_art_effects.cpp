/*
 * Animates title art through gradient ramps, blended colour pairs, rocking and bobbing, and pulses
 * of opacity or scale. Colours and opacity go to the shader through material property blocks
 * created on first need, so the material itself is not written. Fader and Scaler follow one path:
 * StepPingPong advances their timer, a curve shapes the result, and the value goes to a Fadable or
 * Scalable that GetComponentInChildren finds. The macro lines at the end describe and register
 * per-project subclasses, which take their fields from these base types.
 */
#include "shell/projects/title_art_effects.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/core/time.h"
#include "platform/render/material.h"
#include "platform/render/material_properties.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoApp::Projects {

ENGINE_REGISTER(RampGradient, "KavoApp.Projects.RampGradient");
ENGINE_REGISTER(PairGradient, "KavoApp.Projects.PairGradient");
ENGINE_REGISTER(PairGradient::Pair, "KavoApp.Projects.PairGradient.Pair");
ENGINE_REGISTER(SinusoidParams, "KavoApp.Projects.SinusoidParams");
ENGINE_REGISTER(RotateAndBob, "KavoApp.Projects.RotateAndBob");
ENGINE_REGISTER(Fadable, "KavoApp.Projects.Fadable");
ENGINE_REGISTER(Fader, "KavoApp.Projects.Fader");
ENGINE_REGISTER(Scalable, "KavoApp.Projects.Scalable");
ENGINE_REGISTER(Scaler, "KavoApp.Projects.Scaler");

namespace {

constexpr float AMP_SPRING = 30;         // pull of the swing factor towards its target, per second squared
constexpr float AMP_DAMPING = 0.96875f;  // the factor's velocity kept per 60th of a second
// Added to both halves of the blend fraction in Colors, so that a progress landing exactly on one
// pair gives 0.0001 / 0.0001 = 1 instead of 0 / 0.
constexpr float BLEND_EPSILON = 0.0001f;

Engine::Color Blend(const Engine::Color& a, const Engine::Color& b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Engine::Color32 ToBytes(const Engine::Color& color) {
    auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

// The tolerance is a millionth of the larger magnitude. Its tiny floor matters at zero: the
// comparison is strict, so without the floor two zeros would not count as near.
bool Near(float a, float b) {
    float tolerance = std::max(0.000001f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::min() * 8);
    return std::abs(a - b) < tolerance;
}

}  // namespace

float StepPingPong(float& timer, float dt, float speed) {
    timer += dt * speed;
    if (timer > 2)
        timer -= 2;
    // Floor, unlike truncation, also folds a negative timer into 0 to 2: -0.5 becomes 1.5 and
    // returns 0.5.
    float r = timer - 2 * std::floor(timer / 2);
    return 1 - std::abs(r - 1);
}

// Ramp gradient

void RampGradient::Describe(Engine::Schema<RampGradient>& schema) {
    schema.Field("m_Interval", &RampGradient::m_Interval);
    schema.Field("m_GradientColors", &RampGradient::m_GradientColors);
}

Engine::Renderer* RampGradient::FindRenderer() {
    if (!m_Renderer)
        m_Renderer = GetNode().GetComponent<Engine::Renderer>();
    return m_Renderer.Get();
}

// One block carries both the ramp texture and the progress, so BuildRamp and ApplyProgress can
// each send the whole block without dropping what the other wrote.
Engine::MaterialPropertyBlock& RampGradient::Block() {
    if (!m_MaterialPropertyBlock)
        m_MaterialPropertyBlock = std::make_shared<Engine::MaterialPropertyBlock>();
    return *m_MaterialPropertyBlock;
}

void RampGradient::OnStart() {
    BuildRamp();
    ApplyProgress();
}

// Has to be called again after GradientColors() is edited, because the texture holds baked
// samples. Without a renderer it returns before creating anything.
void RampGradient::BuildRamp() {
    Engine::Renderer* renderer = FindRenderer();
    if (!renderer)
        return;
    // An empty list would ask for a texture of width 0. The black-to-white default is stored in
    // the member, so GradientColors() has one entry from then on.
    if (m_GradientColors.empty()) {
        Engine::Gradient plain;
        plain.SetKeys({{Engine::Color(0, 0, 0, 1), 0.0f}, {Engine::Color(1, 1, 1, 1), 1.0f}}, {{1, 0}, {1, 1}});
        m_GradientColors.push_back(plain);
    }
    int width = static_cast<int>(m_GradientColors.size());
    auto* ramp = dynamic_cast<Engine::Texture2D*>(m_ColorRamp.get());
    // A texture that still fits is refilled in place, so holders of ColorRamp() see the new
    // colours. A new one is owned by m_ColorRamp; ramp only borrows it.
    if (!ramp || ramp->Width() != width || ramp->Height() != GRADIENT_MAX_COLORS) {
        auto made = std::make_shared<Engine::Texture2D>(width, GRADIENT_MAX_COLORS);
        made->SetFilterMode(Engine::FilterMode::Bilinear);
        made->SetWrapMode(Engine::TextureWrapMode::Clamp);
        ramp = made.get();
        m_ColorRamp = made;
    }
    // Dividing by 127 rather than 128 puts the last row exactly on the gradient's end: row 0
    // samples 0 and row 127 samples 1.
    for (int i = 0; i < width; ++i)
        for (int j = 0; j < GRADIENT_MAX_COLORS; ++j)
            ramp->SetPixel(i, j,
                           ToBytes(m_GradientColors[i].Evaluate(static_cast<float>(j) / (GRADIENT_MAX_COLORS - 1))));
    ramp->Apply();
    Block().SetTexture("_MainTex", m_ColorRamp);
    renderer->SetPropertyBlock(Block());
}

void RampGradient::SetProgress(float progress) {
    m_Interval = std::clamp(progress, 0.0f, 1.0f);
    ApplyProgress();
}

void RampGradient::ApplyProgress() {
    Engine::Renderer* renderer = FindRenderer();
    if (!renderer)
        return;
    Block().SetFloat("_Progress", m_Interval);
    renderer->SetPropertyBlock(Block());
}

// Pair gradient

void PairGradient::Pair::Describe(Engine::Schema<Pair>& schema) {
    schema.Field("m_TopColor", &Pair::m_TopColor);
    schema.Field("m_BottomColor", &Pair::m_BottomColor);
}

void PairGradient::Describe(Engine::Schema<PairGradient>& schema) {
    schema.Field("m_Interval", &PairGradient::m_Interval);
    schema.Field("m_Pairs", &PairGradient::m_Pairs);
}

void PairGradient::SetProgress(float progress) {
    m_Interval = std::clamp(progress, 0.0f, 1.0f);
}

// Spreads the progress evenly over the gaps between pairs. With four pairs and progress 0.5, a =
// 1.5, so pairs 1 and 2 blend about half and half. At progress 1, lo and hi are both the last
// index, so the clamp keeps the indexing in range.
std::pair<Engine::Color, Engine::Color> PairGradient::Colors() const {
    size_t n = m_Pairs.size();
    if (n == 0)
        return {Engine::Color(0, 0, 0, 1), Engine::Color(1, 1, 1, 1)};
    if (n == 1)
        return {m_Pairs[0].m_TopColor, m_Pairs[0].m_BottomColor};
    float a = std::clamp(m_Interval, 0.0f, 1.0f) * static_cast<float>(n - 1);
    float lo = std::floor(a);
    float hi = std::ceil(a);
    float t = (a - lo + BLEND_EPSILON) / (hi - lo + BLEND_EPSILON);
    const Pair& low = m_Pairs[static_cast<size_t>(lo)];
    const Pair& high = m_Pairs[static_cast<size_t>(hi)];
    return {Blend(low.m_TopColor, high.m_TopColor, t), Blend(low.m_BottomColor, high.m_BottomColor, t)};
}

void PairGradient::OnUpdate() {
    if (!m_Renderer)
        m_Renderer = GetNode().GetComponent<Engine::Renderer>();
    Engine::Renderer* renderer = m_Renderer.Get();
    if (!renderer)
        return;
    if (!m_Block)
        m_Block = std::make_shared<Engine::MaterialPropertyBlock>();
    auto [top, bottom] = Colors();
    m_Block->SetColor("_TopColor", top);
    m_Block->SetColor("_BottomColor", bottom);
    renderer->SetPropertyBlock(*m_Block);
}

// Rock and bob

void SinusoidParams::Describe(Engine::Schema<SinusoidParams>& schema) {
    schema.Field("Amplitude", &SinusoidParams::Amplitude);
    schema.Field("Frequency", &SinusoidParams::Frequency);
    schema.Field("Phase", &SinusoidParams::Phase);
}

float SinusoidParams::Evaluate(float time) const {
    return Amplitude * std::sin(2 * std::numbers::pi_v<float> * (Frequency * time + Phase));
}

void RotateAndBob::Describe(Engine::Schema<RotateAndBob>& schema) {
    schema.Field("m_RotationSine", &RotateAndBob::m_RotationSine);
    schema.Field("m_BobSine", &RotateAndBob::m_BobSine);
    schema.Field("m_MaxVelocityAmpScale", &RotateAndBob::m_MaxVelocityAmpScale);
    schema.Field("m_MaxVelocity", &RotateAndBob::m_MaxVelocity);
}

void RotateAndBob::Reset() {
    m_RotationSine = SinusoidParams(3, 0.2f, 0);
    m_BobSine = SinusoidParams(0.05f, 0.5f, 0);
    m_MaxVelocityAmpScale = 3;
    m_MaxVelocity = 2;
}

void RotateAndBob::OnStart() {
    m_AmpScale = 1;
    m_BaseBobPosition = GetNode().LocalPosition();
}

void RotateAndBob::OnUpdate() {
    float dt = Engine::Time::DeltaTime();
    // A frame of no time has no speed; dividing by it would leave the swing NaN for good.
    if (dt > 0 && m_MaxVelocity > 0 && m_MaxVelocityAmpScale > 0) {
        Engine::Vector3 position = GetNode().Position();
        Engine::Vector3 velocity = glm::inverse(GetNode().Rotation()) * ((position - m_LastPosition) / dt);
        m_LastPosition = position;
        // Runs from 1 at rest up to m_MaxVelocityAmpScale. With the Reset values 3 and 2, a
        // sideways speed of 0.5 gives 3 * 0.5 / 2 = 0.75 and a target of 1 + 2 * 0.75 = 2.5; the
        // full 3 is reached from two thirds of a unit a second.
        float target = 1 + (m_MaxVelocityAmpScale - 1) *
                               std::clamp(m_MaxVelocityAmpScale * std::abs(velocity.x) / m_MaxVelocity, 0.0f, 1.0f);
        m_AmpScaleVelocity += (target - m_AmpScale) * dt * AMP_SPRING;
        // The power ties the damping to elapsed time, not to the frame count: two frames of 1/120
        // second lose as much as one of 1/60.
        m_AmpScaleVelocity *= std::pow(AMP_DAMPING, dt * 60);
        m_AmpScale += m_AmpScaleVelocity * dt;
    }
    m_ActiveTime += dt;
    SetBob(m_AmpScale * m_BobSine.Evaluate(m_ActiveTime));
    SetAngle(m_AmpScale * m_RotationSine.Evaluate(m_ActiveTime));
}

// Offsets the position taken in OnStart, so bobs do not add up. The whole local position is
// written, and a local move made elsewhere is lost at the next update.
void RotateAndBob::SetBob(float bob) {
    GetNode().SetLocalPosition(m_BaseBobPosition + Engine::Vector3(0, bob, 0));
}

void RotateAndBob::SetAngle(float degrees) {
    Engine::Vector3 euler = GetNode().LocalEulerAngles();
    GetNode().SetLocalEulerAngles({euler.x, euler.y, degrees});
}

// Pulsing opacity

void Fadable::Describe(Engine::Schema<Fadable>& schema) {
    schema.Field("m_Response", &Fadable::m_Response);
    schema.Field("Progress", &Fadable::Progress);
    schema.Field("Target", &Fadable::Target);
}

Engine::MeshRenderer* Fadable::FindMeshRenderer() {
    if (!m_MeshRenderer)
        m_MeshRenderer = GetNode().GetComponentInChildren<Engine::MeshRenderer>();
    return m_MeshRenderer.Get();
}

// Red, green and blue come from the material at each call, or are white if it has none; only alpha
// is replaced. The override sits in this renderer's block, so other users of the material keep
// their opacity.
void Fadable::SetOpacity(float opacity) {
    Engine::MeshRenderer* renderer = FindMeshRenderer();
    if (!renderer)
        return;
    if (!m_MaterialPropertyBlock)
        m_MaterialPropertyBlock = std::make_shared<Engine::MaterialPropertyBlock>();
    Engine::Color colour = renderer->GetMaterial() ? renderer->GetMaterial()->GetColor() : Engine::Color(1.0f);
    m_MaterialPropertyBlock->SetColor("_Color", Engine::Color(colour.r, colour.g, colour.b, opacity));
    renderer->SetPropertyBlock(*m_MaterialPropertyBlock);
}

void Fader::Describe(Engine::Schema<Fader>& schema) {
    schema.Field("m_Range", &Fader::m_Range);
    schema.Field("m_Speed", &Fader::m_Speed);
    schema.Field("m_Curve", &Fader::m_Curve);
    schema.Field("m_Offset", &Fader::m_Offset);
}

void Fader::OnWake() {
    Timer = m_Offset;
}

// While no Fadable is found, the return comes before StepPingPong, so the timer waits and the
// pulse begins from its offset once one appears.
void Fader::OnUpdate() {
    if (!m_Fadable)
        m_Fadable = GetNode().GetComponentInChildren<Fadable>();
    Fadable* fadable = m_Fadable.Get();
    if (!fadable)
        return;
    float p = StepPingPong(Timer, Engine::Time::DeltaTime(), m_Speed);
    float c = std::clamp(m_Curve.Evaluate(p), 0.0f, 1.0f);
    fadable->SetOpacity(m_Range.x + (m_Range.y - m_Range.x) * c);
}

// Pulsing scale

void Scalable::Describe(Engine::Schema<Scalable>& schema) {
    schema.Field("m_Response", &Scalable::m_Response);
    schema.Field("m_Damping", &Scalable::m_Damping);
    schema.Field("Target", &Scalable::Target);
    schema.Field("Velocity", &Scalable::Velocity);
}

Engine::Vector2 Scalable::Current() const {
    const Engine::Vector3& scale = GetNode().LocalScale();
    return {scale.x, scale.y};
}

void Scalable::SetCurrent(Engine::Vector2 scale) {
    GetNode().SetLocalScale({scale.x, scale.y, 1});
}

void Scalable::SetScale(float scale) {
    SetCurrent({scale, scale});
    GetNode().SetLocalScale({scale, scale, 0});
}

// One spring step per call, with no time step, so the pace follows the call rate. Response 0.1,
// damping 0.2, Target 2 and a resting scale of 1 give a scale of 1.1 and keep a velocity of 0.08;
// the next call adds 0.09 and reaches 1.27.
void Scalable::UpdateScalable(float response, float damping) {
    float z = GetNode().LocalScale().z;
    Engine::Vector2 current = Current();
    Velocity += (Target - current) * response;
    current += Velocity;
    Velocity *= 1 - damping;
    GetNode().SetLocalScale({current.x, current.y, z});
    // The snap to the target depends on having a listener; with none the spring just goes on. It
    // comes before the event, so the size passed on is the exact target.
    if (!OnTargetScaleReached.Empty() && Near(current.x, Target.x) && Near(current.y, Target.y)) {
        GetNode().SetLocalScale({Target.x, Target.y, 1});
        OnTargetScaleReached(*this, Current());
    }
}

void Scaler::Describe(Engine::Schema<Scaler>& schema) {
    schema.Field("m_MaxScale", &Scaler::m_MaxScale);
    schema.Field("m_Range", &Scaler::m_Range);
    schema.Field("m_Speed", &Scaler::m_Speed);
    schema.Field("m_Curve", &Scaler::m_Curve);
    schema.Field("m_Offset", &Scaler::m_Offset);
}

void Scaler::OnWake() {
    Timer = m_Offset;
}

void Scaler::OnUpdate() {
    if (!m_Scalable)
        m_Scalable = GetNode().GetComponentInChildren<Scalable>();
    Scalable* scalable = m_Scalable.Get();
    if (!scalable)
        return;
    float p = StepPingPong(Timer, Engine::Time::DeltaTime(), m_Speed);
    float c = std::clamp(m_Curve.Evaluate(p), 0.0f, 1.0f);
    // m_MaxScale multiplies only the upper end: a range of 1 to 1 with m_MaxScale 1.2 pulses
    // between 1 and 1.2, and c = 0.5 gives 1.1.
    scalable->SetScale(m_Range.x + (m_Range.y * m_MaxScale - m_Range.x) * c);
}

}  // namespace KavoApp::Projects

// The full path to Family matters: inside a class such as Branding::Glimmow::Fader, a bare Fader
// would name the subclass itself, and the schema would get it as its own base.
#define KAVO_REGISTER_TITLE_EFFECT(Namespace, Name, Family, FullName) \
    void Namespace::Name::Describe(Engine::Schema<Name>& schema) {    \
        schema.Base<::KavoApp::Projects::Family>();                   \
    }                                                                 \
    ENGINE_REGISTER(Namespace::Name, FullName)

// Each line relies on a KAVO_TITLE_EFFECT line in the header with the same namespace, name and
// family. The registered name is a separate string, so a rename has to change it by hand.
KAVO_REGISTER_TITLE_EFFECT(Branding::Quellip, Gradient, RampGradient, "Branding.Quellip.Gradient");
KAVO_REGISTER_TITLE_EFFECT(Branding::Mopsley, Gradient, RampGradient, "Branding.Mopsley.Gradient");
KAVO_REGISTER_TITLE_EFFECT(Branding::Yarrup, Gradient, RampGradient, "Branding.Yarrup.Gradient");
KAVO_REGISTER_TITLE_EFFECT(Dobrin::Project, Gradient, RampGradient, "Dobrin.Project.Gradient");
KAVO_REGISTER_TITLE_EFFECT(Branding::Glimmow, Gradient, PairGradient, "Branding.Glimmow.Gradient");
KAVO_REGISTER_TITLE_EFFECT(Standalone::Title::Effect, BoatRock, RotateAndBob, "Standalone.Title.Effect.BoatRock");
KAVO_REGISTER_TITLE_EFFECT(Branding::Yarrup, RotateAndBob, RotateAndBob, "Branding.Yarrup.RotateAndBob");
KAVO_REGISTER_TITLE_EFFECT(Quazel, RotateAndBob, RotateAndBob, "Quazel.RotateAndBob");
KAVO_REGISTER_TITLE_EFFECT(Branding::Glimmow, Fadable, Fadable, "Branding.Glimmow.Fadable");
KAVO_REGISTER_TITLE_EFFECT(Branding::Glimmow, Fader, Fader, "Branding.Glimmow.Fader");
KAVO_REGISTER_TITLE_EFFECT(Branding::Glimmow, Scalable, Scalable, "Branding.Glimmow.Scalable");
KAVO_REGISTER_TITLE_EFFECT(Branding::Glimmow, Scaler, Scaler, "Branding.Glimmow.Scaler");
