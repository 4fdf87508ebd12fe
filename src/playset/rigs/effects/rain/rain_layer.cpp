/*
 * Cycles rain between a pool and a layer. The emitter's clock takes a drop from its pool, colours
 * and places it, and hands it to the layer, which steps it until its local y falls below zero. The
 * drop then goes back to its pool, and splashes drawn from that same pool take over its colour and
 * a reversed share of its velocity. Splashes are ordinary drops held in a second list, where they
 * shrink each step until they are repooled too. A drop leaves its list before it is repooled,
 * because the pool may hand it out again at once.
 */
#include "playset/rigs/effects/rain/rain_layer.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/renderer.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/rigs/effects/material_colorer.h"
#include "playset/rigs/effects/rain/raindrop.h"

namespace KavoPlayset::Effects::Rain {

ENGINE_REGISTER(RainLayer, "KavoPlayset.Effects.Rain.RainLayer");
ENGINE_REGISTER(RaindropEmitter, "KavoPlayset.Effects.Rain.RaindropEmitter");

// A splash smaller than this is gone; with any decay every splash gets there.
constexpr float SPLASH_MIN_SCALE = 0.01f;

namespace {

Engine::Color ColourOf(const Raindrop& drop) {
    Effects::Color::MaterialColorer* colorer = drop.Colorer();
    return colorer ? colorer->GetColor() : Engine::Color(1.0f);
}

void Paint(const Raindrop& drop, const Engine::Color& colour) {
    if (Effects::Color::MaterialColorer* colorer = drop.Colorer())
        colorer->SetColor(colour);
}

// The set as it stands now, so that drops may leave the set while the copy is walked.
std::vector<Raindrop*> Snapshot(const std::vector<Engine::Ref<Raindrop>>& set) {
    std::vector<Raindrop*> copy;
    copy.reserve(set.size());
    for (const Engine::Ref<Raindrop>& drop : set)
        if (Raindrop* live = drop.Get())
            copy.push_back(live);
    return copy;
}

// Matches by reference, so a drop that isn't in the set leaves it unchanged.
void Leave(std::vector<Engine::Ref<Raindrop>>& set, Raindrop& drop) {
    std::erase(set, Engine::Ref<Raindrop>(&drop));
}

}  // namespace

// The two lists of live drops aren't described here; they are filled only while the layer runs.
void RainLayer::Describe(Engine::Schema<RainLayer>& schema) {
    schema.Field("m_Gravity", &RainLayer::m_Gravity);
    schema.Field("m_SplashImpact", &RainLayer::m_SplashImpact);
    schema.Field("m_SplashDensity", &RainLayer::m_SplashDensity);
    schema.Field("m_SplashSpread", &RainLayer::m_SplashSpread);
    schema.Field("m_SplashDeviation", &RainLayer::m_SplashDeviation);
    schema.Field("m_SplashDecay", &RainLayer::m_SplashDecay);
    schema.Field("m_SplashAudio", &RainLayer::m_SplashAudio);
}

void RainLayer::SetSplash(float impact, int density, int spread, float deviation, float decay) {
    m_SplashImpact = impact;
    m_SplashDensity = density;
    m_SplashSpread = spread;
    m_SplashDeviation = deviation;
    m_SplashDecay = decay;
}

void RainLayer::TakeIn(Raindrop& drop, std::vector<Engine::Ref<Raindrop>>& into) {
    if (Core::Moveable* body = drop.GetMoveable()) {
        body->SetParent(&GetNode());
        Engine::Node& node = body->GetNode();
        Engine::Vector3 local = node.LocalPosition();
        // Flattened after the parent is set, because local z is measured from the new parent.
        node.SetLocalPosition({local.x, local.y, 0.0f});
    }
    into.emplace_back(&drop);
}

void RainLayer::Add(Raindrop* drop) {
    if (drop)
        TakeIn(*drop, m_Drops);
}

void RainLayer::UpdateLayer() {
    for (Raindrop* drop : Snapshot(m_Drops)) {
        drop->UpdateRaindrop(Gravity());
        Core::Moveable* body = drop->GetMoveable();
        if (body && body->GetNode().LocalPosition().y < 0.0f)
            Impact(*drop);
    }
    // This copy is taken after the drop loop, so splashes made by this frame's impacts are in it
    // and take a second step beyond the one in MakeSplash.
    for (Raindrop* splash : Snapshot(m_Splashes))
        StepSplash(*splash);
}

void RainLayer::Impact(Raindrop& drop) {
    Core::Moveable* body = drop.GetMoveable();
    // Colour, place, velocity and pool are all read before the repool: OnRepool zeroes the
    // velocity, and the pool may hand this same drop back as one of the splashes below.
    Engine::Color colour = ColourOf(drop);
    // With y set to 0 the splashes start on the ground line, not at the depth the drop reached in
    // its last step.
    Engine::Vector2 at{body->GetNode().LocalPosition().x, 0.0f};
    Engine::Vector2 velocity = body->LocalVelocity();
    // Null when the drop has no pool or one of another type. No splashes are made then, but the
    // sound and the event still follow.
    auto* pool = dynamic_cast<RaindropPool*>(drop.Pool());
    Leave(m_Drops, drop);
    drop.Repool();
    // The minus sign turns the fall into a rise: with an impact of 0.5, a velocity of (0.02, -0.2)
    // becomes (-0.01, 0.1). Each splash then varies this on its own.
    for (int i = 0; i < m_SplashDensity; ++i)
        MakeSplash(pool, at, -m_SplashImpact * velocity, colour);
    Audio::AudioUtil::PlayAudio(m_SplashAudio.Get());
    OnImpact.Raise(Engine::Vector2(GetNode().TransformPoint({at.x, at.y, 0.0f})));
}

void RainLayer::MakeSplash(RaindropPool* pool, Engine::Vector2 at, Engine::Vector2 velocity,
                           const Engine::Color& colour) {
    Raindrop* splash = pool ? pool->Depool() : nullptr;
    if (!splash)
        return;
    // Joins the list first: the local position set below needs the layer as parent, and the step
    // at the end may already take the splash out again.
    TakeIn(*splash, m_Splashes);
    Paint(*splash, colour);
    if (Core::Moveable* body = splash->GetMoveable()) {
        body->SetLocalVelocity(RandomSplashRotation(velocity) * RandomSplashAttenuation());
        body->SetLocalPosition(at);
    }
    StepSplash(*splash);
}

void RainLayer::StepSplash(Raindrop& splash) {
    splash.UpdateRaindrop(Gravity());
    // The loss is a share of the present size, so the size shrinks geometrically. From 1 with a
    // decay of 0.5 it goes 0.5, 0.25, 0.125 and so on, and the seventh step, at about 0.008, ends
    // the splash.
    splash.SetScale(splash.Scale() * (1.0f - m_SplashDecay));
    if (splash.Scale() < SPLASH_MIN_SCALE) {
        Leave(m_Splashes, splash);
        splash.Repool();
    }
}

// A plain rotation by up to the spread to either side, which keeps the speed. A turn of +90
// degrees makes (0, 0.1) into (-0.1, 0).
Engine::Vector2 RainLayer::RandomSplashRotation(Engine::Vector2 velocity) const {
    float degrees = KavoUtils::MathUtil::RandomSign() * static_cast<float>(m_SplashSpread) * Engine::Random::Value();
    float radians = degrees * Engine::Math::DEG_TO_RAD;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {velocity.x * c - velocity.y * s, velocity.x * s + velocity.y * c};
}

// A factor from 1 down to 1 minus the deviation: a deviation of 0.3 and a draw of 0.5 give 0.85.
float RainLayer::RandomSplashAttenuation() const {
    return 1.0f - m_SplashDeviation * Engine::Random::Value();
}

void RaindropEmitter::Describe(Engine::Schema<RaindropEmitter>& schema) {
    schema.Field("m_Audio", &RaindropEmitter::m_Audio);
    schema.Field("m_Color", &RaindropEmitter::m_Color);
    schema.Field("m_Source", &RaindropEmitter::m_Source);
    schema.Field("m_Destination", &RaindropEmitter::m_Destination);
    schema.Field("m_Interval", &RaindropEmitter::m_Interval);
    schema.Field("m_InitialPhase", &RaindropEmitter::m_InitialPhase);
}

void RaindropEmitter::SetTiming(float interval, float initialPhase) {
    m_Interval = interval;
    m_InitialPhase = initialPhase;
}

Engine::Vector2 RaindropEmitter::Position() const {
    return Engine::Vector2(GetNode().Position());
}

// A phase of 0.5 with an interval of 0.4 starts the clock at 0.2, so the first drop comes after
// about half the usual wait. Later timing changes don't set the clock again.
void RaindropEmitter::OnStart() {
    m_AccumulatedTime = m_InitialPhase * m_Interval;
}

void RaindropEmitter::UpdateEmitter() {
    // The clock stands still while either end is missing, so no time piles up before both are set.
    if (!m_Source || !m_Destination)
        return;
    m_AccumulatedTime += Engine::Time::FixedDeltaTime();
    if (m_AccumulatedTime <= m_Interval)
        return;
    // Subtracting keeps the overshoot, so the average rate holds: at 0.06 with an interval of
    // 0.05, 0.01 counts toward the next drop.
    m_AccumulatedTime -= m_Interval;
    EmitRaindrop();
}

void RaindropEmitter::EmitRaindrop() {
    RaindropPool* pool = m_Source.Get();
    RainLayer* layer = m_Destination.Get();
    // The pool is tested here as well because this method can be called directly, without
    // UpdateEmitter's check.
    if (Raindrop* drop = pool ? pool->Depool() : nullptr) {
        Paint(*drop, m_Color);
        if (Core::Moveable* body = drop->GetMoveable())
            body->SetPosition(Position());
        if (layer)
            layer->Add(drop);
    }
    Audio::AudioUtil::PlayAudio(m_Audio.Get());
}

void RainLayer::SetSplashAudio(Engine::Node* audio) {
    m_SplashAudio = audio;
}

void RaindropEmitter::SetSource(RaindropPool* pool) {
    m_Source = pool;
}

void RaindropEmitter::SetDestination(RainLayer* layer) {
    m_Destination = layer;
}

void RaindropEmitter::SetAudio(Engine::Node* audio) {
    m_Audio = audio;
}

}  // namespace KavoPlayset::Effects::Rain
