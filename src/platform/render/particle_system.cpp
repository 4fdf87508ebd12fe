/*
 * Emits particles, moves and ages them step by step, and writes them into one mesh for drawing.
 * Each update runs Simulate, which moves the live particles, drops the dead and has EmitOver work
 * out how many new ones are owed; Emit and EmitOne then make them. Particles are held in the
 * simulation space, so emission and gravity are carried into it, and SpaceToWorld carries the
 * drawn mesh out. Changes to the particle list mark the mesh stale, and DrawnMesh rebuilds it when
 * next asked.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/quad_mesh_builder.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::ParticleSpace, {{"Local", Engine::ParticleSpace::Local},
                                    {"World", Engine::ParticleSpace::World},
                                    {"Custom", Engine::ParticleSpace::Custom}});
ENGINE_ENUM(Engine::EmitterShape, {{"Point", Engine::EmitterShape::Point},
                                   {"Circle", Engine::EmitterShape::Circle},
                                   {"Cone", Engine::EmitterShape::Cone},
                                   {"BoxEdge", Engine::EmitterShape::BoxEdge}});

namespace Engine {

ENGINE_REGISTER(RandomRange, "Engine.RandomRange");
ENGINE_REGISTER(ParticleBurst, "Engine.ParticleBurst");
ENGINE_REGISTER(ParticleSystem, "Engine.ParticleSystem");

namespace {

constexpr float STANDARD_GRAVITY = 9.81f;   // units a second squared
constexpr int MAX_PARTICLE_LIMIT = 100000;  // no system holds more
constexpr int DOT_SIDE = 32;                // pixels of the default round particle image
constexpr float SINGULAR = 1e-12f;          // determinant below which a frame cannot be inverted
constexpr float CYCLE_EPSILON = 1e-5f;      // seconds; a cycle this close to its end has ended
constexpr float DEGREES_TO_RADIANS = 3.14159265358979f / 180.0f;

// A range with equal ends gives its value without drawing a random number.
float Pick(const RandomRange& range) {
    return range.Min == range.Max ? range.Min : Random::Range(range.Min, range.Max);
}

/// A frame's inverse, or identity for a frame squashed flat (a zero scale), which has none.
Matrix4 SafeInverse(const Matrix4& m) {
    // The determinant is a volume, so it shrinks with the cube of a uniform scale: 0.001 gives
    // 1e-9, which is still inverted.
    return std::abs(glm::determinant(m)) > SINGULAR ? glm::inverse(m) : Matrix4(1.0f);
}

/// What particles draw with unless given a material: a soft white dot, blended.
const std::shared_ptr<Material>& DefaultParticleMaterial() {
    // Made on first use and then shared, so SetParticleMesh can recognise it by comparing
    // pointers.
    static std::shared_ptr<Material> material = [] {
        auto dot = std::make_shared<Texture2D>(DOT_SIDE, DOT_SIDE);
        for (int y = 0; y < DOT_SIDE; ++y)
            for (int x = 0; x < DOT_SIDE; ++x) {
                // Maps pixel centres to -1 to 1 across the image: pixel 0 gives 0.5 / 16 - 1 =
                // -0.96875 and pixel 31 gives 0.96875.
                Vector2 d = (Vector2(x, y) + 0.5f) / (DOT_SIDE / 2.0f) - 1.0f;
                // Solid out to three quarters of the radius, then fading to clear at the rim: at
                // distance 0.875 the edge is 0.5 and the alpha 127.
                float edge = std::clamp((1.0f - glm::length(d)) * 4.0f, 0.0f, 1.0f);
                dot->SetPixel(x, y, {255, 255, 255, static_cast<uint8_t>(edge * 255)});
            }
        dot->Apply();
        auto made = std::make_shared<Material>(Shader::Find("Engine/Textured"));
        made->SetName("Default Particle");
        made->SetMainTexture(dot);
        return made;
    }();
    return material;
}

}  // namespace

void RandomRange::Describe(Schema<RandomRange>& schema) {
    schema.Field("Min", &RandomRange::Min);
    schema.Field("Max", &RandomRange::Max);
}

void ParticleBurst::Describe(Schema<ParticleBurst>& schema) {
    schema.Field("Time", &ParticleBurst::Time);
    schema.Field("Count", &ParticleBurst::Count);
}

// Settings alone are described; the live particles, the cycle time and the emission debt are
// running state and stay out. The names are spelled out apart from the members, so m_Rate goes by
// RateOverTime.
void ParticleSystem::Describe(Schema<ParticleSystem>& schema) {
    schema.Base<Renderer>();
    schema.Field("Duration", &ParticleSystem::m_Duration);
    schema.Field("Looping", &ParticleSystem::m_Looping);
    schema.Field("PlayOnWake", &ParticleSystem::m_PlayOnWake);
    schema.Field("MaxParticles", &ParticleSystem::m_MaxParticles);
    schema.Field("RateOverTime", &ParticleSystem::m_Rate);
    schema.Field("Bursts", &ParticleSystem::m_Bursts);
    schema.Field("StartLifetime", &ParticleSystem::m_StartLifetime);
    schema.Field("StartSpeed", &ParticleSystem::m_StartSpeed);
    schema.Field("StartSize", &ParticleSystem::m_StartSize);
    schema.Field("StartRotation", &ParticleSystem::m_StartRotation);
    schema.Field("StartColor", &ParticleSystem::m_StartColorA);
    schema.Field("StartColorOther", &ParticleSystem::m_StartColorB);
    schema.Field("GravityModifier", &ParticleSystem::m_GravityModifier);
    schema.Field("ColorOverLifetimeEnabled", &ParticleSystem::m_ColorOverLifetimeEnabled);
    schema.Field("ColorOverLifetime", &ParticleSystem::m_ColorOverLifetime);
    schema.Field("SizeOverLifetimeEnabled", &ParticleSystem::m_SizeOverLifetimeEnabled);
    schema.Field("SizeOverLifetime", &ParticleSystem::m_SizeOverLifetime);
    schema.Field("SimulationSpace", &ParticleSystem::m_Space);
    schema.Field("CustomSimulationSpace", &ParticleSystem::m_CustomSpace);
    schema.Field("ParticleMesh", &ParticleSystem::m_ParticleMesh);
    schema.Field("Shape", &ParticleSystem::m_Shape);
    schema.Field("ShapeRadius", &ParticleSystem::m_Radius);
    schema.Field("ShapeAngle", &ParticleSystem::m_Angle);
    schema.Field("ShapeWidth", &ParticleSystem::m_Width);
}

// The mesh is refilled whole at each rebuild, hence the dynamic flag.
ParticleSystem::ParticleSystem() : m_Mesh(std::make_shared<Mesh>()) {
    m_Mesh->SetDynamic(true);
}

ParticleSystem::~ParticleSystem() = default;

// The soft dot is the plain squares' look; a shape draws its own colours with the default material.
void ParticleSystem::OnWake() {
    if (SharedMaterials().empty() && !m_ParticleMesh)
        SetSharedMaterial(DefaultParticleMaterial());
    if (m_PlayOnWake)
        Play();
}

void ParticleSystem::OnUpdate() {
    Simulate(Time::DeltaTime());
}

// On a paused system this only lifts the pause, keeping the cycle time and the debt. Otherwise it
// starts a new cycle from zero, and particles still alive from an earlier run stay.
void ParticleSystem::Play() {
    if (m_Paused) {
        m_Paused = false;
        return;
    }
    if (IsEmitting())
        return;
    m_Playing = true;
    m_StopEmitting = false;
    m_Time = 0;
    m_EmitDebt = 0;
    // Bursts at the very start go out at once rather than one step late.
    EmitOver(0, 0);
}

// Without clear, the living particles last out their time and Simulate ends the playing state once
// none is left. The pause is lifted because a paused system would never age them. Clearing has to
// come before the check for emptiness, so that a cleared system stops playing at once.
void ParticleSystem::Stop(bool clear) {
    m_StopEmitting = true;
    m_Paused = false;
    if (clear)
        Clear();
    if (m_Particles.empty())
        m_Playing = false;
}

// A system that is not playing ignores this; with the flag set, the next Play would merely lift
// the pause and start nothing.
void ParticleSystem::Pause() {
    if (m_Playing)
        m_Paused = true;
}

void ParticleSystem::Clear() {
    m_Particles.clear();
    m_MeshDirty = true;
}

// New particles are added at the end and removal keeps their order, so lowering the limit cuts the
// latest ones.
void ParticleSystem::SetMaxParticles(int count) {
    m_MaxParticles = std::clamp(count, 0, MAX_PARTICLE_LIMIT);
    if (m_Particles.size() > static_cast<size_t>(m_MaxParticles))
        m_Particles.resize(static_cast<size_t>(m_MaxParticles));
    m_MeshDirty = true;
}

void ParticleSystem::SetColorOverLifetime(Gradient gradient, bool enabled) {
    m_ColorOverLifetime = std::move(gradient);
    m_ColorOverLifetimeEnabled = enabled;
}

void ParticleSystem::SetSizeOverLifetime(AnimationCurve curve, bool enabled) {
    m_SizeOverLifetime = std::move(curve);
    m_SizeOverLifetimeEnabled = enabled;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    size_t count = std::min(out.size(), m_Particles.size());
    std::copy_n(m_Particles.begin(), count, out.begin());
    return static_cast<int>(count);
}

// A negative count takes the whole span, and a count beyond the span is cut to it. Particles with
// no lifetime left are passed over without using up room under the limit.
void ParticleSystem::SetParticles(std::span<const Particle> particles, int count) {
    size_t given = count < 0 ? particles.size() : std::min(particles.size(), static_cast<size_t>(count));
    m_Particles.clear();
    for (const Particle& p : particles.first(given))
        if (p.RemainingLifetime > 0 && m_Particles.size() < static_cast<size_t>(m_MaxParticles))
            m_Particles.push_back(p);
    m_MeshDirty = true;
}

// Takes the space in which positions and velocities are held to the world. A custom space with no
// node set behaves as world space.
Matrix4 ParticleSystem::SpaceToWorld() const {
    switch (m_Space) {
        case ParticleSpace::Local:
            return GetNode().LocalToWorld();
        case ParticleSpace::Custom:
            return m_CustomSpace ? m_CustomSpace->LocalToWorld() : Matrix4(1.0f);
        case ParticleSpace::World:
            break;
    }
    return Matrix4(1.0f);
}

Matrix4 ParticleSystem::DrawnMatrix() const {
    return SpaceToWorld();
}

// Works whether or not the system is playing. What does not fit under the limit is dropped, not
// owed for later.
void ParticleSystem::Emit(int count) {
    // Takes the node's space to the simulation space, once for the whole batch. In local space the
    // two matrices cancel out to identity; in world space the node's own matrix remains.
    Matrix4 nodeToSpace = SafeInverse(SpaceToWorld()) * GetNode().LocalToWorld();
    for (int i = 0; i < count && m_Particles.size() < static_cast<size_t>(m_MaxParticles); ++i)
        EmitOne(nodeToSpace);
    m_MeshDirty = true;
}

void ParticleSystem::EmitOne(const Matrix4& nodeToSpace) {
    Vector2 origin(0.0f);
    Vector2 direction(0.0f, 1.0f);
    switch (m_Shape) {
        case EmitterShape::Point:
            break;
        case EmitterShape::Circle: {
            float angle = Random::Range(0.0f, 360.0f) * DEGREES_TO_RADIANS;
            direction = {std::cos(angle), std::sin(angle)};
            // The square root spreads particles evenly over the disc's area: a draw of 0.25 lands
            // at half the radius, and that inner disc is a quarter of the whole.
            origin = direction * (m_Radius * std::sqrt(Random::Value()));
            break;
        }
        case EmitterShape::Cone: {
            // A flat cone: from across its base, leaning outwards in proportion to the distance from the axis.
            float across = Random::Range(-1.0f, 1.0f);
            // With an angle of 30, a particle halfway out (across = 0.5) leans 15 degrees from the
            // y axis, and one on the axis goes straight up.
            float lean = across * m_Angle * DEGREES_TO_RADIANS;
            origin = {across * m_Radius, 0};
            direction = {std::sin(lean), std::cos(lean)};
            break;
        }
        case EmitterShape::BoxEdge:
            origin = {Random::Range(-0.5f, 0.5f) * m_Width, 0};
            break;
    }
    Particle p;
    // The last component is 1 for the position, which takes the node's translation, and 0 for the
    // velocity, which takes only its rotation and scale. A scaled node therefore scales the speed
    // too.
    p.Position = Vector3(nodeToSpace * Vector4(origin, 0, 1));
    p.Velocity = Vector3(nodeToSpace * Vector4(direction * Pick(m_StartSpeed), 0, 0));
    p.Rotation = Pick(m_StartRotation);
    p.StartSize = Pick(m_StartSize);
    // One random value blends all the channels, so the colour lies on the line between the two
    // ends.
    Color color =
        m_StartColorA == m_StartColorB ? m_StartColorA : glm::mix(m_StartColorA, m_StartColorB, Random::Value());
    p.StartColor = Color32::From(color);
    // A negative lifetime becomes zero, and a particle with none is never added.
    p.StartLifetime = std::max(Pick(m_StartLifetime), 0.0f);
    p.RemainingLifetime = p.StartLifetime;
    if (p.RemainingLifetime > 0)
        m_Particles.push_back(p);
}

/// Lets out what the rate and the bursts owe for cycle time after from up to to; from == to == 0 is the start of
/// a cycle, which lets out the bursts at time 0.
void ParticleSystem::EmitOver(float from, float to) {
    int count = 0;
    // The interval leaves out its start and includes its end, so a burst at 0.5 goes out in the
    // step from 0.4 to 0.5 and not again in the step from 0.5 to 0.6.
    for (const ParticleBurst& burst : m_Bursts)
        if ((burst.Time > from && burst.Time <= to) || (from == 0 && to == 0 && burst.Time <= 0))
            count += burst.Count;
    // The fraction of a particle is carried to the next step, so slow rates still add up. At 30 a
    // second and steps of 0.05, the first step owes 1.5 and lets out 1, and the next owes 2 and
    // lets out 2.
    m_EmitDebt += std::max(m_Rate, 0.0f) * (to - from);
    int owed = static_cast<int>(m_EmitDebt);
    m_EmitDebt -= static_cast<float>(owed);
    Emit(count + owed);
}

void ParticleSystem::Simulate(float seconds) {
    if (m_Paused || seconds <= 0)
        return;
    // World down is carried into the simulation space as a direction, so particles fall towards
    // the world's down even when their space is turned.
    Vector3 gravity = Vector3(SafeInverse(SpaceToWorld()) * Vector4(0, -STANDARD_GRAVITY * m_GravityModifier, 0, 0));
    for (Particle& p : m_Particles) {
        p.RemainingLifetime -= seconds;
        // The velocity changes before the position and the position uses the new value: from rest,
        // 0.1 seconds at full gravity gives a speed of 0.981 and a drop of 0.0981.
        p.Velocity += gravity * seconds;
        p.Position += p.Velocity * seconds;
    }
    // The dead go before anything is emitted, which frees their room under the limit. Particles
    // emitted below have not been moved, so they are first drawn where they started, with their
    // whole lifetime.
    std::erase_if(m_Particles, [](const Particle& p) { return p.RemainingLifetime <= 0; });
    m_MeshDirty = true;
    // Particles added by Emit or SetParticles have moved by now even if the system was never
    // played.
    if (!m_Playing)
        return;
    if (!m_StopEmitting) {
        float left = seconds;
        // A long step may cross several cycles: each gets its own share of emission.
        while (left > 0 && !m_StopEmitting) {
            // The step stops at the end of the cycle. With a duration of 1, a time of 0.8 and 0.5
            // seconds to run, it takes 0.2, wraps round, then takes 0.3 in the new cycle. If the
            // time is already past the duration, the step is zero and the cycle ends below.
            float step = std::min(left, std::max(m_Duration - m_Time, 0.0f));
            EmitOver(m_Time, m_Time + step);
            m_Time += step;
            left -= step;
            // The margin absorbs rounding in the summed time, which could otherwise leave a sliver
            // of a step before the end.
            if (m_Time >= m_Duration - CYCLE_EPSILON) {
                // A duration of zero must not loop: its steps take nothing from left, and the
                // while would never finish.
                if (m_Looping && m_Duration > 0) {
                    m_Time = 0;
                    EmitOver(0, 0);
                } else {
                    m_Time = m_Duration;
                    m_StopEmitting = true;
                }
            }
        }
    }
    // A looping system with no particles at the moment keeps playing, because it has not stopped
    // emitting.
    if (m_StopEmitting && m_Particles.empty())
        m_Playing = false;
}

// Every particle as a copy of the shape, in one mesh, so that the system stays one draw.
void ParticleSystem::RebuildShapes() {
    // Kept between calls so that their storage is reused; clearing leaves the capacity in place.
    static std::vector<Vector3> vertices;
    static std::vector<Color32> colors;
    static std::vector<uint32_t> indices;
    vertices.clear();
    colors.clear();
    indices.clear();
    // Asking for the plain lists ends the shape's compact form if it has one.
    const std::vector<Vector3>& shape = m_ParticleMesh->Vertices();
    const std::vector<Color32>& shapeColors = m_ParticleMesh->Colors();
    const MeshIndices& shapeIndices = m_ParticleMesh->Indices();
    for (const Particle& p : m_Particles) {
        // Runs from 0 at birth to 1 at death. A particle handed in with no start lifetime counts
        // as fully aged, which avoids dividing by zero.
        float age = p.StartLifetime > 0 ? 1 - p.RemainingLifetime / p.StartLifetime : 1;
        float size = p.StartSize * (m_SizeOverLifetimeEnabled ? m_SizeOverLifetime.Evaluate(age) : 1);
        Color tint = p.StartColor.ToColor();
        if (m_ColorOverLifetimeEnabled)
            tint *= m_ColorOverLifetime.Evaluate(age);
        float angle = p.Rotation * DEGREES_TO_RADIANS;
        // Size is folded into the sine and cosine, so one multiplication both turns and scales; z
        // is outside the rotation and is scaled separately.
        float c = std::cos(angle) * size, s = std::sin(angle) * size;
        auto first = static_cast<uint32_t>(vertices.size());
        for (size_t k = 0; k < shape.size(); ++k) {
            const Vector3& v = shape[k];
            vertices.push_back(p.Position + Vector3(v.x * c - v.y * s, v.x * s + v.y * c, v.z * size));
            Color own = k < shapeColors.size() ? shapeColors[k].ToColor() : Color(1.0f);
            colors.push_back(Color32::From(own * tint));
        }
        // Each copy's indices shift by the vertices before it: with a shape of 4 vertices, the
        // third particle's index 1 becomes 9.
        for (uint32_t index : shapeIndices)
            indices.push_back(first + index);
    }
    m_Mesh->AssignVertices(vertices);
    m_Mesh->AssignColors(colors);
    m_Mesh->AssignUvs({});
    m_Mesh->AssignIndices(indices);
}

// However many changes came since the last call, they cost one rebuild, and none if nobody asks
// for the mesh.
const Mesh* ParticleSystem::DrawnMesh() const {
    if (m_MeshDirty)
        const_cast<ParticleSystem*>(this)->Rebuild();
    return m_Mesh.get();
}

// The default dot goes when a shape arrives and returns when the shape is taken away and no
// material is set. A material chosen by the caller stays either way.
void ParticleSystem::SetParticleMesh(std::shared_ptr<Mesh> mesh) {
    m_ParticleMesh = std::move(mesh);
    if (m_ParticleMesh && SharedMaterial() == DefaultParticleMaterial())
        SetSharedMaterials({});
    else if (!m_ParticleMesh && SharedMaterials().empty())
        SetSharedMaterial(DefaultParticleMaterial());
    m_MeshDirty = true;
}

void ParticleSystem::Rebuild() {
    m_MeshDirty = false;
    if (m_ParticleMesh) {
        RebuildShapes();
        return;
    }
    // Shared by every system: drawing runs on one thread, and one warm builder serves them all.
    static QuadMeshBuilder quads;
    quads.Clear();
    // Corners and texture coordinates run in the same order, so entry k of one belongs to entry k
    // of the other.
    constexpr Vector2 CORNERS[] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    constexpr std::array<Vector2, 4> UVS = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
    for (const Particle& p : m_Particles) {
        float age = p.StartLifetime > 0 ? 1 - p.RemainingLifetime / p.StartLifetime : 1;
        float size = p.StartSize * (m_SizeOverLifetimeEnabled ? m_SizeOverLifetime.Evaluate(age) : 1);
        Color color = p.StartColor.ToColor();
        if (m_ColorOverLifetimeEnabled)
            color *= m_ColorOverLifetime.Evaluate(age);
        float angle = p.Rotation * DEGREES_TO_RADIANS;
        float c = std::cos(angle) * size, s = std::sin(angle) * size;
        std::array<Vector3, 4> corners;
        // Each corner turns about the particle's centre in the xy plane of the simulation space.
        // At size 2 and 90 degrees, c is about 0 and s is 2, so the corner (0.5, -0.5) lands at
        // about (1, 1) from the centre.
        for (size_t k = 0; k < corners.size(); ++k)
            corners[k] =
                p.Position + Vector3(CORNERS[k].x * c - CORNERS[k].y * s, CORNERS[k].x * s + CORNERS[k].y * c, 0);
        quads.Add(corners, UVS, Color32::From(color));
    }
    quads.WriteTo(*m_Mesh);
}

}  // namespace Engine
