// A creature's bites throw food-coloured drops that fly, fall, linger and shrink back into their pool, each at
// the depth of the layer it was thrown under.
#include <cmath>
#include <memory>
#include <vector>

#include "pieces_fixture.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/pieces/eating/eating_mouth.h"
#include "playset/pieces/eating/food_splats.h"
#include "playset/rigs/effects/material_colorer.h"
#include "playset/rigs/effects/rain/raindrop.h"

using namespace KavoPlayset;
using namespace KavoPlayset::Eating;
using Effects::Rain::Raindrop;
using Effects::Rain::RaindropPool;
using KavoPlayset::Pieces::EatingMouth;
using KavoUtils::Depth::Layer;
using PieceTesting::Frame;
using PieceTesting::MakePiece;

namespace {

constexpr float EPSILON = 1e-5f;
const Engine::Color RED(1.0f, 0.0f, 0.0f, 1.0f);
const Engine::Color BLUE(0.0f, 0.0f, 1.0f, 1.0f);
const Engine::Color WHITE(1.0f);

/// A creature at (2, 3) whose mouth throws its splats under a layer of a scene it is not part of, with a pool of
/// coloured drops beside its splat driver.
struct Table {
    Engine::Node& Scene = Engine::Node::Create("Scene");
    Layer& SceneLayer = Scene.AddComponent<Layer>();
    Engine::Node& Backdrop = Engine::Node::Create("Backdrop", &Scene);
    Layer& SplatLayer = Backdrop.AddComponent<Layer>();
    Pieces::Piece& Creature = MakePiece("Creature", "Creature", nullptr, false, {2.0f, 3.0f});
    FoodSplatDriver& Driver = Creature.GetNode().AddComponent<FoodSplatDriver>();
    Engine::Node& PoolNode = Engine::Node::Create("Drops", &Creature.GetNode());
    EatingMouth* Mouth = nullptr;

    Table() {
        SceneLayer.Add(SplatLayer);
        PoolNode.AddComponent<RaindropPool>();
        Engine::Node& drop = Engine::Node::Create("Drop", &PoolNode);
        drop.AddComponent<Core::Moveable>();
        drop.AddComponent<Core::Stretchable>().SetUnstretchedSize(1.0f);
        drop.AddComponent<Core::StretchSpring>();
        auto& renderer = drop.AddComponent<Engine::MeshRenderer>();
        renderer.SetSharedMaterial(std::make_shared<Engine::Material>(Engine::Shader::Default()));
        auto& colorer = drop.AddComponent<Effects::Color::MaterialColorer>();
        colorer.SetRenderer(&renderer);
        colorer.SetPropertyName("_Color");
        drop.AddComponent<Raindrop>().SetScaleTransform(&Engine::Node::Create("Scale", &drop));
        Creature.GetNode().AddComponent<SplattingEatObserver>();
        Mouth = &Engine::Node::Create("Mouth", &Creature.GetNode()).AddComponent<EatingMouth>();
        Mouth->SetSplatLayer(&SplatLayer);
        Frame();  // the pool hides itself at its start
    }
    Pieces::Piece& Food(std::vector<Engine::Color> colors, Engine::Vector2 at = {0.0f, 0.0f}) {
        Pieces::Piece& food = MakePiece("Food", "Food", nullptr, false, at);
        food.SetEdibleColors(std::move(colors));
        return food;
    }
    std::vector<Raindrop*> Drops() const {
        std::vector<Raindrop*> drops;
        auto found = Driver.SplatsByLayer().find(Engine::Ref<Layer>(&SplatLayer));
        if (found != Driver.SplatsByLayer().end())
            for (const auto& drop : found->second.Drops)
                drops.push_back(drop.Get());
        return drops;
    }
};

Engine::Vector2 VelocityOf(const Raindrop& drop) {
    return drop.GetMoveable()->Velocity();
}

Engine::Color ColorOf(const Raindrop& drop) {
    return drop.Colorer()->GetColor();
}

}  // namespace

TEST(FoodSplats, ABiteThrowsOneDropForEverySlotRoundTheCircleInTheFoodsColoursAtTheLayersDepth) {
    Table table;
    table.Driver.SetBurst(4, 0.0f, 0.2f, 0.0f, 0.0f);
    table.Driver.SetFall(0.0f, 10, 0.5f);
    table.Mouth->Eat(table.Food({RED, BLUE}));

    std::vector<Raindrop*> drops = table.Drops();
    ASSERT_EQ(drops.size(), 4u);
    const Engine::Vector2 directions[] = {{1.0f, 0.0f}, {0.0f, 1.0f}, {-1.0f, 0.0f}, {0.0f, -1.0f}};
    const Engine::Color colors[] = {RED, BLUE, RED, BLUE};
    float layerZ = table.Backdrop.Position().z;
    for (size_t i = 0; i < drops.size(); ++i) {
        SCOPED_TRACE(i);
        Engine::Vector2 velocity = VelocityOf(*drops[i]);
        EXPECT_NEAR(velocity.x, directions[i].x * 0.2f, EPSILON);
        EXPECT_NEAR(velocity.y, directions[i].y * 0.2f, EPSILON);
        EXPECT_EQ(ColorOf(*drops[i]), colors[i]);
        // Thrown from the mouth and already one frame on its way.
        Engine::Vector3 at = drops[i]->GetNode().Position();
        EXPECT_NEAR(at.x, 2.0f + velocity.x, EPSILON);
        EXPECT_NEAR(at.y, 3.0f + velocity.y, EPSILON);
        EXPECT_NEAR(at.z, layerZ, EPSILON);
        EXPECT_NE(drops[i]->GetNode().Parent(), &table.PoolNode);  // out of the hidden pool
    }

    // Food without colours splats white; part of the push from the food carries on past the mouth.
    Table plain;
    plain.Driver.SetBurst(1, 0.5f, 0.2f, 0.0f, 0.0f);
    plain.Mouth->Eat(plain.Food({}, {2.0f, 1.0f}));
    ASSERT_EQ(plain.Drops().size(), 1u);
    EXPECT_EQ(ColorOf(*plain.Drops()[0]), WHITE);
    EXPECT_NEAR(VelocityOf(*plain.Drops()[0]).x, 0.2f, EPSILON);
    EXPECT_NEAR(VelocityOf(*plain.Drops()[0]).y, 1.0f, EPSILON);
}

TEST(FoodSplats, DropsFallKeepTheirSizeForTheHoldThenHalveAwayAndGoBackToThePool) {
    Table table;
    table.Driver.SetBurst(1, 0.0f, 0.0f, 0.0f, 0.0f);
    table.Driver.SetFall(0.01f, 10, 0.5f);
    table.Mouth->Eat(table.Food({RED}));
    Raindrop* drop = table.Drops().at(0);

    // The bite itself was the drop's first frame; nine more keep its size while gravity pulls it down.
    for (int i = 0; i < 9; ++i)
        Frame();
    EXPECT_EQ(drop->Scale(), 1.0f);
    EXPECT_NEAR(VelocityOf(*drop).y, -0.1f, EPSILON);
    Frame();
    EXPECT_EQ(drop->Scale(), 0.5f);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(table.Drops().size(), 1u);  // 1/64 is not yet gone
    Frame();
    EXPECT_TRUE(table.Driver.SplatsByLayer().empty());
    EXPECT_EQ(drop->GetNode().Parent(), &table.PoolNode);

    // The next bite is served from the pool without a new drop being made, fresh and in the new food's colour.
    ASSERT_EQ(table.PoolNode.ChildCount(), 2u);
    table.Mouth->Eat(table.Food({BLUE}));
    ASSERT_EQ(table.Drops().size(), 1u);
    EXPECT_EQ(table.PoolNode.ChildCount(), 1u);
    Raindrop* fresh = table.Drops()[0];
    EXPECT_EQ(fresh->FrameCount(), 1);
    EXPECT_EQ(fresh->Scale(), 1.0f);
    EXPECT_EQ(ColorOf(*fresh), BLUE);
}

TEST(FoodSplats, DropsFollowTheirLayersDepthOnlyWhileTheyLive) {
    Table table;
    table.Driver.SetBurst(2, 0.0f, 0.1f, 0.0f, 0.0f);
    table.Driver.SetFall(0.0f, 0, 1.0f);
    table.Mouth->Eat(table.Food({RED}));
    ASSERT_EQ(table.Drops().size(), 2u);
    Raindrop* drop = table.Drops()[0];
    float before = table.Backdrop.Position().z;

    // A layer put in front of the backdrop pushes it back in depth; its drops go with it, x and y unchanged.
    Layer& front = Engine::Node::Create("Front").AddComponent<Layer>();
    Engine::Vector3 at = drop->GetNode().Position();
    table.SceneLayer.Insert(0, front);
    float after = table.Backdrop.Position().z;
    ASSERT_NE(after, before);
    for (Raindrop* each : table.Drops())
        EXPECT_NEAR(each->GetNode().Position().z, after, EPSILON);
    EXPECT_NEAR(drop->GetNode().Position().x, at.x, EPSILON);
    EXPECT_NEAR(drop->GetNode().Position().y, at.y, EPSILON);

    // A decay of 1 takes both drops at the next frame; the layer is no longer watched.
    Frame();
    EXPECT_TRUE(table.Driver.SplatsByLayer().empty());
    float pooled = drop->GetNode().Position().z;
    table.SceneLayer.Remove(front);
    EXPECT_NE(table.Backdrop.Position().z, after);
    EXPECT_EQ(drop->GetNode().Position().z, pooled);
}

TEST(FoodSplats, NothingIsThrownWithoutSplatLayerOrASpareDrop) {
    Table table;
    table.Driver.SetBurst(3, 0.0f, 0.1f, 0.0f, 0.0f);
    table.Mouth->SetSplatLayer(nullptr);
    table.Mouth->Eat(table.Food({RED}));
    EXPECT_TRUE(table.Driver.SplatsByLayer().empty());

    table.Mouth->SetSplatLayer(&table.SplatLayer);
    table.PoolNode.GetComponent<RaindropPool>()->SetMaximum(1);  // the template and one clone at most
    table.Mouth->Eat(table.Food({RED}));
    EXPECT_EQ(table.Drops().size(), 2u);
}
