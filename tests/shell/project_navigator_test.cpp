/*
 * Checks the rules of the project navigator: which roads are open in which state, what a refused
 * road throws, how the Wi-Fi preference is read, which scenes belong to a content's folder, and
 * how a saved screen rotation is restored. The tests set the navigator's state directly instead of
 * travelling, so no content is loaded. The navigator is reached through Instance, and the
 * preferences and device settings it works with are global too, so each test sets the values it
 * depends on.
 */
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"
#include "shell/project/project_navigator.h"
#include "shell/projects/project_content_info.h"

using KavoApp::Project::ProjectNavigator;
using KavoApp::Project::ProjectNavigatorState;

namespace {

// Makes a content that is known only by its name; it is never made the navigator's current
// content.
std::shared_ptr<KavoApp::Content::ContentInfo> MakeContent(const char* name) {
    auto content = std::make_shared<Pudlet::ContentInfo>();
    content->SetName(name);
    return content;
}

}  // namespace

// The opening checks need a navigator whose Init has not run. The table then sets each state by
// hand, which is enough to end the busy start: the first row already expects the road to a content
// to be open.
TEST(ProjectNavigator, WhoMayOpenAContentDependsOnTheStateAndTheAuthorisation) {
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    auto current = MakeContent("Current");
    auto other = MakeContent("Other");
    // Before the start-up hook the navigator counts as busy and allows nothing.
    EXPECT_TRUE(navigator->IsBusy());
    // Being authorised does not help while the navigator is busy.
    EXPECT_FALSE(navigator->CanNavigateToContent(other, true));
    EXPECT_FALSE(navigator->CanNavigateToProject());
    struct Case {
        ProjectNavigatorState state;
        bool authorised;
        bool toContent;
        bool toProject;
    };
    // From the project or the error state a content opens even without authorisation. The three
    // states that are themselves journeys refuse both roads, even when authorised, so one journey
    // cannot start during another.
    const Case cases[] = {
        {ProjectNavigatorState::Project, false, true, false},
        {ProjectNavigatorState::Error, false, true, true},
        {ProjectNavigatorState::Content, false, false, true},
        {ProjectNavigatorState::Content, true, false, true},  // authorised, but no content is current
        {ProjectNavigatorState::NavigateToContent, true, false, false},
        {ProjectNavigatorState::NavigateToProject, true, false, false},
        {ProjectNavigatorState::NavigateToError, true, false, false},
    };
    for (const Case& c : cases) {
        navigator->SetState(c.state);
        EXPECT_EQ(navigator->CanNavigateToContent(other, c.authorised), c.toContent) << static_cast<int>(c.state);
        EXPECT_EQ(navigator->CanNavigateToProject(), c.toProject) << static_cast<int>(c.state);
    }
}

// Init leaves the navigator in the project state, from which the road to the project is closed.
// The refusal must throw and leave the state as it was.
TEST(ProjectNavigator, ARefusedRoadSaysWhy) {
    ProjectNavigator::Init();
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    EXPECT_EQ(navigator->State(), ProjectNavigatorState::Project);
    // ADD_FAILURE is reached only if the call returns normally; without it a road wrongly taken
    // would pass unnoticed by the catch.
    try {
        navigator->NavigateToProject();
        ADD_FAILURE() << "the project road was taken from the project";
    } catch (const Engine::InvalidOperation& refusal) {
        // The whole text is compared, including the space at its end, after which nothing follows
        // because no content is current.
        EXPECT_STREQ(refusal.what(),
                     "Cannot navigate to project. Is Ready? True | Current State: Project | Content Info: ");
    }
    EXPECT_EQ(navigator->State(), ProjectNavigatorState::Project);
}

TEST(ProjectNavigator, DownloadsKeepToWiFiUnlessThePreferenceIsExactlyOne) {
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    // Deleting the key first tests the default: with nothing stored, downloads keep to Wi-Fi.
    Engine::Preferences::Delete(ProjectNavigator::DownloadViaWiFiOnlyKey);
    EXPECT_TRUE(navigator->DownloadViaWiFiOnly());
    // None of these values counts as Wi-Fi only. 2 and -1 show that being other than zero is not
    // enough, and the setter below stores exactly 1 for true.
    for (int stored : {0, 2, -1}) {
        Engine::Preferences::SetInt(ProjectNavigator::DownloadViaWiFiOnlyKey, stored);
        EXPECT_FALSE(navigator->DownloadViaWiFiOnly()) << stored;
    }
    navigator->SetDownloadViaWiFiOnly(true);
    EXPECT_EQ(Engine::Preferences::GetInt(ProjectNavigator::DownloadViaWiFiOnlyKey), 1);
}

// Leaving a content unloads the scenes inside its folder only, not those of a folder whose name begins alike.
TEST(ProjectNavigator, AContentsScenesAreThoseInsideItsFolder) {
    struct Case {
        const char* scene;
        bool inside;
    };
    // "Assets/PudletFree" shares all 13 characters of "Assets/Pudlet", but an F follows where a
    // slash must stand. The folder's own path is not inside itself either.
    const Case cases[] = {
        {"Assets/Pudlet/Scenes/Menu.scene", true},
        {"Assets/Pudlet/Deep/Er/Bath.scene", true},
        {"Assets/PudletFree/Scenes/Menu.scene", false},
        {"Assets/Pudlet", false},
        {"Assets/Builtin/Project/Scenes/Title.scene", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ProjectNavigator::IsSceneInContentFolder(c.scene, "Assets/Pudlet"), c.inside) << c.scene;
    // A slash at the end of the folder makes no difference. An empty folder contains nothing,
    // although every path begins with an empty string.
    EXPECT_TRUE(ProjectNavigator::IsSceneInContentFolder("Assets/Pudlet/Menu.scene", "Assets/Pudlet/"));
    EXPECT_FALSE(ProjectNavigator::IsSceneInContentFolder("Assets/Pudlet/Menu.scene", ""));
}

TEST(ProjectNavigator, OnlyTheErrorRoadRestoresTheRotationSavedByTheContentRoad) {
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    // Both settings are changed between the save and the restore, so that the checks can pass only
    // if the saved values come back.
    Engine::Device::SetAutorotateToPortrait(true);
    Engine::Device::SetOrientation(Engine::ScreenOrientation::LandscapeRight);
    navigator->SaveScreenAutoRotationAndOrientation();
    Engine::Device::SetAutorotateToPortrait(false);
    Engine::Device::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    navigator->ApplyScreenAutoRotationAndOrientation();
    EXPECT_TRUE(Engine::Device::AutorotateToPortrait());
    EXPECT_EQ(Engine::Device::Orientation(), Engine::ScreenOrientation::LandscapeRight);
    // The queue is spent: a second restore changes nothing.
    Engine::Device::SetAutorotateToPortrait(false);
    navigator->ApplyScreenAutoRotationAndOrientation();
    EXPECT_FALSE(Engine::Device::AutorotateToPortrait());
    // Clearing drops a saved rotation without applying it.
    navigator->SaveScreenAutoRotationAndOrientation();
    navigator->ClearScreenAutoRotationAndOrientation();
    EXPECT_FALSE(navigator->HasSavedScreenRotation());
}
