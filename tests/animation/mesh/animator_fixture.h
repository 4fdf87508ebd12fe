#pragma once

#include <memory>
#include <string>

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_canvas_layer.h"
#include "foundation/audio/audio_player.h"
#include "foundation/ui/mesh_graphic.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace AnimationTesting {

/// A square mesh of the given side, centred on (x, y), in one colour.
inline std::shared_ptr<Engine::Mesh> Square(float x, float y, float side, Engine::Color32 color = {}) {
    auto mesh = std::make_shared<Engine::Mesh>();
    float h = side / 2;
    mesh->SetVertices({{x - h, y - h, 0}, {x + h, y - h, 0}, {x + h, y + h, 0}, {x - h, y + h, 0}});
    mesh->SetColors({color, color, color, color});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    mesh->RecalculateBounds();
    return mesh;
}

/// A quiet clip long enough to outlast any playback here.
inline std::shared_ptr<Engine::AudioClip> Clip() {
    constexpr int RATE = 4000;  // samples per second
    constexpr float SECONDS = 2.0f;
    return Engine::AudioClip::FromSamples(std::vector<float>(static_cast<size_t>(RATE * SECONDS), 0.01f), 1, RATE);
}

/// The clips sounding under a node, each once however many voices play it.
inline std::vector<const Engine::AudioClip*> SoundingClips(const Engine::Node& node) {
    std::vector<const Engine::AudioClip*> clips;
    for (auto* player : node.GetComponentsInChildren<KavoAudio::AudioPlayer>(true))
        if (player->IsPlaying())
            clips.push_back(player->Source().Clip().get());
    return clips;
}

/// An animation of `frames` frames by `layers` layers at `fps`. The mesh of layer j in frame i is a 4-unit
/// square at (6 i + 4, 8 j + 4), and each frame carries one clip of its own.
inline std::shared_ptr<KavoMesh::MeshAnimation> Animation(int frames, int layers, int fps, Engine::Color32 color = {},
                                                          const std::string& version = "v1") {
    auto animation = std::make_shared<KavoMesh::MeshAnimation>();
    animation->SetName("Test");
    auto frameArray = std::make_shared<std::vector<KavoMesh::MeshAnimationFrame>>(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        auto& frame = (*frameArray)[static_cast<size_t>(i)];
        for (int j = 0; j < layers; ++j)
            frame.m_Meshes.push_back(Square(6.0f * i + 4, 8.0f * j + 4, 4, color));
        frame.m_AudioClips.push_back(Clip());
    }
    animation->SetFrames(frameArray);
    animation->SetLayers(std::make_shared<std::vector<KavoMesh::MeshAnimationLayer>>(static_cast<size_t>(layers)));
    animation->SetFramesPerSecond(fps);
    animation->SetVersion(version);
    return animation;
}

/// An active node with a source and an animator; the source is added first, as scene data has it.
inline KavoMesh::MeshAnimator& AddAnimator(Engine::Node& node, std::shared_ptr<KavoMesh::MeshAnimation> animation) {
    node.AddComponent<KavoMesh::MeshAnimationSource>().SetAnimation(std::move(animation));
    return node.AddComponent<KavoMesh::MeshAnimator>();
}

/// A node of no size on a screen-space canvas five units in front of the camera, anchored at that point of the
/// canvas (0 to 1 across and up).
inline Engine::Node& CanvasNode(Engine::Camera& camera, Engine::Vector2 anchor) {
    Engine::Node& canvasNode = Engine::Node::Create("Canvas");
    canvasNode.AddComponent<Engine::RectTransform>();
    auto& canvas = canvasNode.AddComponent<Engine::Canvas>();
    canvas.SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(5);
    Engine::Node& node = Engine::Node::Create("Ui", &canvasNode);
    auto& rect = node.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta({0, 0});
    return node;
}

/// Fills in what the loader would for the animator's canvas layers: the pixels per mesh unit and the meshes' own
/// colours. Returns how many of its layers are canvas layers.
inline size_t FillInCanvasLayers(KavoMesh::MeshAnimator& animator, float pixelsPerUnit) {
    size_t filled = 0;
    for (const auto& layer : animator.Layers()) {
        if (auto* graphic = dynamic_cast<KavoMesh::MeshAnimatorCanvasLayer*>(layer.Get())) {
            graphic->Renderer()->SetPixelsPerUnit(pixelsPerUnit);
            graphic->Renderer()->SetColorMode(KavoUI::MeshGraphicColorMode::VertexColor);
            ++filled;
        }
    }
    return filled;
}

inline void Frame(float seconds = 1.0f / 60.0f) {
    Engine::World::Get().Frame(seconds);
}

}  // namespace AnimationTesting
