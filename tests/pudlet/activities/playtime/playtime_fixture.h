#pragma once

// A small toy play scene: the controller, a camera of half-height 1.6 at the origin (so the screen's bottom edge is
// at y -1.6), the sound controller, a floor whose top is at y -1.25, the free toys, a bare puppet with two hands
// at (-0.5, -0.9) and (0.5, -0.9), and a pool of the toy templates given.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/scene_fixture.h"
#include "foundation/touch/touch.h"
#include "platform/assets/resources.h"
#include "platform/core/data.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "pudlet/activities/playtime/puppet_container.h"
#include "pudlet/activities/playtime/toy.h"
#include "pudlet/activities/playtime/toy_container.h"
#include "pudlet/activities/playtime/toy_pool.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/rigidbody_drag_2d.h"

namespace PlaytimeTesting {

/// A toy template: a box of the given size on the "Toy" layer, with resting orientations when some are given.
inline std::string ToyJson(const std::string& name, const std::string& position = "[0, 0, 0]", bool multiple = false,
                           const std::string& size = "[0.5, 0.5]", const std::string& orientations = "",
                           const std::string& type = "Pudlet.Play.Toy") {
    std::string json = R"({"name": ")" + name + R"(", "tag": "Toy", "position": )" + position + R"(,
        "components": [{"type": "Engine.Rigidbody2D"}, {"type": "Pudlet.Utils.RigidbodyDrag2D"},
                       {"type": ")" +
                       type + R"(", "fields": {"AllowMultipleInstances": )" + (multiple ? "true" : "false") + R"(}}],
        "children": [
            {"name": "Shape", "tag": "Toy", "layer": 14, "components": [
                {"type": "Engine.BoxCollider2D", "fields": {"Size": )" +
                       size + R"(}},
                {"type": "Pudlet.Play.ToyShape"}]},
            {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]})";
    if (!orientations.empty())
        json += R"(, {"name": "Orientations", "children": [)" + orientations + "]}";
    return json + "]}";
}

inline std::string Faces() {
    std::string faces;
    for (const char* name :
         {"Idle", "OnBored", "OnBombFired", "OnHandsFull", "OnPoke", "OnToyAddedToHand", "OnToyDraggedFromFloor",
          "OnToyDraggedFromHand", "OnToyDraggedFromSpawner", "OnToyRemovedFromSpawner", "OnToyThrownOffScreen"})
        faces += std::string(faces.empty() ? "" : ", ") + R"({"name": ")" + name +
                 R"(", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]})";
    return faces;
}

struct PlayScene {
    Engine::Node* root = nullptr;
    Pudlet::Play::PlaytimeSceneController* scene = nullptr;
    Pudlet::Play::ToyContainer* container = nullptr;
    Pudlet::Play::ToyPool* pool = nullptr;
    Pudlet::Play::PuppetContainer* hands = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
};

/// Loads the scene in the place of the shipped one, so that the scene navigator takes its controller for the
/// current one. `extra` adds children to the root (ropes, spawners).
inline PlayScene LoadPlayScene(const std::string& templates, const std::string& extra = "", int toyLimit = 6) {
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    std::string json = R"({"nodes": [{"name": "Playtime",
        "components": [{"type": "Pudlet.Play.PlaytimeSceneController", "fields": {"ToyLimit": )" +
                       std::to_string(toyLimit) + R"(, "MinExpressionDuration": 0.5}}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 1.6}},
                            {"type": "Pudlet.Play.CameraController"}]},
            {"name": "Sounds", "components": [{"type": "Pudlet.Play.PlaySoundController"}, {"type": "KavoAudio.AudioSet"}]},
            {"name": "Floor", "tag": "Floor", "position": [0, -1.75, 0],
             "components": [{"type": "Engine.BoxCollider2D", "fields": {"Size": [400, 1]}}]},
            {"name": "Toys", "components": [{"type": "Pudlet.Play.ToyContainer"}]},
            {"name": "Baby", "components": [{"type": "Pudlet.BabyPuppet.Puppet"},
                {"type": "Pudlet.Play.PuppetContainer", "fields": {
                    "LeftArm": {"ref": "Playtime/Baby/LeftArm", "type": "Pudlet.Play.ArmOverlay"},
                    "RightArm": {"ref": "Playtime/Baby/RightArm", "type": "Pudlet.Play.ArmOverlay"}}}],
             "children": [
                {"name": "Bodies", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
                    {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]},
                    {"name": "Reach", "components": [{"type": "Pudlet.BabyPuppet.ReachBodyBehaviour"}]}]},
                {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}],
                 "children": [)" +
                       Faces() + R"(]},
                {"name": "LeftArm", "components": [{"type": "Pudlet.Play.ArmOverlay"}], "children": [
                    {"name": "Hand", "position": [-0.5, -0.9, 0], "components": [{"type": "Pudlet.Play.HandOverlay"}]}]},
                {"name": "RightArm", "components": [{"type": "Pudlet.Play.ArmOverlay"}], "children": [
                    {"name": "Hand", "position": [0.5, -0.9, 0], "components": [{"type": "Pudlet.Play.HandOverlay"}]}]}]},
            {"name": "ToyPool", "components": [{"type": "Pudlet.Play.ToyPool"}], "children": [)" +
                       templates + R"(]})" + (extra.empty() ? "" : ", " + extra) + "]}]}";
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    Engine::Scene& loaded = Engine::World::Get().LoadScene("Assets/activities/playtime/Playtime.scene", *data);
    PlayScene play;
    play.root = loaded.Roots().front();
    play.scene = play.root->GetComponent<Pudlet::Play::PlaytimeSceneController>();
    play.container = play.scene->GetToyContainer();
    play.pool = play.scene->GetToyPool();
    play.hands = play.scene->GetPuppetContainer();
    play.puppet = play.scene->GetPuppet();
    return play;
}

/// Gives a renderer a drawing, half a unit square unless told otherwise, so that it is seen while on the screen.
inline void GiveDrawing(Engine::MeshRenderer& renderer, float halfWidth = 0.25f, float halfHeight = 0.25f) {
    auto drawing = std::make_shared<Engine::Mesh>();
    drawing->SetVertices({{-halfWidth, -halfHeight, 0},
                          {halfWidth, -halfHeight, 0},
                          {halfWidth, halfHeight, 0},
                          {-halfWidth, halfHeight, 0}});
    drawing->SetIndices(std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    drawing->RecalculateBounds();
    renderer.SetMesh(drawing);
}

inline void GiveDrawing(Pudlet::Play::Toy& toy, float halfWidth = 0.25f, float halfHeight = 0.25f) {
    GiveDrawing(*toy.Renderer(), halfWidth, halfHeight);
}

/// A free toy made from the pool, with a drawing, lying at a place.
inline Pudlet::Play::Toy* FreeToy(PlayScene& play, Engine::Vector2 at) {
    Pudlet::Play::Toy* toy = play.pool->CreateToy();
    EXPECT_NE(toy, nullptr);
    if (!toy)
        return nullptr;
    GiveDrawing(*toy);
    toy->GetNode().SetPosition({at.x, at.y, 0});
    play.container->AddToy(toy);
    return toy;
}

/// Holds the toy with a finger that stays where it is, without moving the toy.
inline void Hold(Pudlet::Play::Toy& toy) {
    toy.Drag()->SetResponse(0);
    toy.Drag()->SetTouch(std::make_shared<KavoTouch::Touch>(1, 0.0f));
}

inline void LetGo(Pudlet::Play::Toy& toy) {
    toy.Drag()->SetTouch(nullptr);
}

inline void Seconds(float seconds) {
    FoundationTesting::Frames(static_cast<int>(seconds * 60.0f + 0.5f));
}

}  // namespace PlaytimeTesting
