#include "platform/render/particle_system.h"
#include "platform/device/random.h"
#include "platform/render/render_fixture.h"

using namespace Testing;

namespace {

ParticleSystem& AddSystem(Vector3 position, bool playOnWake = false) {
    Node& node = Node::Create("particles");
    node.SetPosition(position);
    node.SetActive(false);
    auto& system = node.AddComponent<ParticleSystem>();
    system.SetPlayOnWake(playOnWake);
    node.SetActive(true);
    return system;
}

std::vector<Particle> Live(const ParticleSystem& system) {
    std::vector<Particle> out(static_cast<size_t>(system.ParticleCount()));
    out.resize(static_cast<size_t>(system.GetParticles(out)));
    return out;
}

}  // namespace

TEST(ParticleSystemTest, RateBurstsDurationLoopingAndLimits) {
    Random::SetSeed(7);
    ParticleSystem& system = AddSystem({0, 0, 0});
    system.SetRateOverTime(10);
    system.SetDuration(1);
    system.SetLooping(false);
    system.SetStartLifetime({10, 10});
    system.SetBursts({{0, 5}, {0.5f, 3}});
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    EXPECT_EQ(system.ParticleCount(), 5);  // the burst at 0 goes out at once
    for (int i = 0; i < 10; ++i)
        system.Simulate(0.1f);
    EXPECT_EQ(system.ParticleCount(), 5 + 3 + 10);
    EXPECT_FALSE(system.IsEmitting());  // one cycle, not looping
    EXPECT_TRUE(system.IsPlaying());    // its particles still live
    system.Simulate(0.5f);
    EXPECT_EQ(system.ParticleCount(), 18);

    // Looping repeats bursts each cycle, and max particles caps everything, Emit included.
    system.Clear();
    system.SetLooping(true);
    system.SetRateOverTime(0);
    system.Stop();
    system.Play();
    for (int i = 0; i < 30; ++i)
        system.Simulate(0.1f);
    EXPECT_EQ(system.ParticleCount(), 3 * (5 + 3) + 5);  // cycles at 0, 1, 2 and the burst at 3.0
    system.SetMaxParticles(20);
    EXPECT_EQ(system.ParticleCount(), 20);
    system.Emit(100);
    EXPECT_EQ(system.ParticleCount(), 20);

    // Stop ends emission; particles die out at their lifetime, then it no longer plays.
    system.Stop();
    EXPECT_TRUE(system.IsPlaying());
    system.Simulate(10.5f);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsPlaying());
    system.Play();
    system.Pause();
    int count = system.ParticleCount();
    system.Simulate(1);
    EXPECT_EQ(system.ParticleCount(), count);
    system.Stop(true);
    EXPECT_EQ(system.ParticleCount(), 0);
    EXPECT_FALSE(system.IsAlive());
}

TEST(ParticleSystemTest, StartValuesGravityShapesAndLiveEdits) {
    Random::SetSeed(3);
    ParticleSystem& system = AddSystem({0, 0, 0});
    system.SetShape(EmitterShape::Point);
    system.SetStartSpeed({2, 4});
    system.SetStartSize({0.5f, 1.5f});
    system.SetStartRotation({10, 20});
    system.SetStartLifetime({1, 2});
    system.SetStartColor({1, 0, 0, 1}, {0, 0, 1, 1});
    system.Emit(50);
    for (const Particle& p : Live(system)) {
        EXPECT_NEAR(p.Velocity.x, 0, 1e-5f);
        EXPECT_GE(p.Velocity.y, 2);
        EXPECT_LE(p.Velocity.y, 4);
        EXPECT_GE(p.StartSize, 0.5f);
        EXPECT_LE(p.Rotation, 20);
        EXPECT_GE(p.StartLifetime, 1);
        EXPECT_EQ(p.StartColor.g, 0);
        EXPECT_EQ(p.StartColor.r + p.StartColor.b, 255 + (p.StartColor.r + p.StartColor.b > 255 ? 1 : 0));
    }
    // Gravity pulls down at 9.81 units/s^2 times the modifier.
    system.Clear();
    system.SetStartSpeed({0, 0});
    system.SetGravityModifier(2);
    system.Emit(1);
    system.Simulate(0.5f);
    EXPECT_NEAR(Live(system)[0].Velocity.y, -9.81f, 1e-4f);

    // Shapes: a circle within its radius moving outwards, a box edge along x, a cone within its angle.
    struct Case {
        EmitterShape Shape;
        float MaxX, MaxY;  // of start positions
        float MinCos;      // of the angle between velocity and +y; -1 for any direction
    };
    system.SetGravityModifier(0);
    system.SetStartSpeed({1, 1});
    system.SetShapeRadius(2);
    system.SetShapeWidth(6);
    system.SetShapeAngle(30);
    for (const Case& c : {Case{EmitterShape::Circle, 2, 2, -1}, Case{EmitterShape::BoxEdge, 3, 0, 0.999f},
                          Case{EmitterShape::Cone, 2, 0, std::cos(0.5236f) - 1e-4f}}) {
        system.Clear();
        system.SetShape(c.Shape);
        system.Emit(100);
        for (const Particle& p : Live(system)) {
            EXPECT_LE(std::abs(p.Position.x), c.MaxX + 1e-4f);
            EXPECT_LE(std::abs(p.Position.y), c.MaxY + 1e-4f);
            EXPECT_GE(p.Velocity.y, c.MinCos - 1e-4f) << static_cast<int>(c.Shape);
            if (c.Shape == EmitterShape::Circle && glm::length(Vector2(p.Position)) > 0.1f) {
                EXPECT_GT(glm::dot(Vector2(p.Position), Vector2(p.Velocity)), 0);
            }
        }
    }
    // Moving live particles: what is written reads back; dead ones and those past the limit are dropped.
    std::vector<Particle> moved = Live(system);
    for (Particle& p : moved)
        p.Position.x += 100;
    moved[0].RemainingLifetime = 0;
    system.SetParticles(moved);
    EXPECT_EQ(system.ParticleCount(), 99);
    EXPECT_GE(Live(system)[0].Position.x, 97);
    system.SetMaxParticles(10);
    system.SetParticles(moved, 50);
    EXPECT_EQ(system.ParticleCount(), 10);
}

TEST(ParticleSystemTest, SimulationSpacesDecideWhatFollowsTheNode) {
    Random::SetSeed(1);
    Node& space = Node::Create("space");
    space.SetPosition({50, 0, 0});
    struct Case {
        ParticleSpace Space;
        float ExpectedX;  // world x of a particle born at the node, after the node moves by 10 and the space by 5
    };
    for (const Case& c :
         {Case{ParticleSpace::Local, 20}, Case{ParticleSpace::World, 10}, Case{ParticleSpace::Custom, 15}}) {
        ParticleSystem& system = AddSystem({10, 0, 0});
        system.SetShape(EmitterShape::Point);
        system.SetStartSpeed({0, 0});
        system.SetSimulationSpace(c.Space);
        system.SetCustomSimulationSpace(&space);
        system.Emit(1);
        system.GetNode().SetPosition({20, 0, 0});
        space.SetPosition({55, 0, 0});
        Vector4 world = system.DrawnMatrix() * Vector4(Live(system)[0].Position, 1);
        EXPECT_NEAR(world.x, c.ExpectedX, 1e-4f) << static_cast<int>(c.Space);
        space.SetPosition({50, 0, 0});
    }
}

TEST_F(RenderTest, ParticleBurstDrawsRoundFadingDots) {
    Random::SetSeed(11);
    ParticleSystem& system = AddSystem({32, 32, 0});
    system.SetShape(EmitterShape::Circle);
    system.SetShapeRadius(4);
    system.SetStartSpeed({20, 40});
    system.SetStartSize({3, 6});
    system.SetStartLifetime({1, 1});
    system.SetRateOverTime(0);
    system.SetBursts({{0, 40}});
    system.SetLooping(false);
    system.SetStartColor({1, 0.8f, 0.2f, 1}, {1, 0.3f, 0.6f, 1});
    Gradient fade;
    fade.SetKeys({{Color(1.0f), 0}, {Color(1.0f), 1}}, {{1, 0}, {0, 1}});
    system.SetColorOverLifetime(fade);
    system.SetSizeOverLifetime(AnimationCurve::Linear(0, 1, 1, 0.5f));
    system.Play();
    system.Simulate(0.3f);
    Frame();
    SavePng("/tmp/pudlet_particles.png");
    Texture2D image;
    Target->ReadPixels(image);
    int lit = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            lit += image.GetPixel(x, y).r > 60;
    EXPECT_GT(lit, 100);
    EXPECT_EQ(Pixel(1, 1), BLACK);  // the ring has not reached the corners
    // Near the end of their lives the dots have faded to almost nothing.
    system.Simulate(0.6f);
    Frame();
    Target->ReadPixels(image);
    int bright = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x)
            bright += image.GetPixel(x, y).r > 60;
    EXPECT_EQ(bright, 0);
    EXPECT_GT(system.ParticleCount(), 0);
}
