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
#include "yard_opening.h"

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
    YardPlay::OpenFromTheTitleAndLeave(app);
}
