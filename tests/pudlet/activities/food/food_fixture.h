/*
 * Builds a working food scene out of JSON text and hands the tests typed pointers into it, with
 * helpers that feed finger input in world units. LoadFoodScene sets up the screen, mounts the
 * resources and loads the scene without running it. StartFoodScene goes on from there: it makes
 * the bowl and blob templates, gives them to the scene controller and then runs the first frame,
 * in that order. References in the text are paths of node names starting at the root, so a renamed
 * node must also be changed in each path, lookup and test that mentions it.
 */
#pragma once

// A small food scene: the controller with three slots, a bare baby with the food's faces, a face overlay with
// its mouth, a splat controller, the sound controller and a towel dispenser. Bowls and blobs are templates made
// from text; the screen shows 4 units of height at 160 pixels a unit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/core/data.h"
#include "platform/device/device.h"
#include "platform/device/random.h"
#include "platform/input/input.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/face_food_overlay.h"
#include "pudlet/activities/food/food_blob.h"
#include "pudlet/activities/food/food_scene_controller.h"
#include "pudlet/activities/food/food_splats_controller.h"
#include "pudlet/activities/food/puppet_master.h"
#include "pudlet/activities/food/towel_dispenser.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace FoodTesting {

using FoundationTesting::Frame;
using FoundationTesting::Frames;

// Half of the 1136 by 640 screen set in LoadFoodScene; the two have to change together or fingers
// land beside what they aim at.
constexpr Engine::Vector2 SCREEN_CENTRE{568, 320};
// The camera's OrthographicSize of 2 is half the height, so 640 pixels cover 4 units, 160 for
// each.
constexpr float PIXELS_PER_UNIT = 160;
// Where the fixture's face and mouth are.
constexpr Engine::Vector2 FACE{0, 0.6f};
// The overlay sits at y 0.6 and its mouth 0.25 below that, which gives 0.35. Moving either node in
// the scene text means changing this too.
constexpr Engine::Vector2 MOUTH{0, 0.35f};

// The camera looks at the world's origin, so that is the centre of the screen, and y grows upward
// in both spaces. The mouth at {0, 0.35} comes out at {568, 376}.
inline Engine::Vector2 Screen(Engine::Vector2 world) {
    return SCREEN_CENTRE + world * PIXELS_PER_UNIT;
}

// Feeds one event and runs no frame, so the caller decides how many events fall into a frame.
// Fingers are told apart by number: a test with a second finger passes 2 for each of its events.
inline void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 world, int finger = 1) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = Screen(world);
    Engine::Input::Feed(event);
}

// Parsing and building report into the same error text, and each check prints it, so a mistake in
// the JSON shows its reason in the test output.
inline std::shared_ptr<Engine::Template> TemplateFromJson(const std::string& json) {
    std::string error;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    std::shared_ptr<Engine::Template> result = Engine::Template::FromData(*data, error);
    EXPECT_TRUE(result) << error;
    return result;
}

/// A blob 0.24 across with a touch area of its size.
inline std::shared_ptr<Engine::Template> BlobTemplate() {
    // The extents are measured from the centre, so 0.12 each way matches the circle's radius.
    // Container, Turn and Picture are nested so that moving the mesh, turning it and drawing it
    // each have a node of their own.
    return TemplateFromJson(R"({"nodes": [{"name": "Blob", "components": [
        {"type": "Engine.Rigidbody2D", "fields": {"GravityScale": 1}},
        {"type": "Engine.CircleCollider2D", "fields": {"Radius": 0.12}},
        {"type": "KavoTouch.TouchArea", "fields": {"m_Priority": 10, "UseRendererBounds": false, "Extents": [0.12, 0.12]}},
        {"type": "Pudlet.Food.FoodBlob", "fields": {"MeshContainer": {"ref": "Blob/Container"},
            "MeshRenderer": {"ref": "Blob/Container/Turn/Picture", "type": "Engine.MeshRenderer"},
            "RotationParent": {"ref": "Blob/Container/Turn"}, "MetaballMeshTransform": {"ref": "Blob/Link"}}}],
        "children": [{"name": "Container", "children": [{"name": "Turn", "children": [
                        {"name": "Picture", "components": [{"type": "Engine.MeshRenderer"}]}]}]},
                     {"name": "Link"}]}]})");
}

/// A bowl 1 wide whose U-shaped inside holds the blobs; its base is 0.1 above its node.
inline std::shared_ptr<Engine::Template> BowlTemplate(const std::string& name, int blobs,
                                                      const std::shared_ptr<Engine::Template>& blob) {
    // The name goes into the node and into both references: "Bowl2" refers to "Bowl2/Base" and
    // "Bowl2/Blobs". The four collider points run down one wall, along a floor from -0.32 to 0.32
    // and up the other wall to 0.45, leaving the top open for blobs to be lifted out.
    auto bowl = TemplateFromJson(R"({"nodes": [{"name": ")" + name + R"(", "components": [
        {"type": "Pudlet.Food.BowlController", "fields": {"FoodBlobCount": )" +
                                 std::to_string(blobs) + R"(,
            "BaseBowlPosition": {"ref": ")" +
                                 name + R"(/Base"}, "BlobContainer": {"ref": ")" + name +
                                 R"(/Blobs"}}},
        {"type": "Engine.EdgeCollider2D", "fields": {"Points": [[-0.45, 0.45], [-0.32, 0.0], [0.32, 0.0], [0.45, 0.45]]}}],
        "children": [{"name": "Base", "position": [0, 0.1, 0]}, {"name": "Blobs"}]}]})");
    // The blob is a template object and not a node in this text, so it can't be written as a
    // reference. It is set on the template's own controller, before any bowl is made from it.
    auto* controller = bowl->Root().GetComponent<Pudlet::Food::BowlController>();
    controller->SetFoodBlobPrefab(blob);
    return bowl;
}

// Gives the list without its square brackets, since the scene text puts it between a pair of its
// own. Each face is the same plain behaviour on a node of a different name, and that name is what
// tests pass to SetFaceBehaviour and read back through FaceName.
inline std::string FaceBehaviours() {
    std::string faces;
    for (const char* name : {"Idle", "Interested", "WantFood", "AvoidFood", "Chew", "FedReaction", "OnFaceSplat",
                             "OnClean", "OnBlobDiscard", "OnFinishedFood", "OnNeglect", "OnPoke"})
        faces += std::string(faces.empty() ? "" : ", ") + R"({"name": ")" + name +
                 R"(", "components": [{"type": "Pudlet.BabyPuppet.FollowFaceBehaviour"}]})";
    return faces;
}

struct FoodScene {
    // This and the other pointers are borrowed from the world that holds the scene. LoadFoodScene
    // fills them in, and they are of no use once that scene is gone.
    Engine::Node* root = nullptr;
    Pudlet::Food::FoodSceneController* scene = nullptr;
    Pudlet::Food::PuppetMaster* driver = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Pudlet::Food::FaceFoodOverlay* overlay = nullptr;
    Pudlet::Food::FoodSplatsController* splats = nullptr;
    Pudlet::Food::TowelDispenser* dispenser = nullptr;

    // Before a first face behaviour is chosen there is no node to name, hence the check.
    std::string FaceName() const {
        auto* face = puppet->FaceBehaviour();
        return face ? face->GetNode().Name() : "";
    }
    std::string BodyName() const {
        auto* body = puppet->BodyBehaviour();
        return body ? body->GetNode().Name() : "";
    }
    // The index counts along the controller's own list of bowls. One beyond its end throws instead
    // of reading past it, so this can be called once the bowls have been made.
    Pudlet::Food::BowlController& Bowl(size_t i) const { return *scene->Bowls().at(i).Get(); }
};

/// The scene before its first frame: bowl templates are still to be given, and nothing has started.
inline FoodScene LoadFoodScene() {
    // Screen size and density are set before the scene is loaded, so whatever reads them on
    // loading finds these values. At 160 dots an inch, one world unit is also one inch.
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    // The slots are written in a loop because each pairs a spawn point with a table point of the
    // same number: slot 1 refers to "Food/Slots/Spawn1" and "Food/Slots/Table1", which must exist
    // in the text below.
    std::string slots;
    for (int i = 0; i < 3; ++i)
        slots += std::string(i ? ", " : "") + R"({"SpawnPosition": {"ref": "Food/Slots/Spawn)" + std::to_string(i) +
                 R"("}, "TablePosition": {"ref": "Food/Slots/Table)" + std::to_string(i) + R"("}})";
    // The screen reaches about 3.55 units to either side and 2 up and down, so the spawn points at
    // x -6 and 6 and at y -3.6 are out of sight and the bowls have to travel to their tables. The
    // tables stand 1.6 apart, which leaves room to drop a blob between bowls 1 wide. The towel is
    // an inactive node inside the scene, used as the pattern for the dispenser's towels, and its
    // crumpled ball starts at scale 0.
    std::string json = R"({"nodes": [{"name": "Food",
        "components": [{"type": "Pudlet.Food.FoodSceneController", "fields": {
            "BowlParent": {"ref": "Food/Bowls"}, "BowlSlots": [)" +
                       slots + R"(]}}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            {"name": "Sounds", "components": [{"type": "Pudlet.Food.FoodSoundController"}, {"type": "KavoAudio.AudioSet"}]},
            {"name": "Slots", "children": [
                {"name": "Spawn0", "position": [-6, -1.2, 0]}, {"name": "Table0", "position": [-1.6, -1.2, 0]},
                {"name": "Spawn1", "position": [0, -3.6, 0]}, {"name": "Table1", "position": [0, -1.2, 0]},
                {"name": "Spawn2", "position": [6, -1.2, 0]}, {"name": "Table2", "position": [1.6, -1.2, 0]}]},
            {"name": "Bowls"},
            {"name": "Driver", "components": [{"type": "Pudlet.Food.PuppetMaster"}], "children": [
                {"name": "Baby", "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
                    {"name": "Bodies", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
                        {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]},
                        {"name": "Reach", "components": [{"type": "Pudlet.BabyPuppet.ReachBodyBehaviour"}]},
                        {"name": "Avoid", "components": [{"type": "Pudlet.BabyPuppet.AvoidBodyBehaviour"}]}]},
                    {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [)" +
                       FaceBehaviours() + R"(]}]}]},
            {"name": "Overlay", "position": [0, 0.6, 0], "components": [{"type": "Pudlet.Food.FaceFoodOverlay", "fields": {
                "FaceRadius": 0.6, "Sockets": {"ref": "Food/Overlay/Sockets"},
                "MouthSocket": {"ref": "Food/Overlay/Mouth", "type": "Pudlet.BabyPuppet.FacePartSocket"}}}],
             "children": [{"name": "Sockets"},
                          {"name": "Mouth", "position": [0, -0.25, 0], "components": [{"type": "Pudlet.BabyPuppet.FacePartSocket"}]}]},
            {"name": "Splats", "components": [{"type": "Pudlet.Food.FoodSplatsController", "fields": {
                "SceneController": {"ref": "Food", "type": "Pudlet.Food.FoodSceneController"},
                "FaceFoodOverlay": {"ref": "Food/Overlay", "type": "Pudlet.Food.FaceFoodOverlay"},
                "PuppetHolder": {"ref": "Food/Splats/Sparkle"}}}],
             "children": [{"name": "Sparkle", "components": [{"type": "Engine.ParticleSystem", "fields": {"PlayOnWake": false, "Looping": false}}]}]},
            {"name": "Dispenser", "position": [2, 1.2, 0], "components": [
                {"type": "KavoTouch.TouchArea", "fields": {"m_Priority": 5, "UseRendererBounds": false,
                    "Camera": {"ref": "Food/MainCamera", "type": "Engine.Camera"}, "Center": [-0.45, -0.4], "Extents": [0.3, 0.45]}},
                {"type": "KavoTouch.TouchAreaObserver"},
                {"type": "Pudlet.Food.TowelDispenser", "fields": {
                    "SceneController": {"ref": "Food", "type": "Pudlet.Food.FoodSceneController"},
                    "TowelPrefab": {"ref": "Food/TowelPrefab"}, "TowelStretcher": {"ref": "Food/Dispenser/Strip"},
                    "TopTransform": {"ref": "Food/Dispenser/Top"}, "BottomTransform": {"ref": "Food/Dispenser/Bottom"},
                    "StretchDamping": 0.9, "Strength": 0.2}}],
             "children": [{"name": "Strip", "position": [-0.45, 0, 0]}, {"name": "Top", "position": [-0.45, 0, 0]},
                          {"name": "Bottom", "position": [-0.45, -1.1, 0]}]},
            {"name": "TowelPrefab", "active": false, "components": [{"type": "Pudlet.Food.Towel", "fields": {
                "FoodSplatsController": {"ref": "Food/Splats", "type": "Pudlet.Food.FoodSplatsController"},
                "TowelMesh": {"ref": "Food/TowelPrefab/Flat"}, "CrumpleMesh": {"ref": "Food/TowelPrefab/Ball"},
                "TowelStain": {"ref": "Food/TowelPrefab/Flat/Stain", "type": "Engine.MeshRenderer"},
                "CrumpleStain": {"ref": "Food/TowelPrefab/Ball/Stain", "type": "Engine.MeshRenderer"},
                "StretchDamping": 0.9, "Strength": 0.2}}],
             "children": [{"name": "Flat", "children": [{"name": "Stain", "scale": [0.65, 0.65, 1], "components": [{"type": "Engine.MeshRenderer"}]}]},
                          {"name": "Ball", "scale": [0, 0, 1], "children": [{"name": "Stain", "components": [{"type": "Engine.MeshRenderer"}]}]}]}]}]})";
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    // The content comes from the text above, passed in as data along with the path.
    Engine::Scene& loaded = Engine::World::Get().LoadScene("Assets/activities/food/Food.scene", *data);
    FoodScene food;
    // The text has "Food" as its single root, so the first root is the whole scene.
    food.root = loaded.Roots().front();
    food.scene = food.root->GetComponent<Pudlet::Food::FoodSceneController>();
    food.driver = food.root->Find("Driver")->GetComponent<Pudlet::Food::PuppetMaster>();
    // The puppet is taken from the driver and not looked up by name, so the tests watch the very
    // one that the driver works on.
    food.puppet = food.driver->GetPuppet();
    food.overlay = food.root->Find("Overlay")->GetComponent<Pudlet::Food::FaceFoodOverlay>();
    food.splats = food.root->Find("Splats")->GetComponent<Pudlet::Food::FoodSplatsController>();
    food.dispenser = food.root->Find("Dispenser")->GetComponent<Pudlet::Food::TowelDispenser>();
    return food;
}

/// Six kinds of food of the given number of blobs each, then the first frame.
inline FoodScene StartFoodScene(int blobs = 3, int kinds = 6) {
    // Nothing has started at this point, which is what allows the templates to be given below.
    FoodScene food = LoadFoodScene();
    // One blob template is shared by all the bowls, as they differ just in name.
    auto blob = BlobTemplate();
    std::vector<std::shared_ptr<Engine::Template>> bowls;
    // By default there are six kinds for three slots, so the table can't hold them all at once.
    // They are named "Bowl0" to "Bowl5".
    for (int i = 0; i < kinds; ++i)
        bowls.push_back(BowlTemplate("Bowl" + std::to_string(i), blobs, blob));
    food.scene->SetBowlPrefabs(bowls);
    // This frame starts the scene, so the templates must have been set by now. The bowls are not
    // yet at their tables when it returns; a test that needs them there has to run more frames.
    Frame();
    return food;
}

}  // namespace FoodTesting
