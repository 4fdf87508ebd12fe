#include <gtest/gtest.h>

#include <vector>

#include "animation/mesh/abstract_mesh_animator_layer.h"
#include "animation/mesh/animator_fixture.h"
#include "animation/mesh/audio/mesh_animator_audio_observer.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "platform/render/render_fixture.h"

using namespace KavoMesh;
using AnimationTesting::AddAnimator;
using AnimationTesting::Animation;
using Engine::Node;

namespace {

class MeshAnimatorRender : public Testing::RenderTest {
protected:
    /// Scene data gives layers their materials; the ones made here get one the same way.
    void GiveMaterials(MeshAnimator& animator) {
        for (const auto& layer : animator.Layers())
            layer->GetNode().GetComponent<Engine::MeshRenderer>()->SetSharedMaterial(Opaque());
    }
    /// Frame i's square sits at (6 i + 4, 4).
    Engine::Color32 AtFrame(int i) { return Pixel(6 * i + 4, 4); }
};

}  // namespace

// Ten frames at ten a second, each with a sound: every sound once, a stop at 1.0 s, and frame 9 stays.
TEST_F(MeshAnimatorRender, TenFramesPlayOnceSoundEachFrameAndLeaveTheLastShown) {
    Node& node = Node::Create("Walker");
    MeshAnimator& animator = AddAnimator(node, Animation(10, 1, 10, Testing::RED));
    node.AddComponent<Audio::MeshAnimatorAudioObserver>();  // layers made here draw with the default material
    Frame();
    EXPECT_EQ(AtFrame(0), Testing::RED);
    // Started between frames at time 0: each later frame of 0.1 s shows the next one.
    animator.Play();
    float seconds = 0;
    for (int i = 1; i <= 9; ++i) {
        Engine::World::Get().Frame(0.1f);
        seconds += 0.1f;
        EXPECT_EQ(AtFrame(i), Testing::RED) << i;
        EXPECT_EQ(AtFrame(i - 1), Testing::BLACK) << i;
    }
    EXPECT_TRUE(animator.IsPlaying());
    Engine::World::Get().Frame(0.1f);
    seconds += 0.1f;
    EXPECT_FALSE(animator.IsPlaying());
    EXPECT_NEAR(seconds, 1.0f, 1e-5f);
    for (int i = 0; i < 3; ++i)
        Engine::World::Get().Frame(0.1f);
    EXPECT_EQ(AtFrame(9), Testing::RED);
    EXPECT_EQ(AtFrame(8), Testing::BLACK);
    EXPECT_EQ(AnimationTesting::SoundingClips(node).size(), 10u);
}

TEST_F(MeshAnimatorRender, AMultiplexerSwitchLeavesOneAnimatorVisible) {
    Node& root = Node::Create("Baby");
    root.SetActive(false);
    MeshAnimator& idle = AddAnimator(Node::Create("Idle", &root), Animation(4, 1, 10, Testing::RED));
    MeshAnimator& hit = AddAnimator(Node::Create("Hit", &root), Animation(4, 1, 10, Testing::GREEN));
    auto& multiplexer = root.AddComponent<MeshAnimatorMultiplexer>();
    multiplexer.SetAnimator(&idle);
    root.SetActive(true);
    GiveMaterials(idle);
    GiveMaterials(hit);
    Frame();
    EXPECT_EQ(AtFrame(0), Testing::RED);
    multiplexer.Play(multiplexer.GetAnimator("Hit"));
    Frame();
    EXPECT_EQ(AtFrame(0), Testing::GREEN);
    EXPECT_TRUE(hit.IsVisible());
    EXPECT_FALSE(idle.IsVisible());
    Engine::World::Get().Frame(0.1f);
    EXPECT_EQ(AtFrame(1), Testing::GREEN);
    EXPECT_EQ(AtFrame(0), Testing::BLACK);
}

// On a canvas the layers are mesh graphics; with one canvas pixel per mesh unit the squares land where they do
// in the world test.
TEST_F(MeshAnimatorRender, CanvasLayersPlayOnACanvas) {
    Node& node = AnimationTesting::CanvasNode(*Cam, {0, 0});
    MeshAnimator& animator = AddAnimator(node, Animation(4, 1, 10, Testing::GREEN));
    ASSERT_EQ(animator.Layers().size(), 1u);
    ASSERT_EQ(AnimationTesting::FillInCanvasLayers(animator, 1), 1u);
    animator.SetIsLoop(true);
    animator.Play();
    Frame();
    EXPECT_EQ(AtFrame(0), Testing::GREEN);
    Engine::World::Get().Frame(0.1f);
    Engine::World::Get().Frame(0.1f);
    EXPECT_EQ(AtFrame(2), Testing::GREEN);
    EXPECT_EQ(AtFrame(0), Testing::BLACK);
    Engine::World::Get().Frame(0.2f);
    EXPECT_EQ(AtFrame(0), Testing::GREEN);  // wrapped round
}
