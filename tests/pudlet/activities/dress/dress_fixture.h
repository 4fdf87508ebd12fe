/*
 * Builds a dress-up scene from JSON text and hands tests a set of direct pointers into it. The
 * small string helpers produce node and component snippets, LoadDressScene joins them into one
 * tree, loads it, adds the drawings in code and runs a single frame with the intro stopped. From
 * there a test drives the scene either by feeding pointer events in world units and stepping
 * frames, or by calling the components directly. Screen size, camera height and the two coordinate
 * constants depend on one another, and the node names in the JSON must match the paths looked up
 * after loading.
 */
#pragma once

// A small dress-up scene: the controller with its driver and sound player on the root, a camera of half-height 2
// over a 1136 x 640 screen (160 pixels to the unit, the origin in the middle), the two depth stacks, a puppet
// with a torso drawing and a face with hair, face sockets for a hat (0, 0.5) and a bow (0.6, 0.5), a body
// socket at the torso (0, -1), a stash of two hats at (-2, 1), a stash of one hat-or-bow at (-2, 0), a hanger at
// (2, 1.5) with a stash of three bodysuits, and the photo kit.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/dress/bodysuit.h"
#include "pudlet/activities/dress/bodysuit_hanger.h"
#include "pudlet/activities/dress/dress_behaviour_controller.h"
#include "pudlet/activities/dress/dress_item.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/dress_item_stash.h"
#include "pudlet/activities/dress/dress_scene_controller.h"
#include "pudlet/activities/dress/hat.h"
#include "pudlet/activities/dress/photo_controller.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/baby_name_mesh_pair.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_overlay.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace DressTesting {

// The camera shows 2 units above and 2 below its middle, so 640 pixels cover 4 units: 640 / 4 =
// 160. Changing OrthographicSize or the screen height in LoadDressScene means changing this too.
constexpr float PIXELS_PER_UNIT = 160;
// Half of the 1136 x 640 screen set in LoadDressScene. World (0, 0) lands here because the camera
// sits at x = 0, y = 0.
constexpr Engine::Vector2 SCREEN_CENTER{568, 320};

using FoundationTesting::Frame;
using FoundationTesting::Frames;

// Holds only for the fixed camera of this scene; no camera is asked. The stash at (-2, 1) gives
// (568 - 320, 320 + 160) = (248, 480), so y grows upwards on the screen as it does in the world.
inline Engine::Vector2 ScreenPoint(Engine::Vector2 world) {
    return SCREEN_CENTER + world * PIXELS_PER_UNIT;
}

// Only queues the event with the input; the tests step a Frame() after it before they look at the
// result. Events with the same finger id belong to one touch, so a second finger needs another id.
inline void Finger(Engine::PointerEvent::Kind kind, Engine::Vector2 world, int finger = 1) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = ScreenPoint(world);
    Engine::Input::Feed(event);
}

// One childless node with a single behaviour on it. The name matters beyond the JSON: FaceName
// returns it, and tests compare against it to learn which face is showing. The text goes in
// unescaped, so names must not hold quotes or backslashes.
inline std::string Face(const std::string& name, const std::string& type = "Pudlet.Dress.DressFaceBehaviour") {
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"("}]})";
}

// Gives a component, not a node, so it belongs inside a "components" list. Renderer bounds are
// switched off because hats and bows have no renderer to take a size from; the extents are given
// outright instead. The camera is found by its path from the root, so the snippet works at
// whatever depth it is placed.
inline std::string Area(float extent = 0.3f) {
    return R"({"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": "Dress/MainCamera", "type": "Engine.Camera"},
        "UseRendererBounds": false, "Extents": [)" +
           std::to_string(extent) + "," + std::to_string(extent) + "]}}";
}

// The position is passed as ready JSON text such as "[0, 0, 0]" and is relative to the stash that
// holds the item. The keys decide which sockets will take it: 1 fits the hat socket alone, while 3
// (1 + 2) fits both the hat and the hair socket, which is how the bow is made.
inline std::string HatJson(const std::string& name, const std::string& position, int keys = 1) {
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(, "components": [
        {"type": "Pudlet.Dress.Hat", "fields": {"SocketKeys": )" +
           std::to_string(keys) + R"(, "ShouldHideHair": true}}, )" + Area() + R"(]})";
}

// The touch area sits on the Stencil child, not on the suit's own node. The key 16 shares no bit
// with the hats' 1 or the bow's 3. The renderers start without meshes; LoadDressScene fills those
// of Stencil and Prop, and the ForPomrik pair, by these child names.
inline std::string BodysuitJson(const std::string& name) {
    return R"({"name": ")" + name +
           R"(", "components": [{"type": "Pudlet.Dress.Bodysuit", "fields": {"SocketKeys": 16}}],
        "children": [
          {"name": "Stencil", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Pudlet.Dress.BodysuitStencil"}, )" +
           Area(0.4f) + R"(]},
          {"name": "Pattern", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Pudlet.Dress.BodysuitPattern"}]},
          {"name": "Prop", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Pudlet.Dress.BodysuitProp"}],
           "children": [{"name": "ForPomrik", "components": [{"type": "Pudlet.Utils.BabyNameMeshPair", "fields": {"BabyName": "Pomrik"}}]}]}]})";
}

// Borrowed pointers into the loaded scene: nothing here owns or frees them, and a copy of the
// struct points at the same nodes. They are good only while that scene is loaded, so a test takes
// a fresh one from LoadDressScene.
struct DressScene {
    Engine::Node* root = nullptr;
    Pudlet::Dress::DressSceneController* scene = nullptr;
    Pudlet::Dress::DressBehaviourController* driver = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Pudlet::Dress::DressItemStash* hats = nullptr;
    Pudlet::Dress::DressItemStash* bows = nullptr;
    Pudlet::Dress::DressItemStash* suits = nullptr;
    Pudlet::Dress::BodysuitHanger* hanger = nullptr;
    // The two head sockets are face sockets in the JSON but are held through their base type, so
    // that all three sockets can be passed to the same calls.
    Pudlet::Dress::DressItemSocket* hatSocket = nullptr;
    Pudlet::Dress::DressItemSocket* hairSocket = nullptr;
    Pudlet::Dress::DressItemSocket* bodySocket = nullptr;
    Pudlet::Dress::PhotoController* photo = nullptr;
    // Its enabled flag is how the tests see whether a hat is hiding the hair.
    Engine::MeshRenderer* hair = nullptr;
    Engine::MeshRenderer* torsoArt = nullptr;

    // The path starts below the root and follows where the item is now: a waiting hat is
    // "HatStash/HatA", but once revealed it hangs on the root and is just "HatA". Gives null both
    // when no node is there and when the node lacks the component.
    template <class T = Pudlet::Dress::DressItem>
    T* Item(const std::string& path) const {
        Engine::Node* node = root->Find(path);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

/// A flat square mesh from (-half, -half) to (half, half).
inline std::shared_ptr<Engine::Mesh> Square(float half, const std::string& name) {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetName(name);
    mesh->SetVertices({{-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}});
    // Two triangles sharing the diagonal from corner 0 to corner 2, both wound the same way round
    // so that they face the same side.
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

/// Loads the scene and runs its first frame (wake, start: the stashes hide their items), without the intro. The
/// first scene of a run takes its testing baby as the active one, so the baby is chosen once it has loaded.
inline DressScene LoadDressScene(Pudlet::BabyPuppet::BabyName baby = Pudlet::BabyPuppet::BabyName::Wubbin) {
    // These must agree with SCREEN_CENTER and PIXELS_PER_UNIT, or fingers would land beside the
    // items they aim at.
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    // The tests count in frames, so this rate fixes what their counts mean: 60 frames are one
    // second, and an intro step of 0.4 seconds is 24 frames.
    Engine::Time::SetTargetFrameRate(60);
    // Some tests end with a finger still down, for instance after taking a hat off. Without a
    // reset that touch could carry over into the next scene.
    Engine::Input::Reset();
    std::string error;
    // EXPECT rather than ASSERT, since the fatal form returns without a value and so cannot be
    // used in a function that returns a scene.
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    // References are written as paths from the root node, "Dress/...", so renaming or moving a
    // node means updating them. Depth runs towards the camera at -10: the stashes lie at -0.3,
    // dropped items at -1 and held ones at -2, which puts a held item in front of the rest. The
    // face ends up at (0, -1 + 1.5) = (0, 0.5), where the overlay and its hat socket start as
    // well.
    std::string json = R"({"nodes": [{"name": "Dress",
        "components": [
            {"type": "Pudlet.Dress.DressSceneController", "fields": {"DroppedItems": {"ref": "Dress/Dropped", "type": "KavoUtils.DepthGroup"},
                "GrabbedItems": {"ref": "Dress/Grabbed", "type": "KavoUtils.DepthGroup"}}},
            {"type": "Pudlet.Dress.DressBehaviourController", "fields": {"MinExpressionDuration": 0.5, "TimeUntilBored": 3,
                "PanicResponse": 0.1, "PanicFalloff": 0.5}},
            {"type": "Pudlet.Dress.DressSoundController"}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            {"name": "Sounds", "components": [{"type": "KavoAudio.AudioSet"}]},
            {"name": "Dropped", "position": [0, 0, -1], "components": [{"type": "KavoUtils.DepthGroup", "fields": {"IsElementContainer": true, "Spacing": 0.01}}]},
            {"name": "Grabbed", "position": [0, 0, -2], "components": [{"type": "KavoUtils.DepthGroup", "fields": {"IsElementContainer": true, "Spacing": 0.01}}]},
            {"name": "Baby", "position": [0, -1, 0], "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
              {"name": "Torso", "components": [{"type": "Pudlet.BabyPuppet.Torso", "fields": {"Key": "Torso", "LocalEndPoint": [0, 1.6]}}],
               "children": [{"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]},
              {"name": "Face", "position": [0, 1.5, 0], "components": [{"type": "Pudlet.BabyPuppet.Face"}], "children": [
                {"name": "Hair", "components": [{"type": "Pudlet.BabyPuppet.FacePart", "fields": {"Key": "Hair"}}, {"type": "Engine.MeshRenderer"}]}]},
              {"name": "Bodies", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
                {"name": "Idle", "components": [{"type": "Pudlet.Dress.DressBodyBehaviour"}]},
                {"name": "Reach", "components": [{"type": "Pudlet.BabyPuppet.ReachBodyBehaviour"}]},
                {"name": "Avoid", "components": [{"type": "Pudlet.BabyPuppet.AvoidBodyBehaviour"}]}]},
              {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
                )" + Face("Idle") +
                       "," + Face("OnGrabItem") + "," + Face("OnDiscardItem") + "," + Face("OnAttachItem") + "," +
                       Face("OnRemoveItem") + "," + Face("OnPoke", "Pudlet.BabyPuppet.FaceBehaviour") + "," +
                       Face("OnBored", "Pudlet.BabyPuppet.ForwardFaceBehaviour") + R"(]}]},
            {"name": "FaceOverlay", "position": [0, 0.5, -0.5], "components": [{"type": "Pudlet.BabyPuppet.FaceOverlay"}], "children": [
              {"name": "HatSocket", "components": [{"type": "Pudlet.Dress.DressItemFaceSocket", "fields": {"Key": "Hat", "ItemContainer": {"ref": "Dress/FaceOverlay/HatSocket/Items"}}}],
               "children": [{"name": "Items"}]},
              {"name": "HairSocket", "position": [0.6, 0, 0], "components": [{"type": "Pudlet.Dress.DressItemFaceSocket", "fields": {"Key": "Hair", "ItemContainer": {"ref": "Dress/FaceOverlay/HairSocket/Items"}}}],
               "children": [{"name": "Items"}]}]},
            {"name": "BodySocket", "position": [0, -1, -0.4], "components": [{"type": "Pudlet.Dress.DressItemSocket", "fields": {"Key": "Bodywear", "ItemContainer": {"ref": "Dress/BodySocket/Items"}}}],
             "children": [{"name": "Items"}]},
            {"name": "HatStash", "position": [-2, 1, -0.3], "components": [{"type": "Pudlet.Dress.DressItemStash"}], "children": [
              )" + HatJson("HatA", "[0, 0, 0]") +
                       "," + HatJson("HatB", "[0, 0, 0]") + R"(]},
            {"name": "BowStash", "position": [-2, 0, -0.3], "components": [{"type": "Pudlet.Dress.DressItemStash"}], "children": [
              )" + HatJson("Bow", "[0, 0, 0]", 3) +
                       R"(]},
            {"name": "Hanger", "position": [2, 1.5, -0.3], "components": [{"type": "Pudlet.Dress.BodysuitHanger", "fields": {
                "Anchor": {"ref": "Dress/Hanger/Anchor"}, "Gravity": 1, "SwingDamping": 0.05, "RockForce": 2}}], "children": [
              {"name": "Anchor", "position": [0, -0.3, 0]},
              {"name": "SuitStash", "components": [{"type": "Pudlet.Dress.DressItemStash"}], "children": [
                )" + BodysuitJson("SuitA") +
                       "," + BodysuitJson("SuitB") + "," + BodysuitJson("SuitC") + R"(]}]},
            {"name": "Photo", "components": [{"type": "Pudlet.Dress.PhotoController"}], "children": [
              {"name": "Button", "position": [1, 1.5, -3], "components": [{"type": "Pudlet.Dress.PhotoButton"}, )" +
                       Area() + R"(]},
              {"name": "Camera", "position": [0, -0.3, -10], "components": [
                {"type": "Engine.Camera", "enabled": false, "fields": {"OrthographicSize": 1.5, "CullingMask": 1}},
                {"type": "Pudlet.Dress.PhotoCamera"}]},
              {"name": "Preview", "position": [0, -5, -4], "components": [{"type": "Pudlet.Dress.PhotoPreview", "fields": {"WipeDuration": 0.5}}, )" +
                       Area(1.0f) + R"(], "children": [
                {"name": "Image", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Pudlet.Dress.PhotoPreviewImage"}]}]},
              {"name": "Flash", "position": [0, 0, -5], "components": [{"type": "Engine.MeshRenderer"}, {"type": "Pudlet.Dress.PhotoFlash", "fields": {"FadeDuration": 0.5}}]}]}]}]})";
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    Engine::Scene& loaded = Engine::World::Get().LoadScene("Assets/activities/dress/Dress.scene", *data);
    Engine::Node& root = *loaded.Roots().front();
    // After loading, but still ahead of the first Frame(), so the components wake and start with
    // the chosen baby.
    Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(baby);
    DressScene dress;
    dress.root = &root;
    dress.scene = root.GetComponent<Pudlet::Dress::DressSceneController>();
    dress.driver = root.GetComponent<Pudlet::Dress::DressBehaviourController>();
    // The lookups from here on repeat names from the JSON above, this time without the leading
    // "Dress"; the two must be changed together.
    dress.puppet = root.Find("Baby")->GetComponent<Pudlet::BabyPuppet::Puppet>();
    dress.hats = root.Find("HatStash")->GetComponent<Pudlet::Dress::DressItemStash>();
    dress.bows = root.Find("BowStash")->GetComponent<Pudlet::Dress::DressItemStash>();
    dress.suits = root.Find("Hanger/SuitStash")->GetComponent<Pudlet::Dress::DressItemStash>();
    dress.hanger = root.Find("Hanger")->GetComponent<Pudlet::Dress::BodysuitHanger>();
    dress.hatSocket = root.Find("FaceOverlay/HatSocket")->GetComponent<Pudlet::Dress::DressItemSocket>();
    dress.hairSocket = root.Find("FaceOverlay/HairSocket")->GetComponent<Pudlet::Dress::DressItemSocket>();
    dress.bodySocket = root.Find("BodySocket")->GetComponent<Pudlet::Dress::DressItemSocket>();
    dress.photo = root.Find("Photo")->GetComponent<Pudlet::Dress::PhotoController>();
    dress.hair = root.Find("Baby/Face/Hair")->GetComponent<Engine::MeshRenderer>();
    dress.torsoArt = root.Find("Baby/Torso/Art")->GetComponent<Engine::MeshRenderer>();
    // The overlay is a sibling of the baby, not its child, so it would not move along by itself.
    // Giving it the face ties it, and the sockets beneath it, to the puppet's head.
    root.Find("FaceOverlay")
        ->GetComponent<Pudlet::BabyPuppet::FaceOverlay>()
        ->SetFace(root.Find("Baby/Face")->GetComponent<Pudlet::BabyPuppet::Face>());
    // Drawings: the torso is a square of half side 0.5; a bodysuit's outline one of 0.4, its prop 0.2 (0.25 for
    // Pomrik).
    dress.torsoArt->SetMesh(Square(0.5f, "Torso"));
    // The meshes are made in code because the JSON names none. They are set before the first frame
    // so that they are in place when the components wake, and each suit gets meshes of its own.
    for (const char* suit : {"SuitA", "SuitB", "SuitC"}) {
        Engine::Node* node = root.Find(std::string("Hanger/SuitStash/") + suit);
        node->Find("Stencil")->GetComponent<Engine::MeshRenderer>()->SetMesh(Square(0.4f, "Outline"));
        node->Find("Prop")->GetComponent<Engine::MeshRenderer>()->SetMesh(Square(0.2f, "Trim"));
        // This is set on the pair, not on a renderer: it is the drawing kept for one baby, and its
        // half side of 0.25 against the usual 0.2 lets a test tell which of the two is in use.
        node->Find("Prop/ForPomrik")->GetComponent<Pudlet::Utils::BabyNameMeshPair>()->Mesh =
            Square(0.25f, "PomrikTrim");
    }
    // The intro starts as the scene shows; the tests run it by hand where they want it.
    dress.scene->StopRoutines("RunIntro");
    // Wakes and starts the components, which is also when the intro would begin; hence the stop on
    // both sides of it.
    Frame();
    // Catches the intro if this first frame started it. Left running, it would reveal items by
    // itself and upset the tests that count what is waiting or expect no latest item yet.
    dress.scene->StopRoutines("RunIntro");
    return dress;
}

// The node's name is the one given to Face() in the JSON, such as "OnPoke". With no face behaviour
// active the result is empty, so a comparison fails cleanly instead of following a null pointer.
inline std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

// The same for the body, whose nodes are Idle, Reach and Avoid.
inline std::string BodyName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* body = puppet.BodyBehaviour();
    return body ? body->GetNode().Name() : std::string();
}

/// Reveals the stash's next item and lets it grow in.
inline Pudlet::Dress::DressItem* RevealAndSettle(Pudlet::Dress::DressItemStash& stash, int frames = 60) {
    // The default of 60 frames is one second, time for the scale to spring up from 0 so the item
    // can be grabbed or worn at about full size. The latest item is read after those frames, so
    // the result is whatever the stash shows at the end of them.
    stash.RevealItem();
    Frames(frames);
    return stash.LatestItem();
}

}  // namespace DressTesting
