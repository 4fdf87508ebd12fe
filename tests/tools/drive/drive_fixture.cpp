/*
 * Gives the driver tests a scene built from JSON text held in memory: a camera and one box whose
 * component draws itself, drifts by random steps and records touches. The source object answers
 * the world's request for the scene by its path, and the box's component is found through its
 * registered type name and its described fields. What it records goes into one file-wide note that
 * the tests read between scripts.
 */
#include "tools/drive/drive_fixture.h"

#include "platform/core/data.h"
#include "platform/device/random.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"

namespace DriveTesting {
namespace {

constexpr float JIGGLE = 0.01f;  // world units a frame at most

// Lasts as long as the process and only counts up: nothing here sets it back.
ToyNotes s_Notes;

/// A coloured square drawn by a mesh of its own, that jiggles and notes touches beginning on its collider.
class Toy final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Toy>& schema) {
        schema.Field("Size", &Toy::Size);
        schema.Field("Tint", &Toy::Tint);
    }

    float Size = 1;  // world units
    Engine::Color Tint{1.0f};

private:
    void OnWake() override {
        auto mesh = std::make_shared<Engine::Mesh>();
        // The corners lie half a size each way from the node, so Size 1 spans -0.5 to 0.5.
        float h = Size / 2;
        Engine::Color32 colour = Engine::Color32::From(Tint);
        mesh->SetVertices({{-h, -h, 0}, {h, -h, 0}, {h, h, 0}, {-h, h, 0}});
        mesh->SetColors({colour, colour, colour, colour});
        mesh->SetIndices({0, 1, 2, 0, 2, 3});
        auto& renderer = GetNode().AddComponent<Engine::MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.SetSharedMaterial(
            std::make_shared<Engine::Material>(Engine::Shader::Find("Kavo Kavo/Core/Vertex Color Opaque")));
    }
    void OnUpdate() override {
        // The steps add up, so the box wanders from where the scene put it; at 64 pixels a unit
        // one step is at most 0.64 pixels on each axis.
        GetNode().Translate({Engine::Random::Range(-JIGGLE, JIGGLE), Engine::Random::Range(-JIGGLE, JIGGLE), 0});
        for (const Engine::TouchState& touch : Engine::Input::Touches()) {
            // A touch counts wherever it begins: its position is recorded, not compared with the
            // collider.
            if (touch.Phase == Engine::TouchPhase::Began) {
                ++s_Notes.Began;
                s_Notes.LastBegan = touch.Position;
            }
        }
    }
};

// The box lists no renderer, because the toy adds one when it wakes.
constexpr const char* FIXTURE = R"({"nodes": [
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
    {"type": "Engine.Camera", "fields": {"OrthographicSize": 5, "BackgroundColor": "#D6ECF0"}}]},
  {"name": "Box", "position": [2, 1, 0], "components": [
    {"type": "DriveTesting.Toy", "fields": {"Size": 1, "Tint": "#F2705B"}},
    {"type": "Engine.BoxCollider2D"}]}
]})";

class FixtureSource final : public Engine::SceneSource {
public:
    bool FindScene(std::string_view path, std::string& assetPath, std::shared_ptr<const Engine::Data>& data) override {
        // For other paths both outputs stay untouched.
        if (path != "Fixture")
            return false;
        std::string error;
        std::optional<Engine::Data> parsed = Engine::Data::ParseJson(FIXTURE, &error);
        EXPECT_TRUE(parsed) << error;
        assetPath = "Assets/Tests/Fixture.scene";
        data = std::make_shared<const Engine::Data>(std::move(*parsed));
        return true;
    }
};

}  // namespace

void ServeFixtureScene() {
    Engine::World::Get().AddSceneSource(std::make_shared<FixtureSource>());
}

const ToyNotes& Notes() {
    return s_Notes;
}

}  // namespace DriveTesting

// The name must equal the "type" that the scene's JSON gives.
ENGINE_REGISTER(DriveTesting::Toy, "DriveTesting.Toy");
