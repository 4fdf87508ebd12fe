/*
 * Builds the scene that the swing tests run against and gives them shorthand for touching it and
 * reading the result. LoadSwingScene sets up the device and the frame rate, mounts the built data,
 * joins JSON fragments into one scene, loads it and returns pointers into it. Tests then feed
 * touches in world units, step frames themselves and read the puppet's face by node name. The
 * pixel constants, the screen size and the camera in the JSON describe one view and must change
 * together.
 */
#pragma once

// A small swing scene: the controller, a camera of half-height 5 over a 1136 x 640 screen (64 pixels to the
// unit, the origin in the middle), the seat on its cord tied at (0, 3), a backdrop box, a fence box, the sound
// controller and a small puppet whose face behaviours carry the swing's event names.

#include <gtest/gtest.h>

#include <string>

#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_scene_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace SwingTesting {

// The screen's 640 pixels span twice the camera's OrthographicSize of 5, so 640 / 10 = 64.
constexpr float PIXELS_PER_UNIT = 64;
constexpr Engine::Vector2 SCREEN_CENTER{568, 320};

// Assumes a camera centred on the world origin, with y growing upwards in both spaces: (0, 1)
// becomes (568, 384). After a pan or zoom the result no longer lies under the given world point.
inline Engine::Vector2 ScreenPoint(Engine::Vector2 world) {
    return SCREEN_CENTER + world * PIXELS_PER_UNIT;
}

// Down, Move and Up of one gesture must carry the same finger, as the default does. The event is
// only fed here; tests step a frame before looking at its effect.
inline void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 world, int finger = 1) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = ScreenPoint(world);
    Engine::Input::Feed(event);
}

// The node's name is what FaceName reports, so it must match the event name a test expects. Both
// strings go into the JSON unescaped.
inline std::string Face(const std::string& name, const std::string& type = "Pudlet.BabyPuppet.FollowFaceBehaviour") {
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"("}]})";
}

/// A puppet with a torso, one arm and a head, and the swing's faces.
inline std::string PuppetJson() {
    // There is no leading comma, as LoadSwingScene adds it. The head finds its socket by a path
    // from the scene's root, so renaming Swing, Baby, Torso or Neck means changing that path too.
    return R"({"name": "Baby", "position": [5, -3, 0], "components": [
     {"type": "Pudlet.BabyPuppet.Puppet", "fields": {"TargetDistanceLimit": 3}},
     {"type": "Pudlet.BabyPuppet.PullController", "fields": {"Strength": 0.2, "DistanceLimit": 0.6}},
     {"type": "Pudlet.BabyPuppet.PullTorsoController"},
     {"type": "Pudlet.BabyPuppet.PullBodyPartController"},
     {"type": "Pudlet.BabyPuppet.BodyAnimator"}],
   "children": [
    {"name": "Torso", "components": [
       {"type": "Pudlet.BabyPuppet.Torso", "fields": {"Key": "Torso", "LocalEndPoint": [0, 1.6],
          "AngularRange": 20, "AngularMass": 2, "AngularStiffness": 0.05, "AngularDamping": 0.15,
          "RadialRange": 0.2, "RadialMass": 4, "RadialStiffness": 0.1, "RadialDamping": 0.2}},
       {"type": "Pudlet.BabyPuppet.TorsoAnimator"}],
     "children": [{"name": "Neck", "position": [0, 1.5, 0], "components": [{"type": "Pudlet.BabyPuppet.BodyPartSocket"}]}]},
    {"name": "Head", "position": [0, 1.5, 0], "components": [
       {"type": "Pudlet.BabyPuppet.Head", "fields": {"Key": "Head", "LocalEndPoint": [0, 1.1],
          "Socket": {"ref": "Swing/Baby/Torso/Neck", "type": "Pudlet.BabyPuppet.BodyPartSocket"},
          "AngularRange": 10, "AngularMass": 2, "AngularStiffness": 0.1, "AngularDamping": 0.2}},
       {"type": "Pudlet.BabyPuppet.BodyPartAnimator"}]},
    {"name": "BodyBehaviours", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
       {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]}]},
    {"name": "FaceBehaviours", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
       )" + Face("Idle") +
           "," + Face("OnSwingTouchBegan", "Pudlet.Swing.SwingFaceBehaviour") + "," + Face("OnSwingTapEnded") + "," +
           Face("OnSwingDragEnded") + "," + Face("OnSwingSlow") + "," + Face("OnSwingStop") + "," +
           Face("OnSwingTimeout") + "," + Face("OnTriggerEnter") + "," + Face("OnTriggerTouchBegan") + R"(]}]})";
}

// The pointers own nothing: they lead into the loaded scene and are valid only while it stays
// loaded. Without a puppet in the scene, puppet stays null.
struct SwingScene {
    Engine::Node* root = nullptr;
    Pudlet::Swing::SwingSceneController* scene = nullptr;
    Pudlet::Swing::Swing* seat = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
};

/// Seat settings: gravity 0.01, cord strength 0.02, damping 0.02, slack length 2, tied at (0, 3); the seat
/// starts at (0, 1) and the children go under the root beside it.
inline SwingScene LoadSwingScene(const std::string& children = "", bool withPuppet = true,
                                 const std::string& seatPosition = "[0, 1, 0]") {
    // The half-width of the view follows from this size: 5 x 1136 / 640 = 8.875 units, the edge
    // the corner-drag test measures from.
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    // Tests count time in frames: at 60 a second, the 6 s rest timeout is due after about 360.
    Engine::Time::SetTargetFrameRate(60);
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    // children is pasted straight after the seat or the puppet, so a non-empty value must begin
    // with its own comma. seatPosition is a JSON array in text form.
    std::string json = R"({"nodes": [{"name": "Swing",
        "components": [{"type": "Pudlet.Swing.SwingSceneController", "fields": {"TimeToWaitBetweenTriggers": 1}}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 5}}]},
            {"name": "Sounds", "components": [{"type": "Pudlet.Swing.SwingSoundController"}, {"type": "KavoAudio.AudioSet"}]},
            {"name": "Tie", "position": [0, 3, 0]},
            {"name": "Seat", "position": )" +
                       seatPosition + R"(, "components": [
                {"type": "Pudlet.Swing.Swing", "fields": {"AttachmentPoint": {"ref": "Swing/Tie"},
                    "Gravity": 0.01, "BungeeStrength": 0.02, "BungeeDamping": 0.02, "RestingDistance": 2}},
                {"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": "Swing/MainCamera", "type": "Engine.Camera"},
                    "UseRendererBounds": false, "Extents": [0.75, 0.3]}}]})" +
                       (withPuppet ? "," + PuppetJson() : std::string()) + children + R"(]}]})";
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    Engine::Scene& loaded = Engine::World::Get().LoadScene("Assets/activities/swing/Swing.scene", *data);
    Engine::Node& root = *loaded.Roots().front();
    SwingScene swing;
    swing.root = &root;
    swing.scene = root.GetComponent<Pudlet::Swing::SwingSceneController>();
    swing.seat = root.Find("Seat")->GetComponent<Pudlet::Swing::Swing>();
    if (withPuppet)
        swing.puppet = root.Find("Baby")->GetComponent<Pudlet::BabyPuppet::Puppet>();
    return swing;
}

// Most faces in PuppetJson share one type, so the node's name tells them apart. With no current
// face the result is an empty string, and a comparison fails instead of reading through null.
inline std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

}  // namespace SwingTesting
