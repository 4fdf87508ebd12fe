/*
 * Builds a bath scene as JSON text, loads it into the world and hands back pointers to its parts.
 * ItemJson, SoundsJson and TubJson each write one node; LoadBathScene joins them under a root
 * named Bath, parses and loads the whole, then gives the sounds their clip. Names tie it together:
 * the refs in the JSON, the Find calls and the results of FaceName and BodyName rest on the same
 * strings. No frame is run here, so a test must step the scene itself.
 */
#pragma once

// A small bath scene: the controller with its behaviour driver and sound controller, a level water line at y 0
// from x -3 to 3 with its bubble and splash spawners, the sponge, two toys in a stash under the water, and a bare
// puppet whose hands reach from x -0.5 to 0.5. The camera sees y -2 .. 2.

#include <string>
#include <vector>

#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_set_element.h"
#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/bath/bath_behaviour_controller.h"
#include "pudlet/activities/bath/bath_scene_controller.h"
#include "pudlet/activities/bath/bath_sound_controller.h"
#include "pudlet/activities/bath/bath_sponge.h"
#include "pudlet/activities/bath/bath_toy.h"
#include "pudlet/activities/bath/bath_toy_stash.h"
#include "pudlet/activities/bath/tub.h"
#include "pudlet/activities/bath/tub_bubble_controller.h"
#include "pudlet/activities/bath/tub_splash_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace BathTesting {

// ItemJson writes its layer 4 out as a literal, so changing this constant does not move the items.
constexpr int WATER_LAYER = 4;
// SoundsJson makes one node for each name and LoadBathScene finds the same nodes again to give
// them a clip, so a sound added here gets both. The Loop choice in SoundsJson compares against
// these exact spellings.
constexpr const char* SOUNDS[] = {"Pick Up Sponge", "Pick Up Toy", "Drop Toy", "Toy Emerge", "Hose Spray", "Scrub"};

/// A bath item of the given type, `w` x `h` units, its bottom marker at its lowest point.
inline std::string ItemJson(const std::string& name, const std::string& type, const std::string& position, float w,
                            float h, const std::string& fields) {
    // Extents are half sizes, measured from the item's centre: an item 0.6 square gives 0.3 and
    // 0.3, and its Bottom marker sits at y -0.3.
    std::string extents = "[" + std::to_string(w / 2) + ", " + std::to_string(h / 2) + "]";
    // The arguments are pasted in unescaped: position must be a JSON array and fields a JSON
    // object, "{}" when there is nothing to set. The touch area refers to its camera by path, so
    // the scene around the item needs a root named Bath with a child MainCamera.
    return R"({"name": ")" + name + R"(", "layer": 4, "position": )" + position + R"(,
        "components": [
            {"type": "KavoTouch.TouchArea", "fields": {"UseRendererBounds": false, "Extents": )" +
           extents + R"(, "Camera": {"ref": "Bath/MainCamera", "type": "Engine.Camera"}}},
            {"type": ")" +
           type + R"(", "fields": )" + fields + R"(}],
        "children": [{"name": "Bottom", "position": [0, )" +
           std::to_string(-h / 2) + R"(, 0], "components": [{"type": "Pudlet.Bath.BathItemBottomMarker"}]}]})";
}

// Puts the sound controller and the audio set on one node, with an element child for each sound.
// Only Scrub and Hose Spray loop; the others play through once.
inline std::string SoundsJson() {
    std::string children;
    // The comma goes before every element but the first, which is recognised by the text still
    // being empty; a trailing comma would not be valid JSON.
    for (const char* sound : SOUNDS)
        children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + sound +
                    R"(", "components": [{"type": "KavoAudio.AudioSetElement", "fields": {"MaxChannels": 2, "Loop": )" +
                    (std::string(sound) == "Scrub" || std::string(sound) == "Hose Spray" ? "true" : "false") + "}}]}";
    return R"({"name": "Sounds", "components": [{"type": "Pudlet.Bath.BathSoundController"}, {"type": "KavoAudio.AudioSet"}],
        "children": [)" +
           children + "]}";
}

/// A tub at the origin: markers at (-3, 0), (0, 0) and (3, 0); pools of `bubbles` bubbles and of drops.
inline std::string TubJson(int bubbles = 20) {
    // With the three markers at y 0 the water line is y 0 everywhere, so an item's depth is simply
    // minus the y of its bottom. The bubbles argument limits the bubble pool alone; the pool of
    // drops keeps its own default. Both spawners use a spacing of 0.3, so an item 0.6 wide spans
    // two steps.
    return R"({"name": "Tub", "components": [{"type": "Pudlet.Bath.Tub"}], "children": [
        {"name": "M0", "position": [-3, 0, 0], "components": [{"type": "Pudlet.Bath.TubFoamSurfaceMarker"}]},
        {"name": "M1", "position": [0, 0, 0], "components": [{"type": "Pudlet.Bath.TubFoamSurfaceMarker"}]},
        {"name": "M2", "position": [3, 0, 0], "components": [{"type": "Pudlet.Bath.TubFoamSurfaceMarker"}]},
        {"name": "Bubbles", "components": [{"type": "Pudlet.Bath.TubBubbleController", "fields": {"Spacing": 0.3}}],
         "children": [{"name": "Pool", "components": [{"type": "Pudlet.Bath.TubBubblePool", "fields": {"m_Maximum": )" +
           std::to_string(bubbles) + R"(}}],
            "children": [{"name": "Bubble", "components": [{"type": "Pudlet.Bath.TubBubble", "fields": {
                "Scale": 0.1, "Duration": 1, "Lift": 0.001}}]}]}]},
        {"name": "Splashes", "components": [{"type": "Pudlet.Bath.TubSplashController", "fields": {
            "Spacing": 0.3, "InputSpeedThreshold": 0.05, "InputSpeedLimit": 1}}],
         "children": [{"name": "Pool", "components": [{"type": "Pudlet.Bath.TubSplashParticlePool"}],
            "children": [{"name": "Drop", "components": [{"type": "Pudlet.Bath.TubSplashParticle", "fields": {
                "Scale": 0.1, "Gravity": 0.01, "Floor": -1}}]}]}]}]})";
}

// Plain pointers into the loaded scene, which owns the nodes and components. Copying the struct
// copies no scene, and the pointers must not be used once that scene is gone.
struct BathScene {
    Engine::Node* root = nullptr;
    Pudlet::Bath::BathSceneController* scene = nullptr;
    Pudlet::Bath::BathBehaviourController* driver = nullptr;
    Pudlet::Bath::BathSoundController* sounds = nullptr;
    Pudlet::Bath::Tub* tub = nullptr;
    Pudlet::Bath::BathSponge* sponge = nullptr;
    // Its toys, Duck and Boat, share the stash's place at (2, -1), which is under the water line
    // and out of the puppet's reach.
    Pudlet::Bath::BathToyStash* stash = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
};

/// Loads the scene in the place of the shipped bath, so that the scene navigator takes its controller for the
/// current one; `extra` adds children to its root.
inline BathScene LoadBathScene(const std::string& extra = "") {
    // The 4:3 screen fixes how wide the camera sees: half the height is 2, so half the width is 2
    // * 800 / 600, about 2.67. The tub's end markers at -3 and 3 therefore lie just off screen.
    Engine::Device::SetScreenSize(Engine::Vector2Int(800, 600));
    // Called for its effect alone, ahead of loading the scene whose components play sounds.
    KavoAudio::AudioManager::Instance();
    std::string error;
    // EXPECT is used here because gtest's ASSERT macros return without a value and so cannot stand
    // in a function that returns a BathScene. A failure is recorded with its message and the
    // function goes on.
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    // MinExpressionDuration 0 lets reactions follow one another at once; a test that needs the
    // delay raises it on the driver. Arms find their sockets by full path, so renaming Bath, Baby
    // or a shoulder means changing the refs too. The text of extra is pasted directly after the
    // closing brace of Baby, so unless empty it must begin with a comma, as in a comma followed by
    // {"name": "X"}.
    std::string json = R"({"nodes": [{"name": "Bath",
        "components": [{"type": "Pudlet.Bath.BathSceneController"},
            {"type": "Pudlet.Bath.BathBehaviourController", "fields": {
                "MinExpressionDuration": 0, "WinceDuration": 1, "TimeUntilBored": 5}}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            )" + SoundsJson() +
                       ",\n" + TubJson() + ",\n" +
                       ItemJson("Sponge", "Pudlet.Bath.BathSponge", "[-2, 1, 0]", 1.0f, 0.5f,
                                R"({"Gravity": 0.01, "Buoyancy": 0.05, "Resistance": 0.1, "BubbleSpacing": 0.2})") +
                       R"(,
            {"name": "Stash", "position": [2, -1, 0], "components": [{"type": "Pudlet.Bath.BathToyStash"}], "children": [)" +
                       ItemJson("Duck", "Pudlet.Bath.BathToy", "[0, 0, 0]", 0.6f, 0.6f, "{}") + "," +
                       ItemJson("Boat", "Pudlet.Bath.BathToy", "[0, 0, 0]", 0.6f, 0.6f, "{}") + R"(]},
            {"name": "Baby", "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
                {"name": "ShoulderLeft", "position": [-0.5, 0, 0], "components": [{"type": "Pudlet.BabyPuppet.BodyPartSocket"}]},
                {"name": "ShoulderRight", "position": [0.5, 0, 0], "components": [{"type": "Pudlet.BabyPuppet.BodyPartSocket"}]},
                {"name": "ArmLeft", "position": [-0.5, 0, 0], "components": [{"type": "Pudlet.BabyPuppet.Arm", "fields": {"Key": "ArmLeft",
                    "Socket": {"ref": "Bath/Baby/ShoulderLeft", "type": "Pudlet.BabyPuppet.BodyPartSocket"}}}]},
                {"name": "ArmRight", "position": [0.5, 0, 0], "components": [{"type": "Pudlet.BabyPuppet.Arm", "fields": {"Key": "ArmRight",
                    "Socket": {"ref": "Bath/Baby/ShoulderRight", "type": "Pudlet.BabyPuppet.BodyPartSocket"}}}]},
                {"name": "Bodies", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
                    {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]},
                    {"name": "Reach", "components": [{"type": "Pudlet.BabyPuppet.ReachBodyBehaviour"}]},
                    {"name": "Avoid", "components": [{"type": "Pudlet.BabyPuppet.AvoidBodyBehaviour"}]}]},
                {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
                    {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]},
                    {"name": "OnGrabItem", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]},
                    {"name": "OnSplashItem", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]},
                    {"name": "OnWash", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]},
                    {"name": "OnWashEnd", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]},
                    {"name": "OnPoke", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]}]}]})" +
                       extra + "]}]}";
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    // The JSON has a single top node, so the front root is Bath. The reference points into the
    // world's scene and outlives this function.
    Engine::Node& root = *Engine::World::Get().LoadScene("Assets/activities/bath/Bath.scene", *data).Roots().front();
    // 44100 samples in one channel at 44100 a second. The one clip is shared by all the sounds, so
    // tests tell them apart by element name or player, not by content.
    auto clip = Engine::AudioClip::FromSamples(std::vector<float>(44100, 0.1f), 1, 44100, "sound");  // one second
    for (const char* sound : SOUNDS)
        root.Find(std::string("Sounds/") + sound)->GetComponent<KavoAudio::AudioSetElement>()->SetPlaybackClip(clip);
    // The parts are looked up by the node names written in the JSON above, and each Find result is
    // used directly, so a node renamed there must be renamed here as well.
    BathScene bath;
    bath.root = &root;
    bath.scene = root.GetComponent<Pudlet::Bath::BathSceneController>();
    bath.driver = root.GetComponent<Pudlet::Bath::BathBehaviourController>();
    bath.sounds = root.Find("Sounds")->GetComponent<Pudlet::Bath::BathSoundController>();
    bath.tub = root.Find("Tub")->GetComponent<Pudlet::Bath::Tub>();
    bath.sponge = root.Find("Sponge")->GetComponent<Pudlet::Bath::BathSponge>();
    bath.stash = root.Find("Stash")->GetComponent<Pudlet::Bath::BathToyStash>();
    bath.puppet = root.Find("Baby")->GetComponent<Pudlet::BabyPuppet::Puppet>();
    return bath;
}

// Gives the name of the node that carries the current face behaviour, one of the children of Faces
// such as "OnWash". Without a behaviour it gives an empty string, so a test comparing names fails
// with a readable message instead of following a null pointer.
inline std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : "";
}

// Works like FaceName for the children of Bodies: "Idle", "Reach" or "Avoid", or empty when no
// body behaviour is set.
inline std::string BodyName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* body = puppet.BodyBehaviour();
    return body ? body->GetNode().Name() : "";
}

}  // namespace BathTesting
