#include <gtest/gtest.h>

#include <vector>

#include "animation/mesh/animator_fixture.h"
#include "animation/mesh/audio/mesh_animator_audio_observer.h"
#include "platform/assets/asset_bundle.h"
#include "platform/render/render_fixture.h"

using namespace KavoMesh;
using Engine::Node;

namespace {

constexpr int CUE_FRAME = 9;  // where the shake's sound starts

/// The rattle's shake as the packer baked it from its SVG, seen by a camera that frames the whole rattle.
class PackedAnimationRender : public Testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Cam->GetNode().SetPosition({0, 1.4f, -10});
        Cam->SetOrthographicSize(1.6f);
        std::string error;
        m_Bundle = Engine::AssetBundle::LoadFromFile(std::string(PUDLET_BUILD_DATA) + "/pudlet_resources", &error);
        ASSERT_TRUE(m_Bundle) << error;
        Shake = std::dynamic_pointer_cast<MeshAnimation>(
            m_Bundle->LoadAsset("Assets/examples/rattle/ShakeRight.anim", typeid(MeshAnimation), &error));
        ASSERT_TRUE(Shake) << error;
        ASSERT_EQ(Shake->FrameCount(), 24u);
        ASSERT_FALSE(Shake->GetFrame(CUE_FRAME)->m_AudioClips.empty());
    }

    std::vector<Engine::Color32> Shot() {
        Engine::Texture2D image;
        Target->ReadPixels(image);
        return image.Pixels();
    }

    /// Steps one frame of the animation's own rate and gives the index shown.
    int Step(MeshAnimator& animator) {
        Engine::World::Get().Frame(1.0f / static_cast<float>(Shake->FramesPerSecond()));
        return animator.CurrentIndex();
    }

    std::shared_ptr<MeshAnimation> Shake;

private:
    std::shared_ptr<Engine::AssetBundle> m_Bundle;
};

}  // namespace

// Played looping in the world: every frame in turn, round again, and the cue sounds once on each pass; reversed,
// it walks back. Frame 0 and the settled last frame look the same, the lean of frame 4 does not.
TEST_F(PackedAnimationRender, ThePackedShakeLoopsReversesAndSoundsItsCueInTheWorld) {
    Node& node = Node::Create("Rattle");
    MeshAnimator& animator = AnimationTesting::AddAnimator(node, Shake);
    node.AddComponent<Audio::MeshAnimatorAudioObserver>();
    Frame();
    std::vector<Engine::Color32> rest = Shot();
    EXPECT_NE(rest, std::vector<Engine::Color32>(rest.size(), Testing::BLACK));  // the rattle is drawn

    animator.SetIsLoop(true);
    animator.Play();
    int cues = 0;
    std::vector<Engine::Color32> leaning;
    for (int i = 1; i <= 48; ++i) {
        int index = Step(animator);
        ASSERT_EQ(index, i % 24) << i;
        if (index == 4)
            leaning = Shot();
        if (index == 23) {
            EXPECT_EQ(Shot(), rest);
        }
        if (index == CUE_FRAME) {
            ++cues;
            EXPECT_FALSE(AnimationTesting::SoundingClips(node).empty()) << i;
        }
    }
    EXPECT_EQ(cues, 2);
    EXPECT_NE(leaning, rest);

    animator.Reverse();
    for (int expected : {23, 22, 21})
        EXPECT_EQ(Step(animator), expected);
    animator.SetIsLoop(false);
    animator.Stop();
    animator.Play(2);
    for (int expected : {1, 0})
        EXPECT_EQ(Step(animator), expected);
    Step(animator);
    EXPECT_FALSE(animator.IsPlaying());  // a reversed pass ends at the first frame
    EXPECT_TRUE(animator.IsComplete());
    EXPECT_EQ(Shot(), rest);
}

// On a canvas the same frames draw through mesh graphics.
TEST_F(PackedAnimationRender, ThePackedShakePlaysOnACanvas) {
    Node& node = AnimationTesting::CanvasNode(*Cam, {0.5f, 0.0f});
    MeshAnimator& animator = AnimationTesting::AddAnimator(node, Shake);
    node.AddComponent<Audio::MeshAnimatorAudioObserver>();
    // 20 canvas pixels per mesh unit, on every layer.
    ASSERT_FALSE(animator.Layers().empty());
    ASSERT_EQ(AnimationTesting::FillInCanvasLayers(animator, 20), animator.Layers().size());
    Frame();
    std::vector<Engine::Color32> rest = Shot();
    EXPECT_NE(rest, std::vector<Engine::Color32>(rest.size(), Testing::BLACK));
    animator.SetIsLoop(true);
    animator.Play();
    bool cued = false;
    for (int i = 1; i <= 24; ++i) {
        int index = Step(animator);
        ASSERT_EQ(index, i % 24);
        if (index == 4) {
            EXPECT_NE(Shot(), rest);
        }
        if (index == CUE_FRAME)
            cued = !AnimationTesting::SoundingClips(node).empty();
    }
    EXPECT_TRUE(cued);
    EXPECT_EQ(Shot(), rest);
}
