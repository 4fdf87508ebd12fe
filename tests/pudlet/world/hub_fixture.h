#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/mesh/animator_fixture.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "foundation/scene_fixture.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/physics/box_collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/world_baby.h"
#include "pudlet/world/world_scene_controller.h"
#include "pudlet/world/wrap.h"
#include "pudlet/world/wrap_controller.h"

namespace HubTesting {

using Engine::Node;
using Engine::Vector2;
using Engine::Vector3;
using Pudlet::World::WorldBaby;
using BabyState = WorldBaby::WorldBabyState;

constexpr Engine::Vector2Int SCREEN{1136, 640};  // 16:9 at the strip's 6.4 units of height

/// Every animation a world baby plays, by its expanded name; the names with "To", "Happy", "DropShakeOff" and
/// "Drop{0}HitFloor" play once, the rest loop.
inline std::vector<std::pair<std::string, bool>> BabyAnimations() {
    std::vector<std::pair<std::string, bool>> names = {
        {"Sitting", true}, {"Happy", false}, {"DropShakeOff", false}, {"Standing", true}};
    const char* directional[][2] = {
        {"Crawling{0}", "loop"},     {"FastCrawling{0}", "loop"},  {"Crawling{0}ToSitting", ""},
        {"Crawling{0}ToPickup", ""}, {"Drop{0}", "loop"},          {"Drop{0}HitFloor", ""},
        {"PickedUp{0}", "loop"},     {"SittingToCrawling{0}", ""}, {"SittingToPickup{0}", ""},
        {"Sleep{0}", "loop"},        {"SleepToCrawling{0}", ""},   {"SittingToSleep{0}", ""},
        {"Sleep{0}ToSitting", ""},   {"SleepToPickup{0}", ""}};
    for (auto& [base, loop] : directional)
        for (int facing : {-1, 1})
            names.emplace_back(WorldBaby::GetAnimatorName(base, facing), std::string(loop) == "loop");
    return names;
}

/// A hub built in code: a root controller, its camera (orthographic, 3.2 half-height, at y 0) and its wrap
/// controller, with babies and wrap items added before it is switched on.
class Hub {
public:
    Hub() {
        Engine::Device::SetScreenSize(SCREEN);
        Root = &Node::Create("Hub");
        Root->SetActive(false);
        Scene = &Root->AddComponent<Pudlet::World::WorldSceneController>();
        Node& camera = Node::Create("Camera", Root);
        camera.SetTag("MainCamera");
        camera.SetPosition({0, 0, -10});
        auto& lens = camera.AddComponent<Engine::Camera>();
        lens.SetOrthographic(true);
        lens.SetOrthographicSize(3.2f);
        Camera = &camera.AddComponent<Pudlet::World::CameraController>();
        Wraps = &Node::Create("World", Root).AddComponent<Pudlet::World::WrapController>();
    }

    /// A baby of the given name at x on the floor line, with every animation, each with a 1 x 1.4 collider.
    WorldBaby& AddBaby(Pudlet::BabyPuppet::BabyName name, float x, float frames = 8) {
        Node& node = Node::Create("Baby" + std::to_string(static_cast<int>(name)), &Wraps->GetNode());
        node.SetPosition({x, -2.6f, 0});
        node.AddComponent<Pudlet::World::Wrap>();
        Node& strap = Node::Create("Strap", &node);
        strap.SetLocalPosition({0, 0.9f, 0});
        Node& grip = Node::Create("Grip", &node);
        grip.SetLocalPosition({0, 1.2f, 0});
        Node& body = Node::Create("Body", &node);
        for (const auto& [animation, loop] : BabyAnimations()) {
            Node& child = Node::Create(animation, &body);
            auto& animator = AnimationTesting::AddAnimator(
                child, AnimationTesting::Animation(static_cast<int>(frames), 1, 30, {}, animation));
            animator.SetIsLoop(loop);
            child.AddComponent<Engine::BoxCollider2D>().SetSize({1.0f, 1.4f});
            child.GetComponent<Engine::BoxCollider2D>()->SetOffset({0, 0.7f});
        }
        body.AddComponent<KavoMesh::MeshAnimatorMultiplexer>();
        auto& baby = node.AddComponent<WorldBaby>();
        baby.SetBabyName(name);
        SetCarry(baby, grip, strap);
        return baby;
    }

    /// Switches the hub on, with all that was added to it, and runs its first frame.
    void Start() {
        Root->SetActive(true);
        FoundationTesting::Frame();
    }

    static void SetCarry(WorldBaby& baby, Node& grip, Node& strap) { baby.SetCarryObjects(&grip, &strap); }

    Node* Root = nullptr;
    Pudlet::World::WorldSceneController* Scene = nullptr;
    Pudlet::World::CameraController* Camera = nullptr;
    Pudlet::World::WrapController* Wraps = nullptr;
};

using FoundationTesting::Frame;
using FoundationTesting::Frames;

/// A finger through the app's input, in screen pixels.
inline void Finger(Engine::PointerEvent::Kind kind, Vector2 position, int finger = 1) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = position;
    Engine::Input::Feed(event);
}

/// The screen point of a world point, seen by the hub's camera.
inline Vector2 ScreenOf(const Hub& hub, Vector3 world) {
    return Vector2(hub.Camera->GetCamera()->WorldToScreenPoint(world));
}

}  // namespace HubTesting
