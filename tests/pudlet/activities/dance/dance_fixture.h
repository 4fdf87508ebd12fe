#pragma once

// A small dance scene: the controller, a camera of half-height 2 over a 1136 x 640 screen (160 pixels to the
// unit, the origin in the middle, so the view spans x -3.55..3.55 and y -2..2), the behaviour driver with its
// pose adapter and instrument, the bubble controller with a pool of two under a depth group, stashes of toys and a
// small puppet with the dance's three faces. Scores and poses are made in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/audio_animation.h"
#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/dance/dance_item.h"
#include "pudlet/activities/dance/dance_move_controller.h"
#include "pudlet/activities/dance/dance_scene_controller.h"
#include "pudlet/activities/dance/pose.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace DanceTesting {

constexpr float PIXELS_PER_UNIT = 160;
constexpr Engine::Vector2 SCREEN_CENTER{568, 320};

inline Engine::Vector2 ScreenPoint(Engine::Vector2 world) {
    return SCREEN_CENTER + world * PIXELS_PER_UNIT;
}

inline void Pointer(Engine::PointerEvent::Kind kind, Engine::Vector2 world, int finger = 1) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = ScreenPoint(world);
    Engine::Input::Feed(event);
}

/// A short silent clip, told apart by its name.
inline std::shared_ptr<Engine::AudioClip> Clip(const std::string& name) {
    auto clip = Engine::AudioClip::FromSamples(std::vector<float>(4410, 0.0f), 1, 44100);
    clip->SetName(name);
    return clip;
}

/// A score of one entry a frame, each entry a list of clips (none stands for a cue without a clip).
inline std::shared_ptr<KavoAudio::AudioAnimation> Score(
    const std::vector<std::vector<std::shared_ptr<Engine::AudioClip>>>& frames) {
    auto score = std::make_shared<KavoAudio::AudioAnimation>();
    std::vector<KavoAudio::AudioAnimationElement> elements;
    for (size_t frame = 0; frame < frames.size(); ++frame)
        for (const auto& clip : frames[frame]) {
            KavoAudio::AudioAnimationElement cue;
            cue.AudioClip = clip;
            cue.FrameIndex = static_cast<int>(frame);
            cue.Volume = 0.5f;
            elements.push_back(cue);
        }
    score->SetElements(std::move(elements));
    score->SetFrameCount(static_cast<int>(frames.size()));
    return score;
}

/// A pose with the given head amount and look offset, its parameters fixed as loading would.
inline std::shared_ptr<Pudlet::Dance::Pose> MakePose(float head, float angle = 0, float distance = 0) {
    auto pose = std::make_shared<Pudlet::Dance::Pose>();
    pose->Head.Amount = head;
    pose->Stretch.Amount = 0.5f;
    pose->ArmLeft.Amount = 1;
    pose->LookOffset = {angle, distance};
    pose->FixParameters();
    return pose;
}

/// A toy 0.8 wide and 0.8 tall standing on its node, with two emitters on top, one leaning left and one right.
inline std::string ItemJson(const std::string& path, const std::string& name, const std::string& position,
                            bool instrument = true) {
    std::string root = path.substr(0, path.find('/'));
    return R"({"name": ")" + name + R"(", "position": )" + position + R"(, "components": [
        {"type": "Pudlet.Dance.DanceItem", "fields": {"BubbleController": {"ref": ")" +
           root + R"(/Bubbles", "type": "Pudlet.Dance.DanceBubbleController"}}},
        {"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": ")" +
           root +
           R"(/MainCamera", "type": "Engine.Camera"}, "UseRendererBounds": false, "Center": [0, 0.4], "Extents": [0.4, 0.4]}})" +
           (instrument ? R"(, {"type": "Pudlet.Dance.DanceItemInstrument"})" : "") + R"(],
      "children": [
        {"name": "Content", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Pudlet.Dance.DanceItemContent"}]},
        {"name": "EmitterLeft", "position": [-0.2, 0.8, 0], "rotation": [0, 0, 30], "components": [{"type": "Pudlet.Dance.DanceBubbleEmitter"}]},
        {"name": "EmitterRight", "position": [0.2, 0.8, 0], "rotation": [0, 0, -30], "components": [{"type": "Pudlet.Dance.DanceBubbleEmitter"}]}]})";
}

inline std::string StashJson(const std::string& name, const std::string& position, const std::string& items) {
    return R"({"name": ")" + name + R"(", "position": )" + position +
           R"(, "components": [{"type": "Pudlet.Dance.DanceItemStash"}], "children": [)" + items + "]}";
}

inline std::string Face(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Pudlet.Dance.DanceFaceBehaviour"}]})";
}

/// A puppet at (0, -1) with a torso 1.6 long, a head, two arms and a face at (0, 1.5) above it, and the dance's
/// faces, resting one first.
inline std::string PuppetJson(const std::string& root) {
    return R"({"name": "Baby", "position": [0, -1, 0], "components": [
     {"type": "Pudlet.BabyPuppet.Puppet", "fields": {"TargetDistanceLimit": 2}},
     {"type": "Pudlet.BabyPuppet.LookController"},
     {"type": "Pudlet.BabyPuppet.BodyAnimator"}],
   "children": [
    {"name": "Torso", "components": [
       {"type": "Pudlet.BabyPuppet.Torso", "fields": {"Key": "Torso", "LocalEndPoint": [0, 1.6],
          "AngularRange": 20, "AngularMass": 2, "AngularStiffness": 0.05, "AngularDamping": 0.15,
          "RadialRange": 0.2, "RadialMass": 4, "RadialStiffness": 0.1, "RadialDamping": 0.2}},
       {"type": "Pudlet.BabyPuppet.TorsoAnimator"}],
     "children": [{"name": "Neck", "position": [0, 1.5, 0], "components": [{"type": "Pudlet.BabyPuppet.BodyPartSocket"}]}]},
    {"name": "ArmLeft", "position": [-0.5, 1, 0], "components": [
       {"type": "Pudlet.BabyPuppet.Arm", "fields": {"Key": "ArmLeft", "LocalEndPoint": [-0.6, 0],
          "AngularRange": 60, "AngularMass": 1, "AngularStiffness": 0.1, "AngularDamping": 0.2}},
       {"type": "Pudlet.BabyPuppet.BodyPartAnimator"}]},
    {"name": "Head", "position": [0, 1.5, 0], "components": [
       {"type": "Pudlet.BabyPuppet.Head", "fields": {"Key": "Head", "LocalEndPoint": [0, 1.1],
          "Socket": {"ref": ")" +
           root + R"(/Baby/Torso/Neck", "type": "Pudlet.BabyPuppet.BodyPartSocket"},
          "AngularRange": 10, "AngularMass": 2, "AngularStiffness": 0.1, "AngularDamping": 0.2}},
       {"type": "Pudlet.BabyPuppet.BodyPartAnimator"}],
     "children": [{"name": "Face", "components": [{"type": "Pudlet.BabyPuppet.Face"}, {"type": "Pudlet.BabyPuppet.FaceAnimator"}]}]},
    {"name": "BodyBehaviours", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
       {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]}]},
    {"name": "FaceBehaviours", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
       )" + Face("Cooldown") +
           "," + Face("Warmup") + "," + Face("Dance") + R"(]}]})";
}

inline std::string MovesJson() {
    return R"({"name": "Sway", "components": [{"type": "Pudlet.Dance.DanceMove", "fields": {"DurationInSteps": 4}}]},
              {"name": "Hop", "components": [{"type": "Pudlet.Dance.DanceMove", "fields": {"DurationInSteps": 2}}]})";
}

struct DanceScene {
    Engine::Node* root = nullptr;
    Pudlet::Dance::DanceSceneController* scene = nullptr;
    Pudlet::Dance::DanceMoveController* dance = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
};

/// Loads the scene in the place of the shipped dance scene, so that the navigator takes its controller for the
/// current one. The children go under the root; the driver "Driver" holds the moves.
inline DanceScene LoadDanceScene(const std::string& children, bool withPuppet = true,
                                 const std::string& moves = MovesJson()) {
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    Engine::Time::SetTargetFrameRate(60);
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    std::string json = R"({"nodes": [{"name": "Dance",
        "components": [{"type": "Pudlet.Dance.DanceSceneController"}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            {"name": "Driver", "components": [{"type": "Pudlet.Dance.DanceMoveController"},
                {"type": "Pudlet.Dance.DanceItemInstrument"}, {"type": "Pudlet.Dance.PoseAdapter"}],
             "children": [)" +
                       moves + R"(]},
            {"name": "Bubbles", "position": [0, 0, -1], "components": [{"type": "Pudlet.Dance.DanceBubbleController"},
                {"type": "KavoUtils.DepthGroup", "fields": {"Spacing": 0.01, "CompactOnRemove": true}}],
             "children": [{"name": "Pool", "components": [{"type": "Pudlet.Dance.DanceBubblePool", "fields": {"m_Maximum": 1}}],
               "children": [{"name": "Bubble", "components": [{"type": "Pudlet.Dance.DanceBubble",
                   "fields": {"Scale": 0.3, "Duration": 1}}]}]}]})" +
                       (withPuppet ? "," + PuppetJson("Dance") : std::string()) +
                       (children.empty() ? "" : "," + children) + R"(]}]})";
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    Engine::Scene& loaded = Engine::World::Get().LoadScene("Assets/activities/dance/Dance.scene", *data);
    Engine::Node& root = *loaded.Roots().front();
    DanceScene dance;
    dance.root = &root;
    dance.scene = root.GetComponent<Pudlet::Dance::DanceSceneController>();
    dance.dance = root.Find("Driver")->GetComponent<Pudlet::Dance::DanceMoveController>();
    if (withPuppet)
        dance.puppet = root.Find("Baby")->GetComponent<Pudlet::BabyPuppet::Puppet>();
    // The navigator takes the scene in at once, which starts the intro; tests show their toys themselves.
    dance.scene->StopRoutines(Pudlet::Dance::DanceSceneController::INTRO_ROUTINE);
    return dance;
}

inline std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

inline Pudlet::Dance::DanceItem& Item(DanceScene& dance, const std::string& path) {
    return *dance.root->Find(path)->GetComponent<Pudlet::Dance::DanceItem>();
}

}  // namespace DanceTesting
