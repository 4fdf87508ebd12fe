#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Effects::Rain {

class Raindrop;
class RaindropPool;

/// Moves its drops under gravity and turns each one that falls below its ground line (its node's local x axis)
/// into a spray of shrinking splashes. Its owner calls UpdateLayer once a frame.
class RainLayer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RainLayer>& schema);

    /// Takes a drop in: under the layer's node, at local z 0.
    void Add(Raindrop* drop);
    /// One step of every drop, then of every splash.
    void UpdateLayer();

    /// Units per frame per frame, downwards.
    Engine::Vector2 Gravity() const { return {0.0f, -m_Gravity}; }
    void SetGravity(float gravity) { m_Gravity = gravity; }
    void SetSplash(float impact, int density, int spread, float deviation, float decay);
    Engine::Node& Transform() const { return GetNode(); }
    std::vector<Engine::Ref<Raindrop>>& Drops() { return m_Drops; }
    std::vector<Engine::Ref<Raindrop>>& Splashes() { return m_Splashes; }
    Engine::Node* SplashAudio() const { return m_SplashAudio.Get(); }
    void SetSplashAudio(Engine::Node* audio);

    /// (impact point in world space), after the splashes were made.
    Engine::Event<Engine::Vector2> OnImpact;

private:
    void TakeIn(Raindrop& drop, std::vector<Engine::Ref<Raindrop>>& into);
    void Impact(Raindrop& drop);
    void MakeSplash(RaindropPool* pool, Engine::Vector2 at, Engine::Vector2 velocity, const Engine::Color& colour);
    void StepSplash(Raindrop& splash);
    Engine::Vector2 RandomSplashRotation(Engine::Vector2 velocity) const;
    float RandomSplashAttenuation() const;

    float m_Gravity = 0;          // 0..0.1 units per frame per frame
    float m_SplashImpact = 0;     // 0..1 of a drop's velocity its splashes take, reversed
    int m_SplashDensity = 0;      // 1..10 splashes per impact
    int m_SplashSpread = 0;       // 0..180 degrees: the largest turn of a splash
    float m_SplashDeviation = 0;  // 0..1: the largest random loss of a splash's speed
    float m_SplashDecay = 0;      // 0..1 of a splash's size lost per step
    Engine::Ref<Engine::Node> m_SplashAudio;
    std::vector<Engine::Ref<Raindrop>> m_Drops;
    std::vector<Engine::Ref<Raindrop>> m_Splashes;
};

/// Hands a drop from a pool to a rain layer at a fixed interval. Its owner calls UpdateEmitter once a frame.
class RaindropEmitter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<RaindropEmitter>& schema);

    /// One step of the clock by the fixed step length; at most one drop a call. Nothing without pool or layer.
    void UpdateEmitter();
    /// One drop now, coloured and placed at the emitter, then the emission sound, also when the pool is empty.
    void EmitRaindrop();

    const Engine::Color& Color() const { return m_Color; }
    void SetColor(const Engine::Color& color) { m_Color = color; }
    float AccumulatedTime() const { return m_AccumulatedTime; }
    void SetAccumulatedTime(float seconds) { m_AccumulatedTime = seconds; }
    float Interval() const { return m_Interval; }
    float InitialPhase() const { return m_InitialPhase; }
    void SetTiming(float interval, float initialPhase);
    RaindropPool* Source() const { return m_Source.Get(); }
    void SetSource(RaindropPool* pool);
    RainLayer* Destination() const { return m_Destination.Get(); }
    void SetDestination(RainLayer* layer);
    void SetAudio(Engine::Node* audio);
    Engine::Vector2 Position() const;

private:
    void OnStart() override;

    Engine::Ref<Engine::Node> m_Audio;
    Engine::Color m_Color{0.0f};
    Engine::Ref<RaindropPool> m_Source;
    Engine::Ref<RainLayer> m_Destination;
    float m_Interval = 0;      // 0..1 seconds between drops
    float m_InitialPhase = 0;  // 0..1 of an interval already past at the start
    float m_AccumulatedTime = 0;
};

}  // namespace KavoPlayset::Effects::Rain
