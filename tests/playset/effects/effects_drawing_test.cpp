// Rain and parallax particles as they are drawn: a few frames of each rendered to a small target.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/depth/layer.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_fixture.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/rigs/effects/rain/rain_layer.h"
#include "playset/rigs/effects/rain/raindrop.h"
#include "playset/rigs/parallax/parallax_transform.h"

using namespace Engine;
using namespace KavoPlayset;

class EffectsDrawing : public Testing::RenderTest {
protected:
    /// How many pixels of the target are lit, within the rows [fromY, toY).
    static int LitPixels(Texture2D& image, int fromY, int toY) {
        // Either channel is enough because the two tests use different colours: the rain's 47,
        // 169, 184 passes on blue alone, while the orange sparkle has a blue of about 54 and
        // passes on red. Green is not looked at.
        int lit = 0;
        for (int y = fromY; y < toY; ++y)
            for (int x = 0; x < SIZE; ++x)
                lit += image.GetPixel(x, y).b > 60 || image.GetPixel(x, y).r > 60;
        return lit;
    }
};

TEST_F(EffectsDrawing, RainFallsInStreaksAndSplashesOnTheGroundLine) {
    // The fixed seed and time step keep the random sizes and the motion the same from run to run,
    // so the counts below can be held to thresholds.
    Random::SetSeed(5);
    Time::SetFixedDeltaTime(0.02f);
    Node& scene = Node::Create("Scene");
    Node& poolNode = Node::Create("Pool", &scene);
    auto& pool = poolNode.AddComponent<Effects::Rain::RaindropPool>();
    Node& drop = Node::Create("Drop", &poolNode);
    drop.AddComponent<Core::Moveable>();
    // The quad sits on a child of its own, which Raindrop is given as its scale transform, apart
    // from the node that carries the Moveable.
    Node& scale = Node::Create("Scale", &drop);
    auto& look = scale.AddComponent<MeshRenderer>();
    look.SetMesh(Quad(1.5f, 4.0f, {47, 169, 184, 255}));
    look.SetSharedMaterial(Opaque());
    auto& raindrop = drop.AddComponent<Effects::Rain::Raindrop>();
    raindrop.SetScaleTransform(&scale);
    raindrop.SetSizeDeviation(0.3f);
    Node& ground = Node::Create("Ground", &scene);
    ground.SetPosition({0.0f, 12.0f, 0.0f});
    auto& layer = ground.AddComponent<Effects::Rain::RainLayer>();
    layer.SetGravity(0.05f);
    layer.SetSplash(0.4f, 4, 60, 0.5f, 0.15f);
    Node& cloud = Node::Create("Cloud", &scene);
    // The cloud stays inactive until its timing, source and destination are set, so the emitter
    // never becomes active half configured.
    cloud.SetActive(false);
    auto& emitter = cloud.AddComponent<Effects::Rain::RaindropEmitter>();
    emitter.SetTiming(0.1f, 0.0f);
    emitter.SetSource(&pool);
    emitter.SetDestination(&layer);
    cloud.SetActive(true);
    Frame();
    int impacts = 0;
    layer.OnImpact.Subscribe([&impacts](Vector2) { ++impacts; });
    for (int frame = 0; frame < 90; ++frame) {
        // The cloud moves 7 columns a frame and wraps within 48, so x stays between 8 and 55:
        // frame 6 puts it at 50 and frame 7 at 9. As 7 and 48 share no factor, it visits 48
        // different columns before one repeats.
        cloud.SetPosition({8.0f + static_cast<float>((frame * 7) % 48), 62.0f, 0.0f});
        // Emitter and layer are stepped by hand before Frame, so each picture shows the state
        // after that step.
        emitter.UpdateEmitter();
        layer.UpdateLayer();
        Frame();
    }
    SavePng((::testing::TempDir() + "rain.png").c_str());
    Texture2D image;
    Target->ReadPixels(image);
    EXPECT_GT(impacts, 5);
    // The count starts two rows above the ground line at 12, which leaves out whatever lies on the
    // line itself.
    EXPECT_GT(LitPixels(image, 14, SIZE), 40);  // drops on their way down
    EXPECT_GT(layer.Splashes().size() + layer.Drops().size(), 5u);
}

TEST_F(EffectsDrawing, AParallaxParticleBurstIsDrawnWhereItsHolderStands) {
    Random::SetSeed(11);
    Node& holder = Node::Create("Templates");
    // The template stays under an inactive parent and is only handed to ParallaxParticles, so the
    // picture is checked round the spot and not at the template's own place.
    holder.SetActive(false);
    Node& sparkle = Node::Create("Sparkle", &holder);
    sparkle.AddComponent<KavoUtils::Depth::Layer>();
    auto& system = sparkle.AddComponent<ParticleSystem>();
    system.SetPlayOnWake(false);
    system.SetLooping(false);
    system.SetShape(EmitterShape::Circle);
    system.SetShapeRadius(2.0f);
    system.SetStartSpeed({10.0f, 20.0f});
    system.SetStartSize({3.0f, 5.0f});
    system.SetStartLifetime({1.0f, 1.0f});
    // With no steady rate, the burst of 40 at time 0 is the only source of particles; looping is
    // off, so it does not come again.
    system.SetRateOverTime(0.0f);
    system.SetBursts({{0.0f, 40}});
    system.SetStartColor({0.98f, 0.71f, 0.21f, 1.0f}, {0.94f, 0.56f, 0.69f, 1.0f});

    Node& world = Node::Create("World");
    world.AddComponent<Parallax::ParallaxTransform>();
    auto& worldLayer = world.AddComponent<KavoUtils::Depth::Layer>();
    Node& spot = Node::Create("Spot", &world);
    spot.SetPosition({40.0f, 24.0f, 0.0f});
    spot.SetActive(false);
    auto& spotLayer = spot.AddComponent<KavoUtils::Depth::Layer>();
    auto& particles = spot.AddComponent<Effects::ParallaxParticles>();
    particles.SetParticleSystem(&system);
    spot.SetActive(true);
    worldLayer.Add(spotLayer);
    // Play comes last, once the spot is active and its layer has joined the world's. The template
    // does not play on wake, so this call is what starts the burst.
    particles.Play();
    for (int i = 0; i < 15; ++i)
        Frame();
    SavePng((::testing::TempDir() + "parallax_particles.png").c_str());
    Texture2D image;
    Target->ReadPixels(image);
    int lit = LitPixels(image, 0, SIZE);
    EXPECT_GT(lit, 40);
    // Rows 12 to 35 reach 12 to either side of the spot's height of 24. A count equal to that of
    // the whole picture means no lit pixel lies above or below that band.
    EXPECT_EQ(LitPixels(image, 12, 36), lit);  // a ring round the spot, nothing elsewhere
    EXPECT_EQ(Pixel(2, 62), Testing::BLACK);
}
