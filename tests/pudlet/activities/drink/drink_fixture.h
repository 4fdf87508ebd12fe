/*
 * Builds a drink scene from JSON text and hands the test typed pointers into it. LoadDrinkScene
 * splices a bottle's JSON in among the root's children, LoadAsDrinkScene parses the whole and
 * loads it under the shipped scene's path, and the components are then looked up by node path to
 * fill a DrinkScene. The lookups and the references inside the JSON rely on the same node names,
 * so renaming a node means changing both. A test may pass its own bottle text, but the node must
 * still be called Bottle and sit directly under the root.
 */
#pragma once

// A small drink scene without a baby: the scene controller with its behaviour driver, sound controller and
// depth groups, one arm with no animation, and one milk bottle.

#include <string>

#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/drink/bottle.h"
#include "pudlet/activities/drink/drink_scene_controller.h"
#include "pudlet/activities/drink/puppet_master.h"
#include "pudlet/activities/drink/tentacle.h"

namespace DrinkTesting {

// The JSON below spells this value out again, as layer 9 on MilkArea and as the mask 512 = 1 << 9
// in MilkMask, so the three have to change together.
constexpr int MILK_LAYER = 9;

/// A bottle 0.6 wide and 1.2 tall whose root is at its middle; its teat sits on top.
inline std::string BottleJson(const std::string& name, const std::string& position) {
    // The name goes into the node and into each reference, and the references start at "Drink/",
    // so the bottle works only as a direct child of a root with that name. The grab area is 0.1
    // larger than the body on each side, and the teat at 0.75 lies above the body's top edge at
    // 0.6. MilkArea has the body's size but is a trigger on its own layer. A bottle test finds the
    // exact text of the MilkMask field and inserts more fields after it, so its spacing matters.
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(,
        "components": [
            {"type": "Engine.Rigidbody2D", "fields": {"BodyType": "Kinematic"}},
            {"type": "Pudlet.Drink.Bottle", "fields": {
                "MilkMask": 512,
                "Nipple": {"ref": "Drink/)" +
           name + R"(/Body/Nipple"},
                "BottleTransform": {"ref": "Drink/)" +
           name + R"(/Body"},
                "MilkCollider": {"ref": "Drink/)" +
           name + R"(/Body/MilkArea", "type": "Engine.BoxCollider2D"},
                "TouchCollider": {"ref": "Drink/)" +
           name + R"(/Grab", "type": "Engine.BoxCollider2D"},
                "PhysicsCollider": {"ref": "Drink/)" +
           name + R"(/Body", "type": "Engine.BoxCollider2D"},
                "StencilRenderer": {"ref": "Drink/)" +
           name + R"(/Body/Stencil", "type": "Engine.MeshRenderer"}}}],
        "children": [
            {"name": "Grab", "components": [{"type": "Engine.BoxCollider2D", "fields": {"IsTrigger": true, "Size": [0.8, 1.4]}}]},
            {"name": "Body", "components": [{"type": "Engine.BoxCollider2D", "fields": {"Size": [0.6, 1.2]}}],
             "children": [
                {"name": "Nipple", "position": [0, 0.75, 0]},
                {"name": "MilkArea", "layer": 9, "components": [
                    {"type": "Engine.BoxCollider2D", "fields": {"IsTrigger": true, "Size": [0.6, 1.2]}}]},
                {"name": "Stencil", "components": [{"type": "Engine.MeshRenderer"}]},
                {"name": "Milk", "components": [{"type": "Engine.MeshRenderer"},
                    {"type": "Pudlet.Drink.Milk", "fields": {"BodySize": [0.6, 1.2]}}]},
                {"name": "Squirt", "components": [{"type": "Engine.ParticleSystem", "fields": {"PlayOnWake": false}},
                    {"type": "Pudlet.Drink.MilkParticles"}]}]}]})";
}

// Borrowed pointers: the loaded scene owns the nodes and components. After the bottle has died and
// a frame has passed, its node is gone and the bottle pointer must not be used.
struct DrinkScene {
    Engine::Node* root = nullptr;
    Pudlet::Drink::DrinkSceneController* scene = nullptr;
    Pudlet::Drink::PuppetMaster* driver = nullptr;
    Pudlet::Drink::Tentacle* arm = nullptr;
    Pudlet::Drink::Bottle* bottle = nullptr;
};

/// Loads the scene in the place of the shipped drink scene, so that the scene navigator takes its controller
/// for the current one.
inline Engine::Node& LoadAsDrinkScene(const std::string& json) {
    std::string error;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and do
    // not compile in a function that returns one.
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    // The path gives the scene its identity, while its content comes from the parsed data.
    Engine::Scene& scene = Engine::World::Get().LoadScene("Assets/activities/drink/Drink.scene", *data);
    // The first root is the one returned, so the JSON needs at least one node at its top level.
    return *scene.Roots().front();
}

/// The arm's tip rests at (2, 1); the bottle lies at (-1, -1).
inline DrinkScene LoadDrinkScene(const std::string& bottle = BottleJson("Bottle", "[-1, -1, 0]")) {
    // Scene controllers register through the packed scene map.
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    // Two empty material sets are enough to tell lending from sharing: the bottle takes one, a
    // test can reserve the other, and the next request finds none left. Driver has no position of
    // its own, so its 0.5 circle lies round the origin, where a test lets go of the bottle at 0.1
    // to have it given. The arm's curve runs from its Tip at (2, 1) over A and B to End at (3.5,
    // 2).
    Engine::Node& root = LoadAsDrinkScene(R"({"nodes": [{"name": "Drink",
        "components": [{"type": "Pudlet.Drink.DrinkSceneController", "fields": {
            "MilkMaterialSets": [{}, {}],
            "DepthGroupDropped": {"ref": "Drink/Dropped", "type": "KavoUtils.DepthGroup"},
            "DepthGroupDragging": {"ref": "Drink/Dragging", "type": "KavoUtils.DepthGroup"}}}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            {"name": "Sounds", "components": [{"type": "Pudlet.Drink.DrinkSoundController"}, {"type": "KavoAudio.AudioSet"}]},
            {"name": "Dropped", "components": [{"type": "KavoUtils.DepthGroup"}]},
            {"name": "Dragging", "components": [{"type": "KavoUtils.DepthGroup"}]},
            {"name": "Driver", "components": [{"type": "Pudlet.Drink.PuppetMaster"},
                {"type": "Engine.CircleCollider2D", "fields": {"IsTrigger": true, "Radius": 0.5}}]},
            {"name": "Quombo", "children": [{"name": "Arm", "components": [{"type": "Engine.Animator"}, {"type": "Pudlet.Drink.Tentacle", "fields": {
                "StartPoint": {"ref": "Drink/Quombo/Arm/Tip"}, "ControlPointA": {"ref": "Drink/Quombo/Arm/A"},
                "ControlPointB": {"ref": "Drink/Quombo/Arm/B"}, "EndPoint": {"ref": "Drink/Quombo/Arm/End"},
                "NumberOfJoints": 8, "AttachAngle": 10}}],
              "children": [{"name": "Tip", "position": [2, 1, 0]}, {"name": "A", "position": [2.5, 1.5, 0]},
                           {"name": "B", "position": [3, 1.5, 0]}, {"name": "End", "position": [3.5, 2, 0]}]}]},
            )" + bottle + R"(]}]})");
    DrinkScene drink;
    drink.root = &root;
    drink.scene = root.GetComponent<Pudlet::Drink::DrinkSceneController>();
    // Find takes paths below the root, so they leave out the "Drink/" with which the references in
    // the JSON begin.
    drink.driver = root.Find("Driver")->GetComponent<Pudlet::Drink::PuppetMaster>();
    drink.arm = root.Find("Quombo/Arm")->GetComponent<Pudlet::Drink::Tentacle>();
    drink.bottle = root.Find("Bottle")->GetComponent<Pudlet::Drink::Bottle>();
    return drink;
}

}  // namespace DrinkTesting
