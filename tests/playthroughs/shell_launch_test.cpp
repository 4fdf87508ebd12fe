#include <gtest/gtest.h>

#include <algorithm>

#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animation_warmer.h"
#include "animation/mesh/mesh_animator.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/audio/audio_player.h"
#include "platform/assets/asset_library.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "shell/scenes/intro_scene_controller.h"
#include "shell/scenes/title_scene_controller.h"
#include "shell_fixture.h"

using ShellPlay::App;

// Playthrough 1: the intro plays its jingle once at its frame and leaves for the title, whose music rises
// from silence over a second; a touch on the intro leaves at once and fades the sound out in half a second.
TEST(ShellLaunch, TheIntroPlaysItsJingleOnceThenTheTitleMusicRisesOverASecond) {
    App app;
    ASSERT_TRUE(app.Reach("Intro"));
    // Held weakly: the intro's controller goes when its scene is left, possibly before the scene's name changes.
    Engine::Ref<KavoApp::IntroSceneController> intro(app.Find<KavoApp::IntroSceneController>());
    ASSERT_TRUE(intro);
    int jingles = 0;
    KavoAudio::AudioPlayer* jingle = nullptr;
    for (int i = 0; i < 600 && intro && app.Scene() == "Intro"; ++i) {
        if (intro->BrandAudioPlayer() && intro->BrandAudioPlayer() != jingle) {
            jingle = intro->BrandAudioPlayer();
            ++jingles;
            EXPECT_EQ(intro->IntroAnimator()->CurrentIndex(), intro->BrandAudioFrame());
        }
        app.Frames(1);
    }
    EXPECT_EQ(jingles, 1);
    ASSERT_TRUE(app.Reach("Title"));
    auto* title = app.Find<KavoApp::TitleSceneController>();
    ASSERT_NE(title, nullptr);
    app.Frames(2);
    ASSERT_NE(title->MusicPlayer(), nullptr);
    EXPECT_TRUE(title->MusicPlayer()->Source().IsPlaying());
    EXPECT_TRUE(title->MusicPlayer()->Source().Loop());
    float early = Engine::AudioListener::Volume();
    EXPECT_LT(early, 0.2f);
    app.Frames(30);
    float half = Engine::AudioListener::Volume();
    EXPECT_GT(half, early);
    EXPECT_LT(half, 0.9f);
    app.Frames(40);
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
}

TEST(ShellLaunch, ATouchSkipsTheIntroAndFadesTheVolumeOutInHalfASecond) {
    App app;
    ASSERT_TRUE(app.Reach("Intro"));
    app.Frames(5);
    KavoAudio::AudioManager::Instance()->SetVolume(1);
    app.Run("tap 300,300");
    // The navigation began with the touch: the scene navigator is busy at once.
    EXPECT_TRUE(KavoNavigation::SceneNavigator::Instance()->IsBusy());
    // The fade has begun; the preloaded title follows at once and takes the volume over from silence.
    EXPECT_LT(Engine::AudioListener::Volume(), 1.0f);
    ASSERT_TRUE(app.Reach("Title"));
    // The title fades its music in from the silence the skip left.
    app.Frames(70);
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
}

// The title's babies are decoded while the title waits behind the intro and stay decoded through the release of
// unused assets on the way in: a whole loop of the four plays without decoding a mesh in a frame of play, and
// they go with the title.
TEST(ShellLaunch, TheTitlesBabiesPlayAWholeLoopWithoutDecodingAMesh) {
    App app;
    ASSERT_TRUE(app.Reach("Title"));
    auto* warmer = KavoMesh::MeshAnimationWarmer::Instance();
    ASSERT_NE(warmer, nullptr);
    for (int i = 0; i < 600 && warmer->PendingCount() > 0; ++i)
        app.Frames(1);
    ASSERT_EQ(warmer->PendingCount(), 0u);
    std::vector<KavoMesh::MeshAnimator*> babies = Engine::World::Get().FindComponents<KavoMesh::MeshAnimator>();
    ASSERT_EQ(babies.size(), 4u);
    float loop = 0;
    for (KavoMesh::MeshAnimator* baby : babies) {
        EXPECT_TRUE(baby->IsPlaying());
        loop = std::max(loop, baby->Duration());
    }
    size_t decoded = Engine::AssetLibrary::RecentBytes();
    app.Frames(static_cast<int>(loop * 60) + 10);
    EXPECT_EQ(Engine::AssetLibrary::RecentBytes(), decoded);
    std::vector<std::shared_ptr<KavoMesh::MeshAnimation>> animations;
    for (KavoMesh::MeshAnimator* baby : babies) {
        EXPECT_TRUE(baby->IsPlaying());
        animations.push_back(baby->GetComponent<KavoMesh::MeshAnimationSource>()->Animation());
    }

    // Leaving the title lets its frames go: nothing of them is left once the content plays.
    auto references = [&](bool loadedOnly) {
        size_t count = 0;
        for (const auto& animation : animations)
            for (const KavoMesh::MeshAnimationFrame& frame : *animation->Frames())
                for (const KavoMesh::LazyMesh& mesh : frame.m_Meshes)
                    count += !loadedOnly || mesh.IsLoaded() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(references(true), references(false));
    app.OpenContent();
    Engine::AssetLibrary::ReleaseUnused();
    EXPECT_EQ(references(true), 0u);
}
