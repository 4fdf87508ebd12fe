/*
 * Builds a working birthday party out of a JSON string and hands tests the pointers they need to
 * drive it. The loader sets the global device, clock and input state, loads the JSON as a scene,
 * looks up the main components by node path and runs one frame. Tests then advance time with Frame
 * and Frames and read the outcome as node names: which face, which body, which gift. The node
 * names in the JSON are therefore part of the contract, as the lookups and the expectations both
 * spell them out.
 */
#pragma once

// A small party: the controller with its sound set, a camera of half-height 2 over a 1136 x 640 screen (160
// pixels to the unit, the origin in the middle), the table's corner at (-1.2, -0.75), the supply at (-2, 1) with a
// toy, a food (0.6 tall) and a balloon gift in three categories and two boxes, the cloud, the unwrap dance with two
// moves, the hat, and a puppet at (0, 0) with its mouth at (0, 0.2), a hat socket and the party's faces and bodies.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/birthday/birthday_scene_controller.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/activities/birthday/gift_controller.h"
#include "pudlet/activities/birthday/puppet_master.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"

namespace BirthdayTesting {

// Follows from the screen height and the camera: 640 / (2 * 2) = 160. Change it together with
// SetScreenSize in the loader and OrthographicSize in the scene, or fingers land beside what they
// aim at.
constexpr float PIXELS_PER_UNIT = 160;
// Half of 1136 x 640, since the camera looks straight at the world's origin.
constexpr Engine::Vector2 SCREEN_CENTER{568, 320};

using FoundationTesting::Frame;
using FoundationTesting::Frames;

// Does not flip y, so up in the world is a larger pixel y: the supply at (-2, 1) comes out as (568
// - 320, 320 + 160) = (248, 480).
inline Engine::Vector2 ScreenPoint(Engine::Vector2 world) {
    return SCREEN_CENTER + world * PIXELS_PER_UNIT;
}

// Feeds a single event, with the place given in world units. A gesture takes one call for each
// phase, all with the same finger id so that they count as one touch.
inline void Finger(Engine::PointerEvent::Kind kind, Engine::Vector2 world, int finger = 1) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = ScreenPoint(world);
    Engine::Input::Feed(event);
}

// Gives one component object without a comma around it, to be spliced into a "components" list.
// The extents are half sizes: the cake's 0.3 makes it 0.6 tall.
inline std::string Area(float x, float y) {
    // The size is stated here because the Art renderers in this scene name no mesh to measure. The
    // camera reference is a path that starts with the root's own name, so renaming either node
    // breaks it.
    return R"({"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": "Birthday/MainCamera", "type": "Engine.Camera"},
        "UseRendererBounds": false, "UseUnboundTouches": true, "Extents": [)" +
           std::to_string(x) + "," + std::to_string(y) + "]}}";
}

// The node's name is what SetFaceBehaviour is given and what FaceName returns, so it has to match
// the reaction's name letter for letter.
inline std::string Face(const std::string& name) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviour"}]})";
}

inline std::string SceneJson() {
    std::string faces;
    // JSON allows no trailing comma, so the comma goes in front of each face but the first: 13
    // names, 12 commas.
    for (const char* name :
         {"Idle", "OnNewGift", "OnGrabGift", "OnWantFood", "OnDontWantFood", "OnCantReachGift", "OnDiscardGift",
          "OnUnwrapGift", "OnUnwrapGiftLookUp", "OnOpenGift", "OnEat", "OnBalloonPopHappy", "OnBalloonPopScared"})
        faces += (faces.empty() ? "" : ",") + Face(name);
    // The raw string is cut wherever a touch area or the list of faces is spliced in, so brackets
    // opened in one piece close in a later one. The gifts and boxes below "Gifts" are templates
    // that get cloned. Two boxes and three categories are enough for the supply to have another
    // one to change to.
    return R"({"nodes": [{"name": "Birthday",
        "components": [{"type": "Pudlet.Birthday.BirthdaySceneController"}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            {"name": "Sounds", "components": [{"type": "KavoAudio.AudioSet"}]},
            {"name": "Table", "position": [-1.2, -0.75, 0], "components": [{"type": "Pudlet.Birthday.Table"}]},
            {"name": "Gifts", "position": [-2, 1, -0.5], "components": [{"type": "Pudlet.Birthday.GiftController"}], "children": [
              {"name": "Toys", "components": [{"type": "Pudlet.Birthday.GiftList"}], "children": [
                {"name": "Toy", "components": [{"type": "Pudlet.Birthday.AnimatingGift"}, )" +
           Area(0.4f, 0.4f) + R"(], "children": [
                  {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]}]},
              {"name": "Food", "components": [{"type": "Pudlet.Birthday.GiftList"}], "children": [
                {"name": "Cake", "components": [{"type": "Pudlet.Birthday.FoodGift", "fields": {"Type": "Food"}}, )" +
           Area(0.3f, 0.3f) + R"(], "children": [
                  {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]},
                  {"name": "Crumbs", "components": [{"type": "Engine.ParticleSystem", "fields": {"PlayOnWake": false}}]}]}]},
              {"name": "Balloons", "components": [{"type": "Pudlet.Birthday.GiftList"}], "children": [
                {"name": "Bunch", "components": [{"type": "Pudlet.Birthday.BalloonGift", "fields": {"Type": "Balloon"}}, )" +
           Area(0.4f, 0.4f) + R"(], "children": [
                  {"name": "Balloon", "components": [{"type": "Pudlet.Birthday.Balloon"}, )" +
           Area(0.3f, 0.4f) + R"(], "children": [
                    {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]}]}]},
              {"name": "Boxes", "components": [{"type": "Pudlet.Birthday.BoxList"}], "children": [
                {"name": "Red", "components": [{"type": "Pudlet.Birthday.Giftbox"}], "children": [
                  {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]},
                  {"name": "Bits", "active": false, "components": [{"type": "KavoMesh.MeshAnimator"}]}]},
                {"name": "Blue", "components": [{"type": "Pudlet.Birthday.Giftbox"}], "children": [
                  {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]},
                  {"name": "Bits", "active": false, "components": [{"type": "KavoMesh.MeshAnimator"}]}]}]}]},
            {"name": "Cloud", "position": [0, 0.4, -1], "components": [{"type": "Pudlet.Birthday.CloudController"}], "children": [
              {"name": "Puff", "components": [{"type": "KavoMesh.MeshAnimator"}]}]},
            {"name": "Dance", "components": [{"type": "Pudlet.Birthday.OpenGiftAnimator"}, {"type": "Pudlet.Dance.PoseAdapter"}], "children": [
              {"name": "OneAtATime", "components": [{"type": "Pudlet.Dance.DanceMove", "fields": {"DurationInSteps": 8}}]},
              {"name": "OneAtATimeLookUp", "components": [{"type": "Pudlet.Dance.DanceMove", "fields": {"DurationInSteps": 8}}]}]},
            {"name": "PartyHat", "components": [{"type": "Pudlet.Dress.Hat"}]},
            {"name": "Driver", "components": [{"type": "Pudlet.Birthday.PuppetMaster"}], "children": [
              {"name": "Baby", "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
                {"name": "Face", "position": [0, 0.2, 0], "components": [{"type": "Pudlet.BabyPuppet.Face"}], "children": [
                  {"name": "Mouth", "components": [{"type": "Pudlet.BabyPuppet.FacePart", "fields": {"Key": "Mouth"}}]}]},
                {"name": "HatSocket", "position": [0, 0.8, 0], "components": [{"type": "Pudlet.Dress.DressItemSocket",
                  "fields": {"Key": "Hat", "ItemContainer": {"ref": "Birthday/Driver/Baby/HatSocket/Items"}}}],
                 "children": [{"name": "Items"}]},
                {"name": "Bodies", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
                  {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]},
                  {"name": "Reach", "components": [{"type": "Pudlet.BabyPuppet.ReachBodyBehaviour"}]},
                  {"name": "Avoid", "components": [{"type": "Pudlet.BabyPuppet.AvoidBodyBehaviour"}]}]},
                {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
                  )" +
           faces + R"(]}]}]}]}]})";
}

// Plain pointers into the loaded scene, which owns the nodes. Copying this struct copies no part
// of the party, and the pointers are good only as long as those nodes live.
struct BirthdayScene {
    // Gifts brought in become direct children of this node, while the templates stay deeper, under
    // "Gifts".
    Engine::Node* root = nullptr;
    Pudlet::Birthday::BirthdaySceneController* scene = nullptr;
    Pudlet::Birthday::PuppetMaster* driver = nullptr;
    Pudlet::Birthday::GiftController* supply = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;

    /// The gift in play: the last one the supply brought in that still lives.
    Pudlet::Birthday::Gift* GiftInPlay() const {
        Pudlet::Birthday::Gift* found = nullptr;
        // Looks at direct children alone, so the templates are not mistaken for gifts. The scan
        // does not stop at a match: with eaten food still in the scene and a newer toy after it,
        // the toy is returned. A gift marked for destruction may still be in the list and is
        // skipped.
        for (size_t i = 0; i < root->ChildCount(); ++i)
            if (auto* gift = root->Child(i).GetComponent<Pudlet::Birthday::Gift>();
                gift && !root->Child(i).IsMarkedForDestroy())
                found = gift;
        // Null when no gift is in play, as in the first two seconds.
        return found;
    }
};

/// Loads the party in the place of the shipped scene, so that the navigator takes its controller for the current
/// one, and runs its first frame (the lists hide their templates, the hat goes on).
inline BirthdayScene LoadBirthdayScene() {
    // These settings are global and outlast a test, so each load sets them again, before any node
    // of the scene wakes.
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    Engine::Device::SetDpi(160.0f);
    // Makes frame counts readable as time: the tests take 60 frames for a second.
    Engine::Time::SetTargetFrameRate(60);
    Engine::Input::Reset();
    std::string error;
    // EXPECT rather than ASSERT, because a fatal assertion can stand only in a function returning
    // void. A failure is recorded and the load goes on.
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(SceneJson(), &error);
    EXPECT_TRUE(data) << error;
    Engine::Scene& loaded = Engine::World::Get().LoadScene("Assets/activities/birthday/Birthday.scene", *data);
    Engine::Node& root = *loaded.Roots().front();
    BirthdayScene party;
    party.root = &root;
    party.scene = root.GetComponent<Pudlet::Birthday::BirthdaySceneController>();
    // Paths given to Find start below the root, unlike the references in the JSON, which include
    // "Birthday".
    party.driver = root.Find("Driver")->GetComponent<Pudlet::Birthday::PuppetMaster>();
    party.supply = root.Find("Gifts")->GetComponent<Pudlet::Birthday::GiftController>();
    party.puppet = root.Find("Driver/Baby")->GetComponent<Pudlet::BabyPuppet::Puppet>();
    // Runs after the lookups, since this frame may already move nodes, such as the hat into its
    // socket. Frame counts in the tests begin after it.
    Frame();
    return party;
}

// Gives an empty string when no face behaviour is active, so a comparison fails with a readable
// message instead of a crash.
inline std::string FaceName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* face = puppet.FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

// The body's counterpart of FaceName: "Idle", "Reach" or "Avoid" in this scene, or empty without a
// behaviour.
inline std::string BodyName(Pudlet::BabyPuppet::Puppet& puppet) {
    auto* body = puppet.BodyBehaviour();
    return body ? body->GetNode().Name() : std::string();
}

}  // namespace BirthdayTesting
