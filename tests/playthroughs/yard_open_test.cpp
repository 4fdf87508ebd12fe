// The yard, opened from the title's second button: it opens already furnished, the view glides onto one of its
// stagings while the music fades in, and the home button takes the child back to the title.
#include <gtest/gtest.h>

#include <cmath>
#include <typeindex>

#include "foundation/layout/artboard.h"
#include "platform/core/log.h"
#include "playset/motion/blockable_touch_area.h"
#include "playset/pieces/props/stagings/stagings.h"
#include "playset/rigs/audio/music_manager.h"
#include "shell/home_button.h"
#include "shell/project/project_info.h"
#include "shell/project/project_navigator.h"
#include "shell/projects/project_content_info.h"
#include "shell/projects/project_layer_mask.h"
#include "yard_fixture.h"

using KavoApp::Project::ProjectNavigator;
using KavoApp::Project::ProjectNavigatorState;

TEST(YardOpen, TheProjectHoldsTheBabiesAndTheYardAndTheSecondButtonOpensTheYard) {
    YardPlay::Yard app;
    ASSERT_TRUE(app.Reach("Title"));
    auto project = KavoApp::Project::ProjectInfo::Instance();
    ASSERT_TRUE(project);
    ASSERT_EQ(project->ContentInfo().size(), 2u);
    EXPECT_TRUE(project->IsCompositeProject());
    EXPECT_EQ(std::type_index(typeid(*project->ContentInfo()[0])), std::type_index(typeid(Pudlet::ContentInfo)));
    EXPECT_EQ(std::type_index(typeid(*project->ContentInfo()[1])), std::type_index(typeid(Henwick::ContentInfo)));
    app.Frames(30);
    app.Run("tap YardButton");
    ASSERT_TRUE(app.ReachContent());
    EXPECT_EQ(std::type_index(typeid(*ProjectNavigator::Instance()->ContentInfo())),
              std::type_index(typeid(Henwick::ContentInfo)));
    EXPECT_TRUE(ShellPlay::App::InTheContentsMainScene());
    EXPECT_EQ(app.Scene(), "Yard");
    // The content's own layer table names the layer of the panels' shields, which the pieces' touch areas heed.
    EXPECT_EQ(Henwick::LayerMask::NameToLayer("Blockers"), 12);
    EXPECT_EQ(Henwick::LayerMask::LayerToName(13), "HomeButton");
    std::vector<KavoPlayset::Pieces::Piece*> blocks = YardPlay::Yard::InPlay("Block");
    ASSERT_FALSE(blocks.empty());
    EXPECT_EQ(blocks.front()->GetNode().GetComponent<KavoPlayset::Core::BlockableTouchArea>()->BlockerLayer,
              1u << Henwick::LayerMask::NameToLayer("Blockers"));
}

// Playthrough 1.
TEST(YardOpen, ItOpensFurnishedGlidesOntoAStagingWithTheMusicAndTwoTapsLeave) {
    YardPlay::Yard app;
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(30);
    app.Run("tap YardButton");
    // From the first frame in which the stagings have laid the yard out.
    KavoPlayset::Stagings::StagingController* stagings = nullptr;
    for (int frame = 0; frame < 1800 && !stagings; ++frame) {
        app.Frames(1);
        stagings = app.Find<KavoPlayset::Stagings::StagingController>();
    }
    ASSERT_NE(stagings, nullptr);
    // The pieces are laid out in silence: none of the sounds of landing, snapping or growing in plays meanwhile.
    std::vector<YardPlay::SoundWatch> sounds;
    for (const char* sound : {"Land", "Snap", "Grab", "Drop", "Grow"})
        sounds.emplace_back(sound);
    for (int frame = 0; frame < 600 && !stagings->IsInitialized(); ++frame) {
        app.Frames(1);
        for (auto& sound : sounds)
            sound.Look();
    }
    ASSERT_TRUE(stagings->IsInitialized());
    app.Frames(1);
    for (auto& sound : sounds) {
        sound.Look();
        EXPECT_EQ(sound.Starts, 0);
    }
    ASSERT_NE(stagings->SelectedStaging(), nullptr);
    const float view = stagings->SelectedStaging()->ProjectorPosition().x;
    EXPECT_TRUE(view == -10.0f || view == 10.0f) << view;
    // Every staging laid its pieces out, blocks on the lawn and on the table.
    EXPECT_GE(YardPlay::Yard::InPlay("Block").size(), 8u);
    EXPECT_FALSE(YardPlay::Yard::Socket("Yard/Pan/World/Play/Stations/Table/Middle").IsEmpty());

    // The view starts 8 units short of the staging and glides right onto it, never backing up.
    float first = YardPlay::Yard::View();
    EXPECT_NEAR(first, view - 8.0f, 0.3f);
    float last = first;
    bool forwards = true;
    for (int frame = 0; frame < 360; ++frame) {
        app.Frames(1);
        forwards &= YardPlay::Yard::View() >= last - 1e-4f;
        last = YardPlay::Yard::View();
    }
    EXPECT_TRUE(forwards);
    EXPECT_NEAR(last, view, 0.05f);
    ASSERT_TRUE(app.Reach("Yard"));

    // The music has faded in.
    Engine::Ref<KavoPlayset::Audio::MusicManager> music = KavoPlayset::Audio::MusicManager::Instance();
    ASSERT_TRUE(music);
    EXPECT_NEAR(music->MasterVolume(), 1.0f, 1e-3f);

    // The home button shows; two taps a second apart leave, the music out within half a second.
    auto* home = app.Find<KavoApp::HomeButton>();
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->State, KavoApp::HomeButton::States::Showing);
    Engine::Vector2 pixel = ShellPlay::App::OnScreen(*home->Home(), home->Artboard()->GetCamera());
    app.Tap(pixel);
    app.Frames(58);
    app.Tap(pixel);
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::NavigateToProject);
    float volume = music ? music->MasterVolume() : 0.0f;
    for (int frame = 0; frame < 31 && music; ++frame) {
        volume = music->MasterVolume();
        app.Frames(1);
    }
    EXPECT_LT(volume, 1e-3f);
    ASSERT_TRUE(app.Reach("Title"));
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Project);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}
