#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>

#include "drive/scene_view.h"
#include "foundation/audio/audio_player.h"
#include "foundation/audio/audio_set_element.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/scene/playset_scene_controller.h"
#include "playset/rigs/behaviours/rig_behaviour_driver.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"
#include "playthroughs/shell_fixture.h"

namespace YardPlay {

/// Counts the starts of one of the yard's bank sounds, frame by frame: a voice playing its clip that is new or has
/// gone back to its beginning.
struct SoundWatch {
    explicit SoundWatch(const std::string& sound) {
        if (Engine::Node* node = Drive::SceneView::FindActiveNode("Yard/Sounds/" + sound))
            if (auto* element = node->GetComponent<KavoAudio::AudioSetElement>())
                Clip = element->PlaybackClip();
        EXPECT_TRUE(Clip) << "no sound " << sound;
    }

    /// Looks at the voices once; call it every frame.
    void Look() {
        std::map<const KavoAudio::AudioPlayer*, float> now;
        for (auto* player : Engine::World::Get().FindComponents<KavoAudio::AudioPlayer>()) {
            if (!Clip || !player->IsPlaying() || player->Source().Clip() != Clip)
                continue;
            float time = player->Source().Time();
            auto before = Last.find(player);
            if (before == Last.end() || time < before->second)
                ++Starts;
            now[player] = time;
        }
        Last = std::move(now);
    }

    std::shared_ptr<Engine::AudioClip> Clip;
    std::map<const KavoAudio::AudioPlayer*, float> Last;
    int Starts = 0;
};

/// How loud one of the yard's bank sounds plays now: the loudest of the voices playing its clip, 0 when none does.
inline float Loudness(const std::string& sound) {
    SoundWatch watch(sound);
    float loudest = 0.0f;
    for (auto* player : Engine::World::Get().FindComponents<KavoAudio::AudioPlayer>())
        if (watch.Clip && player->IsPlaying() && player->Source().Clip() == watch.Clip)
            loudest = std::max(loudest, player->Volume());
    return loudest;
}

/// The whole app, opened from the title's second button onto the yard.
struct Yard : ShellPlay::App {
    KavoPlayset::Scene::PlaysetSceneController* Controller = nullptr;

    explicit Yard(const Drive::Options& options = {}) : App(options) {}

    /// Opens the title, waits for its music and presses the yard's button; fails the test if the yard never opens.
    void Open() {
        ASSERT_TRUE(Reach("Title"));
        Frames(30);
        Run("tap YardButton");
        ASSERT_TRUE(ReachContent());
        ASSERT_TRUE(Reach("Yard"));
        Controller = Find<KavoPlayset::Scene::PlaysetSceneController>();
        ASSERT_NE(Controller, nullptr);
    }

    static Engine::Node* Node(const std::string& path) { return Drive::SceneView::FindActiveNode(path); }

    static Engine::Camera& Camera() { return *Node("Yard/MainCamera")->GetComponent<Engine::Camera>(); }

    static KavoPlayset::Parallax::ParallaxProjector& Projector() {
        return *Node("Yard/Pan/World")->GetComponent<KavoPlayset::Parallax::ParallaxProjector>();
    }

    /// The camera's place along the garden.
    static float View() { return Projector().ParallaxPosition().x; }

    static KavoPlayset::Sockets::Socket& Socket(const std::string& path) {
        return *Node(path)->GetComponent<KavoPlayset::Sockets::Socket>();
    }

    /// The piece at the bottom of a socket's stack, or nullptr when it is empty.
    static KavoPlayset::Pieces::Piece* FirstIn(const std::string& path) {
        KavoPlayset::Sockets::Socket& socket = Socket(path);
        return socket.IsEmpty() ? nullptr : dynamic_cast<KavoPlayset::Pieces::Piece*>(socket.GetFirstContent());
    }

    /// The pieces of an SKU in play, in no order.
    static std::vector<KavoPlayset::Pieces::Piece*> InPlay(const std::string& sku) {
        std::vector<KavoPlayset::Pieces::Piece*> pieces;
        for (auto* piece : Engine::World::Get().FindComponents<KavoPlayset::Pieces::Piece>())
            if (piece->SKU() == sku && piece->GetSocketable() && piece->GetSocketable()->GetSocket())
                pieces.push_back(piece);
        return pieces;
    }

    /// The name of a creature's behaviour now (Idle, Look, Eat, Poke or Sleep for a walker); empty without one.
    static std::string StateOf(const KavoPlayset::Pieces::Piece& creature) {
        auto* driver = creature.GetNode().GetComponent<KavoPlayset::Rigs::Behaviours::RigBehaviourDriver>();
        auto* behaviour = driver ? dynamic_cast<Engine::Component*>(driver->Behaviour()) : nullptr;
        return behaviour ? behaviour->GetNode().Name() : "";
    }

    /// Where a node stands along the garden, whatever the pan: its x in the world that the pan moves.
    static float GardenX(const Engine::Node& node) { return node.Position().x - Node("Yard/Pan/World")->Position().x; }

    /// Where a node is on the screen.
    static Engine::Vector2 Pixel(const Engine::Node& node) { return OnScreen(node, Camera()); }

    /// A world point as the driver's pixel, "x,y" from the bottom left.
    static std::string At(Engine::Vector2 world) {
        Engine::Vector3 pixel = Camera().WorldToScreenPoint({world.x, world.y, 0.0f});
        return std::to_string(static_cast<int>(std::lround(pixel.x))) + "," +
               std::to_string(static_cast<int>(std::lround(pixel.y)));
    }

    static Engine::Vector2 Position(const Engine::Node& node) { return {node.Position().x, node.Position().y}; }

    /// Drags a finger across the sky until the view is within a unit of x, as a child pans.
    void PanTo(float x) {
        for (int sweep = 0; sweep < 12 && std::fabs(View() - x) > 1.0f; ++sweep) {
            float step = std::clamp(View() - x, -6.0f, 6.0f);  // the world follows the finger: move it by the gap
            Run("down 5 " + At({-step / 2, 4.2f}) + "\nmove 5 " + At({step / 2, 4.2f}) + " 20\nwait 12\nup 5\nwait 2");
            Frames(120);  // the pan coasts to rest
        }
        EXPECT_NEAR(View(), x, 1.0f);
    }

    /// Takes hold of a piece with a finger and keeps the finger down for the given frames.
    void Hold(int finger, const Engine::Node& piece, int frames) {
        Run("down " + std::to_string(finger) + " " + At(Position(piece)) + "\nwait " + std::to_string(frames));
    }

    /// Moves a held finger to a world point over the given frames.
    void MoveTo(int finger, Engine::Vector2 world, int frames) {
        Run("move " + std::to_string(finger) + " " + At(world) + " " + std::to_string(frames));
    }

    void Lift(int finger) { Run("up " + std::to_string(finger)); }
};

}  // namespace YardPlay
