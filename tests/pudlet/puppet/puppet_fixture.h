/*
 * Builds a small puppet scene from JSON and lets tests drive it frame by frame with pointer input
 * given in world units. SetUp fixes the screen and the frame rate, then a test calls Load, which
 * parses the scene and keeps a pointer to the puppet. Puppet and Part go through that pointer, so
 * Load has to come first. Pointer turns world points into pixels with constants that hold only for
 * this screen size and camera, and Frames runs the scene on. The journal records the puppet's
 * notices in the order they arrive.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/scene_fixture.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_observers.h"
#include "pudlet/puppet/torso.h"

namespace PuppetTesting {

/// 1136 x 640 pixels through an orthographic camera of size 5: 64 pixels to the unit, the world's origin in the
/// middle of the screen.
constexpr float PIXELS_PER_UNIT = 64;
// Half of the 1136 x 640 screen that SetUp sets. A change to the screen or to the camera size must
// be made here too, or touches miss their targets.
constexpr Engine::Vector2 SCREEN_CENTER{568, 320};

// This holds because the scene's camera stands at x = 0 and y = 0. Pixel y grows upward like the
// world's: (1, -1) becomes (568 + 64, 320 - 64) = (632, 256).
inline Engine::Vector2 ScreenPoint(Engine::Vector2 world) {
    return SCREEN_CENTER + world * PIXELS_PER_UNIT;
}

/// A small puppet as scene data builds one: a torso with two shoulder sockets, two arms with handles, a head, a
/// face with one eye, and both behaviour registries.
inline std::string PuppetJson(const std::string& puppetExtra = "", const std::string& rootChildren = "") {
    // puppetExtra is inserted right after the value of TargetDistanceLimit, inside the puppet's
    // fields, and rootChildren after the Puppet node in Root's list of children, so a text that is
    // not empty must start with a comma. The arms and the head are siblings of the torso and hang
    // on it through their Socket paths, not by nesting, so renaming a node means changing the refs
    // as well. Their positions equal those of their sockets, so they start without a gap.
    return R"({"nodes": [{"name": "Root", "children": [
  {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 5}}]},
  {"name": "Puppet", "components": [
     {"type": "Pudlet.BabyPuppet.Puppet", "fields": {"TargetDistanceLimit": 3)" +
           puppetExtra + R"(}},
     {"type": "Pudlet.BabyPuppet.PullController", "fields": {"Strength": 0.2, "DistanceLimit": 0.6,
        "SwallowTouches": true, "TouchPriority": 20}},
     {"type": "Pudlet.BabyPuppet.PullTorsoController"},
     {"type": "Pudlet.BabyPuppet.PullBodyPartController"},
     {"type": "Pudlet.BabyPuppet.LookController", "fields": {"LookPlaneDistance": 4, "LookResponse": 0.25}},
     {"type": "Pudlet.BabyPuppet.BodyAnimator"}],
   "children": [
    {"name": "Torso", "components": [
       {"type": "Pudlet.BabyPuppet.Torso", "fields": {"Key": "Torso", "LocalEndPoint": [0, 1.6],
          "AngularRange": 20, "AngularMass": 2, "AngularStiffness": 0.05, "AngularDamping": 0.15,
          "RadialRange": 0.2, "RadialMass": 4, "RadialStiffness": 0.1, "RadialDamping": 0.2}},
       {"type": "Pudlet.BabyPuppet.TorsoAnimator"},
       {"type": "Pudlet.BabyPuppet.BodyPartHandle", "fields": {"LocalPosition": [0, 0.8, 0], "Radius": 0.5}}],
     "children": [
       {"name": "ShoulderLeft", "position": [0.9, 1.2, 0], "components": [{"type": "Pudlet.BabyPuppet.BodyPartSocket"}]},
       {"name": "ShoulderRight", "position": [-0.9, 1.2, 0], "components": [{"type": "Pudlet.BabyPuppet.BodyPartSocket"}]},
       {"name": "Neck", "position": [0, 1.5, 0], "components": [{"type": "Pudlet.BabyPuppet.BodyPartSocket"}]}]},
    {"name": "ArmLeft", "position": [0.9, 1.2, 0], "components": [
       {"type": "Pudlet.BabyPuppet.Arm", "fields": {"Key": "ArmLeft", "LocalEndPoint": [0.3, -0.6],
          "Socket": {"ref": "Root/Puppet/Torso/ShoulderLeft", "type": "Pudlet.BabyPuppet.BodyPartSocket"},
          "AngularRange": 60, "AngularMass": 1, "AngularStiffness": 0.08, "AngularDamping": 0.15}},
       {"type": "Pudlet.BabyPuppet.BodyPartAnimator"},
       {"type": "Pudlet.BabyPuppet.BodyPartHandle", "fields": {"LocalPosition": [0.3, -0.6, 0], "Radius": 0.3}}]},
    {"name": "ArmRight", "position": [-0.9, 1.2, 0], "components": [
       {"type": "Pudlet.BabyPuppet.Arm", "fields": {"Key": "ArmRight", "LocalEndPoint": [-0.3, -0.6],
          "Socket": {"ref": "Root/Puppet/Torso/ShoulderRight", "type": "Pudlet.BabyPuppet.BodyPartSocket"},
          "AngularRange": 60, "AngularMass": 1, "AngularStiffness": 0.08, "AngularDamping": 0.15}},
       {"type": "Pudlet.BabyPuppet.BodyPartAnimator"},
       {"type": "Pudlet.BabyPuppet.BodyPartHandle", "fields": {"LocalPosition": [-0.3, -0.6, 0], "Radius": 0.3}}]},
    {"name": "Head", "position": [0, 1.5, 0], "components": [
       {"type": "Pudlet.BabyPuppet.Head", "fields": {"Key": "Head", "LocalEndPoint": [0, 1.1],
          "Socket": {"ref": "Root/Puppet/Torso/Neck", "type": "Pudlet.BabyPuppet.BodyPartSocket"},
          "AngularRange": 10, "AngularMass": 2, "AngularStiffness": 0.1, "AngularDamping": 0.2}},
       {"type": "Pudlet.BabyPuppet.BodyPartAnimator"}],
     "children": [
       {"name": "Face", "position": [0, 0.5, 0], "components": [
          {"type": "Pudlet.BabyPuppet.Face"}, {"type": "Pudlet.BabyPuppet.FaceAnimator"},
          {"type": "Pudlet.BabyPuppet.FaceAudioAnimator"}],
        "children": [
          {"name": "Sockets", "children": [
             {"name": "EyeLeftSocket", "position": [-0.3, 0.1, 0.6],
              "components": [{"type": "Pudlet.BabyPuppet.FacePartSocket"}]}]},
          {"name": "EyeLeft", "position": [0.3, 0.1, -0.2], "components": [
             {"type": "Pudlet.BabyPuppet.FacePart", "fields": {"Key": "EyeLeft",
                "Socket": {"ref": "Root/Puppet/Head/Face/Sockets/EyeLeftSocket", "type": "Pudlet.BabyPuppet.FacePartSocket"}}},
             {"type": "KavoMesh.MeshAnimationSource"}, {"type": "KavoMesh.MeshAnimator"},
             {"type": "Pudlet.BabyPuppet.FacePartAnimator"}]}]}]},
    {"name": "BodyBehaviours", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
       {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour",
          "fields": {"BobAmplitude": 0.05, "BobFrequency": 0.5}}]},
       {"name": "Reach", "components": [{"type": "Pudlet.BabyPuppet.ReachBodyBehaviour"}]},
       {"name": "Avoid", "components": [{"type": "Pudlet.BabyPuppet.AvoidBodyBehaviour"}]}]},
    {"name": "FaceBehaviours", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
       {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.FollowFaceBehaviour"}]},
       {"name": "OnPoke", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]}]}]})" +
           rootChildren + R"(]}]})";
}

/// A component that writes down what the puppet tells it.
class PuppetJournal final : public Engine::Component, public Pudlet::BabyPuppet::IPuppetObserver {
public:
    // The journal has no fields for scene data to fill; tests add it in code.
    static void Describe(Engine::Schema<PuppetJournal>&) {}
    std::vector<std::string> Calls;
    // An optional hook that runs inside the poke notice, for a test that needs to act on the
    // puppet at that moment. It may stay empty.
    std::function<void()> OnPoke;
    void OnBodyBehaviourComplete(Pudlet::BabyPuppet::BodyBehaviour&) override { Calls.push_back("body"); }
    void OnFaceBehaviourComplete(Pudlet::BabyPuppet::FaceBehaviour&) override { Calls.push_back("face"); }
    void OnPokePuppet(Pudlet::BabyPuppet::Puppet&) override {
        // The call is written down before the hook runs, so the hook already finds its own poke in
        // Calls, and notices it causes come after it.
        Calls.push_back("poke");
        if (OnPoke)
            OnPoke();
    }
};

class PuppetTest : public ::testing::Test {
protected:
    // The screen and frame rate are global settings, so they are set anew before each test, which
    // also undoes a target rate changed by an earlier one. The scene is left to Load because tests
    // may pass their own extras.
    void SetUp() override {
        Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
        Engine::Device::SetDpi(160.0f);
        Engine::Time::SetTargetFrameRate(60);
    }

    // The returned root is where tests add journals or look up other nodes. A second call points
    // the fixture at the new scene's puppet, and references taken from the first scene should not
    // be used after that.
    Engine::Node& Load(const std::string& puppetExtra = "", const std::string& rootChildren = "") {
        Engine::Node& root = FoundationTesting::LoadScene(PuppetJson(puppetExtra, rootChildren), "Root");
        m_Puppet = root.Find("Puppet")->GetComponent<Pudlet::BabyPuppet::Puppet>();
        return root;
    }
    // The pointer is used without a check, so calling this before Load dereferences null.
    Pudlet::BabyPuppet::Puppet& Puppet() { return *m_Puppet; }
    // The key must name a part the scene has, which are Torso, ArmLeft, ArmRight and Head, because
    // the result is dereferenced at once.
    Pudlet::BabyPuppet::BodyPart& Part(Pudlet::BabyPuppet::BodyPartKey key) { return *Puppet().GetBodyPart(key); }

    static void Frames(int count) {
        for (int i = 0; i < count; ++i)
            FoundationTesting::Frame();
    }
    // This only feeds the event; tests run frames afterwards before they look at the result.
    // Events with the same finger number belong to one touch, so a second finger needs its own.
    static void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 world, int finger = 1) {
        Engine::PointerEvent event;
        event.Type = kind;
        event.FingerId = finger;
        event.Position = ScreenPoint(world);
        Engine::Input::Feed(event);
    }

private:
    // Not owned: the component belongs to the loaded scene. It is null until Load has run.
    Pudlet::BabyPuppet::Puppet* m_Puppet = nullptr;
};

}  // namespace PuppetTesting
