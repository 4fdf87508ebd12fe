// Rain: pooled drops handed out at a fixed interval, falling under the layer's gravity, and splashing into a
// spray of shrinking drops at its ground line.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/motion/moveable.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/rigs/effects/material_colorer.h"
#include "playset/rigs/effects/rain/rain_layer.h"
#include "playset/rigs/effects/rain/raindrop.h"

using namespace Engine;
using namespace KavoPlayset;
using namespace KavoPlayset::Effects::Rain;

namespace {

constexpr float EPSILON = 1e-5f;

void Frame() {
    World::Get().Frame(1.0f / 60.0f);
}

/// A pool under a scene root, holding one template drop, and a layer with its ground line at y = 0.
struct Weather {
    Node& Scene = Node::Create("Scene");
    Node& PoolNode = Node::Create("Pool", &Scene);
    RaindropPool& Pool = PoolNode.AddComponent<RaindropPool>();
    Node& LayerNode = Node::Create("Layer", &Scene);
    RainLayer& Layer = LayerNode.AddComponent<RainLayer>();

    // A deviation of zero gives a drop the scale 1 exactly, which the shrinking test relies on for
    // its sizes; a deviation of 0.5 gives scales from 0.5 to 1.
    explicit Weather(float sizeDeviation = 0.0f) {
        Node& drop = Node::Create("Drop", &PoolNode);
        drop.AddComponent<Core::Moveable>();
        drop.AddComponent<Core::Stretchable>().SetUnstretchedSize(1.0f);
        drop.AddComponent<Core::StretchSpring>();
        auto& renderer = drop.AddComponent<MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Default()));
        auto& colorer = drop.AddComponent<Effects::Color::MaterialColorer>();
        colorer.SetRenderer(&renderer);
        colorer.SetPropertyName("_Color");
        Node& scale = Node::Create("Scale", &drop);
        auto& raindrop = drop.AddComponent<Raindrop>();
        raindrop.SetScaleTransform(&scale);
        raindrop.SetSizeDeviation(sizeDeviation);
        Frame();  // the pool hides itself at its start
    }
    /// A drop handed to the layer at the local place with the local velocity.
    Raindrop& Drop(Vector2 at, Vector2 velocity) {
        // Add moves the drop under the layer's node, so the local position and velocity are set
        // after it, when local means relative to the layer and not to the pool.
        Raindrop* drop = Pool.Depool();
        Layer.Add(drop);
        drop->GetMoveable()->SetLocalPosition(at);
        drop->GetMoveable()->SetLocalVelocity(velocity);
        return *drop;
    }
};

}  // namespace

TEST(RaindropPool, HidesItsDropsAndHandsThemOutFreshlySized) {
    Weather weather(0.5f);
    EXPECT_FALSE(weather.PoolNode.ActiveSelf());
    for (int i = 0; i < 5; ++i) {
        Raindrop* drop = weather.Pool.Depool();
        ASSERT_NE(drop, nullptr);
        EXPECT_TRUE(drop->GetNode().ActiveInHierarchy());
        EXPECT_EQ(drop->Pool(), &weather.Pool);
        EXPECT_EQ(drop->FrameCount(), 0);
        EXPECT_GE(drop->Scale(), 0.5f);
        EXPECT_LE(drop->Scale(), 1.0f);
        // The drop is given a velocity so that the zero after Repool shows a reset and not a value
        // that was never touched.
        drop->GetMoveable()->SetVelocity({1.0f, 1.0f});
        drop->Repool();
        EXPECT_FALSE(drop->GetNode().ActiveInHierarchy());
        EXPECT_EQ(drop->GetMoveable()->Velocity(), Vector2(0.0f, 0.0f));
    }
}

TEST(RaindropEmitter, EmitsOneDropEachTimeItsClockPassesTheInterval) {
    Weather weather;
    Node& node = Node::Create("Cloud", &weather.Scene);
    node.SetPosition({2.0f, 5.0f, 0.0f});
    node.SetActive(false);
    auto& emitter = node.AddComponent<RaindropEmitter>();
    emitter.SetTiming(0.25f, 0.5f);
    emitter.SetSource(&weather.Pool);
    emitter.SetDestination(&weather.Layer);
    emitter.SetColor({0.2f, 0.6f, 0.9f, 1.0f});
    node.SetActive(true);
    Frame();
    // The clock starts at the interval times the second timing value, 0.25 x 0.5 = 0.125, so the
    // first drop comes after half an interval.
    EXPECT_NEAR(emitter.AccumulatedTime(), 0.125f, EPSILON);
    Time::SetFixedDeltaTime(0.02f);
    std::vector<int> emittedAt;
    // Each call adds the fixed step of 0.02. Call 7 brings the clock to 0.125 + 0.14 = 0.265, past
    // 0.25, and the excess of 0.015 is carried over, so 12 more calls reach 0.255 at call 19.
    // Starting again from 0 would take 13 calls. The next gap may be 12 or 13, which leaves room
    // for the carried rest and for rounding.
    for (int call = 1; call <= 40; ++call) {
        size_t before = weather.Layer.Drops().size();
        emitter.UpdateEmitter();
        if (weather.Layer.Drops().size() > before)
            emittedAt.push_back(call);
    }
    ASSERT_GE(emittedAt.size(), 3u);
    EXPECT_EQ(emittedAt[0], 7);
    EXPECT_EQ(emittedAt[1], 19);
    EXPECT_TRUE(emittedAt[2] - emittedAt[1] == 12 || emittedAt[2] - emittedAt[1] == 13);
    Raindrop& drop = *weather.Layer.Drops().front();
    EXPECT_EQ(drop.GetNode().Parent(), &weather.LayerNode);
    EXPECT_EQ(drop.GetMoveable()->Position(), Vector2(2.0f, 5.0f));
    EXPECT_EQ(drop.Colorer()->GetColor(), (Color{0.2f, 0.6f, 0.9f, 1.0f}));

    // Without a layer the clock stands still.
    emitter.SetDestination(nullptr);
    float clock = emitter.AccumulatedTime();
    emitter.UpdateEmitter();
    EXPECT_FLOAT_EQ(emitter.AccumulatedTime(), clock);
}

TEST(RainLayer, ADropBelowTheGroundLineSplashesBackAlongItsPathAndTellsWhere) {
    Weather weather;
    // The ground line is at y = 0 in the layer's own space, so lowering the node puts it at world
    // y -1. The impact is told in world space, while the splash velocities below are read in local
    // space.
    weather.LayerNode.SetPosition({0.0f, -1.0f, 0.0f});
    weather.Layer.SetGravity(0.0f);
    weather.Layer.SetSplash(0.5f, 3, 0, 0.5f, 0.1f);
    Random::SetSeed(3);
    Raindrop& drop = weather.Drop({1.0f, -0.1f}, {0.3f, -0.2f});
    drop.Colorer()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    std::vector<Vector2> impacts;
    weather.Layer.OnImpact.Subscribe([&impacts](Vector2 at) { impacts.push_back(at); });
    weather.Layer.UpdateLayer();

    ASSERT_EQ(impacts.size(), 1u);  // at its first step
    // The drop moves first and is tested after: 1 + 0.3 = 1.3 is the end of the step, not the
    // point where the path meets the line. The y is that of the line, -1, though the step itself
    // ends at -1.3. Velocity is counted per step, with no frame time in it.
    EXPECT_NEAR(impacts[0].x, 1.3f, EPSILON);
    EXPECT_NEAR(impacts[0].y, -1.0f, EPSILON);
    EXPECT_TRUE(weather.Layer.Drops().empty());
    ASSERT_EQ(weather.Layer.Splashes().size(), 3u);
    for (const Ref<Raindrop>& splash : weather.Layer.Splashes()) {
        Vector2 velocity = splash->GetMoveable()->LocalVelocity();
        float factor = -velocity.x / 0.15f;  // straight back, a random share of half the drop's speed
        EXPECT_GE(factor, 0.5f - EPSILON);
        EXPECT_LE(factor, 1.0f + EPSILON);
        // The same factor on both axes keeps the splash on the reversed path: (0.3, -0.2) halved
        // and turned round is (-0.15, 0.1).
        EXPECT_NEAR(velocity.y, 0.1f * factor, EPSILON);
        EXPECT_EQ(splash->Colorer()->GetColor(), (Color{1.0f, 0.0f, 0.0f, 1.0f}));
        // Its first step came at once, and the splash pass that followed in the same layer step took another.
        EXPECT_NEAR(splash->GetMoveable()->LocalPosition().x, 1.3f + 2.0f * velocity.x, EPSILON);
        EXPECT_EQ(splash->FrameCount(), 2);
        Vector3 down = splash->GetNode().TransformDirection({0.0f, -1.0f, 0.0f});
        // The cross product of parallel vectors is zero, so this checks that the splash's down
        // axis lies along its velocity, whichever of the two ways it points.
        EXPECT_NEAR(down.x * velocity.y - down.y * velocity.x, 0.0f, EPSILON);
    }
}

TEST(RainLayer, ASplashShrinksEachStepAndGoesBackToThePoolBelowAHundredthOfItsSize) {
    Weather weather;
    weather.Layer.SetGravity(0.01f);
    weather.Layer.SetSplash(0.5f, 1, 30, 0.0f, 0.5f);
    weather.Drop({0.0f, 0.1f}, {0.0f, -0.2f});
    weather.Layer.UpdateLayer();  // the impact with the splash's first step, then the splash pass's
    ASSERT_EQ(weather.Layer.Splashes().size(), 1u);
    // Going back to the pool does not destroy the drop, so this reference still serves after the
    // last step.
    Raindrop& splash = *weather.Layer.Splashes().front();
    EXPECT_NEAR(splash.Scale(), 0.25f, EPSILON);
    // Counting starts at 3 because two steps are already taken: 1 to 0.5 to 0.25. The sixth leaves
    // about 0.0156, still above the limit of 0.01; the seventh gives about 0.0078 and the splash
    // goes.
    for (int step = 3; step <= 6; ++step) {
        weather.Layer.UpdateLayer();
        ASSERT_EQ(weather.Layer.Splashes().size(), 1u) << step;
        EXPECT_NEAR(splash.Scale(), std::pow(0.5f, static_cast<float>(step)), EPSILON);
    }
    weather.Layer.UpdateLayer();  // the seventh step: 0.5 to the 7th is below 0.01
    EXPECT_TRUE(weather.Layer.Splashes().empty());
    EXPECT_EQ(splash.GetNode().Parent(), &weather.PoolNode);
}
