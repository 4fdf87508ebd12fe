/*
 * Builds a complete diaper scene from JSON held in memory and hands tests typed pointers into it,
 * along with helpers to touch it and to run its cycle. A test first calls LoadDiaperScene, which
 * mounts the data, sets up input and screen, loads the nodes and gives the controller its loose
 * diaper template. It then alternates Finger events with Frame calls and reads the outcome through
 * the returned DiaperScene. FillAndFinish brings the cycle to the point where the diaper can be
 * pulled, while StopCycle halts the cycle. World positions, screen size and camera height are tied
 * together by numbers, so a change to one has to be carried through to the others.
 */
#pragma once

// A small diaper scene: the controller, its sound controller, a bare puppet with the cycle's faces under the
// behaviour driver, the worn diaper, the stain, the trash can, the tissue box with its source tissue and Plivet.
// The view is 1136 x 640 pixels under a camera of half height 2: 160 pixels to the unit, the origin in the middle.

#include <memory>
#include <string>

#include "foundation/scene_fixture.h"
#include "platform/assets/resources.h"
#include "platform/assets/template.h"
#include "platform/core/data.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/activities/diaper/diaper_overlay.h"
#include "pudlet/activities/diaper/diaper_scene_controller.h"
#include "pudlet/activities/diaper/dirty_diaper.h"
#include "pudlet/activities/diaper/plivet_controller.h"
#include "pudlet/activities/diaper/puppet_master.h"
#include "pudlet/activities/diaper/stain_controller.h"
#include "pudlet/activities/diaper/tissue.h"
#include "pudlet/activities/diaper/tissue_box.h"
#include "pudlet/activities/diaper/trashcan.h"
#include "pudlet/puppet/puppet.h"

namespace DiaperTesting {

// Follows from the screen and the camera: 640 pixels show twice the half height of 2, and 640 / 4
// = 160. It must change together with the screen size or the camera's OrthographicSize set in
// LoadDiaperScene.
constexpr float PIXELS_PER_UNIT = 160.0f;

// The offset is half of 1136 x 640, where the world origin appears, and y grows upward in both
// spaces. The worn diaper at (0, -1) gives (568, 320 - 160) = (568, 160).
inline Engine::Vector2 ScreenPoint(Engine::Vector2 world) {
    return Engine::Vector2(568.0f, 320.0f) + world * PIXELS_PER_UNIT;
}

/// A finger at a world point: pressed, moved or lifted.
inline void Finger(Engine::PointerEvent::Kind kind, Engine::Vector2 world, int finger = 1) {
    Engine::PointerEvent event;
    event.Type = kind;
    // Down, Move and Up of one drag must carry the same id to count as one finger; the default of
    // 1 does this for tests with a single touch, and a second finger needs another id.
    event.FingerId = finger;
    // Events carry pixels, so the world point is converted here and callers can use the same
    // coordinates as the scene's JSON.
    event.Position = ScreenPoint(world);
    Engine::Input::Feed(event);
}

using FoundationTesting::Frame;
using FoundationTesting::Frames;

inline std::string Face(const std::string& name, const std::string& type = "Pudlet.BabyPuppet.FaceBehaviour") {
    // Yields one JSON object without a trailing comma, so the caller puts the commas between
    // faces. Both strings go in unescaped and must hold no quotes or backslashes.
    return R"({"name": ")" + name + R"(", "components": [{"type": ")" + type + R"("}]})";
}

/// The loose diaper: its root at its middle, with a mesh container and a renderer.
inline std::shared_ptr<Engine::Template> LooseDiaperTemplate() {
    std::string error;
    // The refs are paths that start at the template's own root, LooseDiaper, so renaming or moving
    // a node means changing the refs that pass through it.
    std::optional<Engine::Data> data = Engine::Data::ParseJson(R"({"nodes": [{"name": "LooseDiaper",
        "components": [{"type": "Pudlet.Diaper.DirtyDiaper", "fields": {
            "MeshContainer": {"ref": "LooseDiaper/Mesh"}, "DiaperRenderer": {"ref": "LooseDiaper/Mesh/Art"},
            "TrashcanOverlap": {"ref": "LooseDiaper/Overlap"}}}],
        "children": [{"name": "Mesh", "children": [{"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]},
                     {"name": "Overlap", "position": [0, -0.2, 0]}]}]})",
                                                               &error);
    // The ASSERT macros of GoogleTest compile only in functions returning void, so the helpers
    // that return a value check with EXPECT.
    EXPECT_TRUE(data) << error;
    std::shared_ptr<Engine::Template> loose = Engine::Template::FromData(*data, error);
    EXPECT_TRUE(loose) << error;
    return loose;
}

// Plain pointers into the loaded scene, owning nothing: they are of use only as long as that
// scene's nodes live. The loose diaper has no entry because it does not exist until the worn one
// is pulled off; tests ask the controller for it then.
struct DiaperScene {
    Engine::Node* root = nullptr;
    Pudlet::Diaper::DiaperSceneController* scene = nullptr;
    Pudlet::Diaper::PuppetMaster* driver = nullptr;
    Pudlet::BabyPuppet::Puppet* puppet = nullptr;
    Pudlet::Diaper::DiaperOverlay* overlay = nullptr;
    Pudlet::Diaper::StainController* stain = nullptr;
    Pudlet::Diaper::Trashcan* can = nullptr;
    Pudlet::Diaper::TissueBox* box = nullptr;
    Pudlet::Diaper::PlivetController* plivet = nullptr;
};

/// The worn diaper is at (0, -1) (touch it within 0.3); the stain's box at (0, -0.6) is 0.6 x 0.4; the can stands
/// at (2, -1.5), its opening between x 1.75 and 2.25 at y -0.8; the tissue box at (-2, -1.5) is pulled from
/// (-2, -1.3). Plivet slides from (-4, 0) to (-1.5, 0).
inline DiaperScene LoadDiaperScene() {
    std::string error;
    EXPECT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    Engine::Input::Reset();
    // ScreenPoint relies on exactly this size for its centre of (568, 320).
    Engine::Device::SetScreenSize(Engine::Vector2Int(1136, 640));
    // At 160 dots per inch and 160 pixels per unit, one world unit measures one inch on this
    // device.
    Engine::Device::SetDpi(160.0f);
    // Child positions are relative to the parent. The can's bounds at x -0.25 and 0.25, y 0.7,
    // under a can at (2, -1.5) give the opening from 1.75 to 2.25 at y -0.8. The overlay's Center
    // adds z -0.3 to the overlay's -0.3, so a diaper made there starts at z -0.6. From and To are
    // siblings of Plivet, not children, so they stay put while it slides. Refs are full paths
    // starting at Diaper.
    std::string json = R"({"nodes": [{"name": "Diaper",
        "components": [{"type": "Pudlet.Diaper.DiaperSceneController"}],
        "children": [
            {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Engine.Camera", "fields": {"OrthographicSize": 2}}]},
            {"name": "Sounds", "components": [{"type": "Pudlet.Diaper.DiaperSoundController"}, {"type": "KavoAudio.AudioSet"}]},
            {"name": "Baby", "components": [{"type": "Pudlet.Diaper.PuppetMaster"}], "children": [
              {"name": "Sparkle", "components": [{"type": "Engine.ParticleSystem", "fields": {"PlayOnWake": false}}]},
              {"name": "Puppet", "components": [{"type": "Pudlet.BabyPuppet.Puppet"}], "children": [
                {"name": "Bodies", "components": [{"type": "Pudlet.BabyPuppet.BodyBehaviourController"}], "children": [
                    {"name": "Idle", "components": [{"type": "Pudlet.BabyPuppet.IdleBodyBehaviour"}]},
                    {"name": "Avoid", "components": [{"type": "Pudlet.BabyPuppet.AvoidBodyBehaviour"}]}]},
                {"name": "Faces", "components": [{"type": "Pudlet.BabyPuppet.FaceBehaviourController"}], "children": [
                    )" +
                       Face("OnSceneEnter") + "," + Face("OnDiaperFill", "Pudlet.Diaper.DiaperFillFaceBehaviour") +
                       "," + Face("OnPostDiaperFill") + "," +
                       Face("AvoidDiaper", "Pudlet.BabyPuppet.AvoidFaceBehaviour") + "," + Face("LookAtDirtyDiaper") +
                       "," + Face("OnDisposeDiaper") + "," + Face("OnGetTissue") + "," + Face("OnTissueDispose") + "," +
                       Face("OnWipe") + "," + Face("OnClean") + "," + Face("OnNewDiaper") + "," + Face("OnPoke") + "," +
                       Face("OnNeglect") + R"(]}]}]},
            {"name": "Overlay", "position": [0, -1, -0.3], "components": [
                {"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": "Diaper/MainCamera", "type": "Engine.Camera"}, "UseRendererBounds": false, "Extents": [0.3, 0.3], "m_Priority": 50}},
                {"type": "Pudlet.Diaper.DiaperOverlay", "fields": {"DiaperCenter": {"ref": "Diaper/Overlay/Center"},
                    "DiaperAnimator": {"ref": "Diaper/Overlay/Worn", "type": "KavoMesh.MeshAnimator"},
                    "DiaperStretchMesh": {"ref": "Diaper/Overlay/Stretch"}}}],
             "children": [{"name": "Center", "position": [0, -1.1, -0.3]},
                          {"name": "Worn", "components": [{"type": "KavoMesh.MeshAnimator"}]},
                          {"name": "Stretch", "active": false}]},
            {"name": "Stain", "position": [0, -0.6, 0], "components": [
                {"type": "Engine.BoxCollider2D", "fields": {"Size": [0.6, 0.4]}},
                {"type": "Pudlet.Diaper.StainController"}],
             "children": [{"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]},
            {"name": "Can", "position": [2, -1.5, 0], "components": [
                {"type": "Engine.BoxCollider2D", "fields": {"IsTrigger": true, "Size": [1, 1.6]}},
                {"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": "Diaper/MainCamera", "type": "Engine.Camera"}, "UseRendererBounds": false, "Extents": [0.3, 0.4]}},
                {"type": "KavoTouch.TouchAreaObserver"},
                {"type": "Pudlet.Diaper.Trashcan", "fields": {"Lid": {"ref": "Diaper/Can/Lid"},
                    "LidHeight": {"ref": "Diaper/Can/LidHeight"}, "ThrowHeight": {"ref": "Diaper/Can/ThrowHeight"},
                    "TrashedPosition": {"ref": "Diaper/Can/TrashedPosition"},
                    "LeftBound": {"ref": "Diaper/Can/LeftBound"}, "RightBound": {"ref": "Diaper/Can/RightBound"}}}],
             "children": [{"name": "Lid", "position": [-0.3, 0.7, 0]}, {"name": "LidHeight", "position": [0, 0.6, 0]},
                          {"name": "ThrowHeight", "position": [0, 0.7, 0]}, {"name": "TrashedPosition", "position": [0, 0.3, 0]},
                          {"name": "LeftBound", "position": [-0.25, 0.7, 0]}, {"name": "RightBound", "position": [0.25, 0.7, 0]}]},
            {"name": "Box", "position": [-2, -1.5, 0], "components": [
                {"type": "KavoTouch.TouchArea", "fields": {"Camera": {"ref": "Diaper/MainCamera", "type": "Engine.Camera"}, "UseRendererBounds": false, "Extents": [0.35, 0.3]}},
                {"type": "KavoTouch.TouchAreaObserver"},
                {"type": "Pudlet.Diaper.TissueBox", "fields": {"RotationParent": {"ref": "Diaper/Box/Turn"},
                    "PullBottom": {"ref": "Diaper/Box/PullBottom"}, "PullTop": {"ref": "Diaper/Box/PullTop"},
                    "PullTissue": {"ref": "Diaper/Box/Turn/Paper"}}}],
             "children": [{"name": "Turn", "children": [{"name": "Paper"}]},
                          {"name": "PullBottom", "position": [0, 0.2, 0]}, {"name": "PullTop", "position": [0, 0.4, 0]},
                          {"name": "Tissue", "components": [
                              {"type": "Engine.Rigidbody2D", "fields": {"BodyType": "Kinematic"}},
                              {"type": "Engine.CircleCollider2D", "fields": {"IsTrigger": true, "Radius": 0.2}},
                              {"type": "Pudlet.Diaper.Tissue", "fields": {"TissueMesh": {"ref": "Diaper/Box/Tissue/Flat"},
                                  "CrumpleMesh": {"ref": "Diaper/Box/Tissue/Crumpled"},
                                  "TissueStain": {"ref": "Diaper/Box/Tissue/Flat/Dirt", "type": "Engine.MeshRenderer"}}}],
                           "children": [{"name": "Flat", "children": [{"name": "Dirt", "components": [{"type": "Engine.MeshRenderer"}]}]},
                                        {"name": "Crumpled", "components": [{"type": "Engine.MeshRenderer"}]}]}]},
            {"name": "Plivet", "position": [-4, 0, 0], "components": [
                {"type": "Pudlet.Diaper.PlivetController", "fields": {"From": {"ref": "Diaper/From"},
                    "To": {"ref": "Diaper/To"}, "CleanDiaper": {"ref": "Diaper/Plivet/Clean"}}}],
             "children": [{"name": "Clean", "active": false}]},
            {"name": "From", "position": [-4, 0, 0]}, {"name": "To", "position": [-1.5, 0, 0]}]}]})";
    std::optional<Engine::Data> data = Engine::Data::ParseJson(json, &error);
    EXPECT_TRUE(data) << error;
    Engine::Scene& loaded = Engine::World::Get().LoadScene("Assets/activities/diaper/Diaper.scene", *data);
    // Diaper is the only root in the JSON. The Find paths below start beneath it, so they leave
    // out the Diaper prefix that the refs carry.
    Engine::Node& root = *loaded.Roots().front();
    DiaperScene diaper;
    diaper.root = &root;
    diaper.scene = root.GetComponent<Pudlet::Diaper::DiaperSceneController>();
    // The JSON does not set this field, so it is filled in here, before the test runs its first
    // frame and well before a pull needs the template.
    diaper.scene->DirtyDiaperObject = LooseDiaperTemplate();
    diaper.driver = root.Find("Baby")->GetComponent<Pudlet::Diaper::PuppetMaster>();
    // Taken from the driver rather than searched for, so tests act on the very puppet that the
    // driver controls.
    diaper.puppet = diaper.driver->GetPuppet();
    diaper.overlay = root.Find("Overlay")->GetComponent<Pudlet::Diaper::DiaperOverlay>();
    diaper.stain = root.Find("Stain")->GetComponent<Pudlet::Diaper::StainController>();
    diaper.can = root.Find("Can")->GetComponent<Pudlet::Diaper::Trashcan>();
    diaper.box = root.Find("Box")->GetComponent<Pudlet::Diaper::TissueBox>();
    diaper.plivet = root.Find("Plivet")->GetComponent<Pudlet::Diaper::PlivetController>();
    return diaper;
}

/// Stops the scene's cycle, for tests of one prop or of the driver alone.
inline void StopCycle(DiaperScene& diaper) {
    // The routine is chosen by its name as a string, so renaming it in the controller must be
    // repeated here; the compiler will not notice. Left running, the cycle would fill the diaper
    // after two seconds and change the face in the middle of a test.
    diaper.scene->StopRoutines("DiaperCycleAsync");
}

// Read from the driver, yet it also reflects a face that a test sets directly on the puppet.
inline std::string FaceName(const DiaperScene& diaper) {
    return diaper.driver->CurrentFace();
}

/// Runs frames until the cycle has filled the diaper and the fill face is over: the bare puppet's faces never end
/// by themselves, so the face is moved on by hand as the real fill expression would.
inline void FillAndFinish(DiaperScene& diaper) {
    // The fill comes after 2 s, about 120 frames at 60 per second, so 200 leaves room to spare and
    // still ends the loop if the face never appears. The face is checked before each frame, so a
    // call made when the fill face is already showing runs no frame here.
    for (int i = 0; i < 200 && FaceName(diaper) != "OnDiaperFill"; ++i)
        Frame();
    // Tells a loop that found the fill face from one that ran out of frames.
    EXPECT_EQ(FaceName(diaper), "OnDiaperFill");
    diaper.puppet->SetFaceBehaviour("OnSceneEnter");
    // Gives the cycle time to notice that the fill face is gone, mark the diaper full and move on.
    // The face is then OnPostDiaperFill, not the OnSceneEnter set above.
    Frames(2);
    // From here a press on the worn diaper pulls it off; before this it is ignored. The stain is
    // not visible yet, as its fade-in begins only 1.2 s after the fill.
    EXPECT_TRUE(diaper.scene->IsDiaperFull);
}

}  // namespace DiaperTesting
