#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/math/curve.h"
#include "platform/render/mesh.h"
#include "platform/render/renderer.h"
#include "platform/scene/ref.h"

namespace Engine {

class Node;

/// One live particle, in its system's simulation space.
struct Particle {
    Vector3 Position{0.0f};
    Vector3 Velocity{0.0f};  // units a second
    float Rotation = 0;      // degrees about z
    float StartSize = 1;     // units
    Color32 StartColor;
    float StartLifetime = 1;      // seconds
    float RemainingLifetime = 1;  // seconds; at or below zero the particle dies
};

/// A value picked between two bounds for each particle; equal bounds make it a constant.
struct RandomRange {
    float Min = 0;
    float Max = 0;
    static void Describe(Schema<RandomRange>& schema);
};

/// A number of particles let out at once, some seconds into each cycle.
struct ParticleBurst {
    float Time = 0;  // seconds
    int Count = 0;
    static void Describe(Schema<ParticleBurst>& schema);
};

enum class ParticleSpace { Local, World, Custom };
/// Where new particles start, in the node's xy plane, moving along its +y unless the shape says otherwise.
enum class EmitterShape {
    Point,   // at the node
    Circle,  // inside a disc of Radius, moving outwards
    Cone,    // across a disc of Radius, spreading up to Angle either side of +y
    BoxEdge  // along a segment of Width on the x axis
};

/// Lets out, moves and draws particles as camera-facing quads in the xy plane.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Schema<ParticleSystem>& schema);

    ParticleSystem();
    ~ParticleSystem() override;

    void Play();
    /// Ends emission; living particles run out, unless clear is set.
    void Stop(bool clear = false);
    void Pause();
    void Clear();
    /// Lets out count particles now, whether playing or not.
    void Emit(int count);
    bool IsPlaying() const { return m_Playing && !m_Paused; }
    bool IsPaused() const { return m_Paused; }
    bool IsEmitting() const { return m_Playing && !m_Paused && !m_StopEmitting; }
    /// Whether it still plays or has live particles.
    bool IsAlive() const { return m_Playing || !m_Particles.empty(); }
    /// Seconds into the current cycle.
    float Time() const { return m_Time; }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

    /// Copies live particles out; returns how many were copied.
    int GetParticles(std::span<Particle> out) const;
    /// Replaces the live particles with the first count of these (all when count is negative), keeping at most
    /// MaxParticles; those whose lifetime is over die at once.
    void SetParticles(std::span<const Particle> particles, int count = -1);

    float Duration() const { return m_Duration; }
    void SetDuration(float seconds) { m_Duration = seconds; }
    bool Looping() const { return m_Looping; }
    void SetLooping(bool looping) { m_Looping = looping; }
    bool PlayOnWake() const { return m_PlayOnWake; }
    void SetPlayOnWake(bool play) { m_PlayOnWake = play; }
    int MaxParticles() const { return m_MaxParticles; }
    void SetMaxParticles(int count);
    /// Particles a second while emitting.
    float RateOverTime() const { return m_Rate; }
    void SetRateOverTime(float perSecond) { m_Rate = perSecond; }
    const std::vector<ParticleBurst>& Bursts() const { return m_Bursts; }
    void SetBursts(std::vector<ParticleBurst> bursts) { m_Bursts = std::move(bursts); }

    void SetStartLifetime(RandomRange seconds) { m_StartLifetime = seconds; }
    void SetStartSpeed(RandomRange unitsPerSecond) { m_StartSpeed = unitsPerSecond; }
    void SetStartSize(RandomRange units) { m_StartSize = units; }
    void SetStartRotation(RandomRange degrees) { m_StartRotation = degrees; }
    /// Each particle's colour is picked between the two.
    void SetStartColor(const Color& a, const Color& b) { m_StartColorA = a, m_StartColorB = b; }
    void SetStartColor(const Color& color) { SetStartColor(color, color); }
    const Color& StartColor() const { return m_StartColorA; }
    const Color& StartColorOther() const { return m_StartColorB; }
    /// Times the standard gravity, downwards in world space.
    float GravityModifier() const { return m_GravityModifier; }
    void SetGravityModifier(float modifier) { m_GravityModifier = modifier; }
    /// Colour and size over a particle's life (0 at birth, 1 at death), when enabled.
    void SetColorOverLifetime(Gradient gradient, bool enabled = true);
    void SetSizeOverLifetime(AnimationCurve curve, bool enabled = true);

    ParticleSpace SimulationSpace() const { return m_Space; }
    void SetSimulationSpace(ParticleSpace space) { m_Space = space; }
    /// The node whose frame particles live in when the space is Custom; without one, world space.
    const Ref<Node>& CustomSimulationSpace() const { return m_CustomSpace; }
    void SetCustomSimulationSpace(Ref<Node> node) { m_CustomSpace = std::move(node); }

    /// The drawing each particle shows, scaled by its size and turned by its rotation, its colours tinted by the
    /// particle's; none draws the plain square.
    const std::shared_ptr<Mesh>& ParticleMesh() const { return m_ParticleMesh; }
    void SetParticleMesh(std::shared_ptr<Mesh> mesh);

    EmitterShape Shape() const { return m_Shape; }
    void SetShape(EmitterShape shape) { m_Shape = shape; }
    void SetShapeRadius(float units) { m_Radius = units; }
    void SetShapeAngle(float degrees) { m_Angle = degrees; }
    void SetShapeWidth(float units) { m_Width = units; }

    /// Advances by seconds: emission, motion and death. The frame's update calls it with the frame time.
    void Simulate(float seconds);

    const Mesh* DrawnMesh() const override;
    Matrix4 DrawnMatrix() const override;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    Matrix4 SpaceToWorld() const;
    void EmitOne(const Matrix4& nodeToSpace);
    void EmitOver(float from, float to);
    void Rebuild();
    void RebuildShapes();

    float m_Duration = 5;  // seconds a cycle
    bool m_Looping = true;
    bool m_PlayOnWake = true;
    int m_MaxParticles = 1000;
    float m_Rate = 10;
    std::vector<ParticleBurst> m_Bursts;
    RandomRange m_StartLifetime{5, 5};
    RandomRange m_StartSpeed{5, 5};
    RandomRange m_StartSize{1, 1};
    RandomRange m_StartRotation{0, 0};
    Color m_StartColorA{1.0f};
    Color m_StartColorB{1.0f};
    float m_GravityModifier = 0;
    bool m_ColorOverLifetimeEnabled = false;
    Gradient m_ColorOverLifetime;
    bool m_SizeOverLifetimeEnabled = false;
    AnimationCurve m_SizeOverLifetime = AnimationCurve::Constant(0, 1, 1);
    ParticleSpace m_Space = ParticleSpace::Local;
    Ref<Node> m_CustomSpace;
    EmitterShape m_Shape = EmitterShape::Cone;
    float m_Radius = 1;  // units
    float m_Angle = 25;  // degrees
    float m_Width = 1;   // units

    std::vector<Particle> m_Particles;
    float m_Time = 0;
    float m_EmitDebt = 0;  // fractions of a particle carried between steps
    bool m_Playing = false;
    bool m_Paused = false;
    bool m_StopEmitting = false;
    std::shared_ptr<Mesh> m_ParticleMesh;
    std::shared_ptr<Mesh> m_Mesh;
    bool m_MeshDirty = true;
};

}  // namespace Engine
