#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/layout/artboard.h"
#include "platform/core/log.h"
#include "playset/pieces/props/stagings/stagings.h"
#include "playset/rigs/audio/music_manager.h"
#include "shell/home_button.h"
#include "shell/project/project_navigator.h"
#include "yard_fixture.h"

namespace YardPlay {

/// The yard's opening, from the title to the title: it opens furnished and in silence, the view glides onto one of
/// its stagings while the music fades in and the staged creatures pull a face, and two taps on the home button
/// leave, the music out within half a second. Starts and ends on the title.
inline void OpenFromTheTitleAndLeave(Yard& app) {
    using KavoApp::Project::ProjectNavigator;
    using KavoApp::Project::ProjectNavigatorState;
    namespace Pieces = KavoPlayset::Pieces;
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
    std::vector<SoundWatch> sounds;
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
    EXPECT_GE(Yard::InPlay("Block").size(), 8u);
    EXPECT_FALSE(Yard::Socket("Yard/Pan/World/Play/Stations/Table/Middle").IsEmpty());

    // The view starts 8 units short of the staging and glides right onto it, never backing up.
    float first = Yard::View();
    EXPECT_NEAR(first, view - 8.0f, 0.3f);
    float last = first;
    bool forwards = true;
    // Meanwhile the creatures of the chosen staging pull a face at the child.
    std::vector<Pieces::Piece*> staged;
    for (Pieces::Piece* walker : Yard::InPlay("Walker"))
        if (std::fabs(Yard::GardenX(walker->GetNode()) - view) < 8.0f)
            staged.push_back(walker);
    EXPECT_FALSE(staged.empty());
    std::vector<bool> faced(staged.size(), false);
    for (int frame = 0; frame < 360; ++frame) {
        app.Frames(1);
        forwards &= Yard::View() >= last - 1e-4f;
        last = Yard::View();
        for (size_t i = 0; i < staged.size(); ++i)
            faced[i] = faced[i] || Yard::StateOf(*staged[i]) == "Poke";
    }
    EXPECT_TRUE(forwards);
    for (size_t i = 0; i < staged.size(); ++i)
        EXPECT_TRUE(faced[i]) << "staged walker " << i << " pulled no face";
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

}  // namespace YardPlay
