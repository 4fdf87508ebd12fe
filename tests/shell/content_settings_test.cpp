/*
 * Checks the settings a content brings along and how they take effect: collision pairs, physics
 * and time snapshots, layer names, settings page records, progress, project lists, screen rotation
 * and aliases. A snapshot changes nothing until Push copies it into the engine, and pushing the
 * stored default brings the old values back. Project info and aliases are found as engine
 * resources by name, so tests put them there first. Engine, device and resource state is shared,
 * which is why error counts are compared with a count read earlier in the same test.
 */
#include <gtest/gtest.h>

#include "platform/assets/asset_readers.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/physics/physics_2d.h"
#include "platform/scene/schema.h"
#include "shell/content/engine_settings.h"
#include "shell/content/layer_mask.h"
#include "shell/content/unused_content_types.h"
#include "shell/project/progress_report.h"
#include "shell/project/project_info.h"
#include "shell/projects/project_content_info.h"

using namespace KavoApp::Content;

namespace Testing {

/// A settings snapshot as another platform's settings page describes it: a group, its toggles, a choice, and
/// entries for one kind of project only.
class PageSnapshot final : public Engine::Asset {
public:
    // Ties the field names in the data to members. They have to match the keys of the JSON that is
    // read further down, or the members stay as constructed.
    static void Describe(Engine::Schema<PageSnapshot>& schema) {
        schema.Field("Group", &PageSnapshot::Group);
        schema.Field("Toggles", &PageSnapshot::Toggles);
        schema.Field("Choice", &PageSnapshot::Choice);
        schema.Field("CompositeOnly", &PageSnapshot::CompositeOnly);
        schema.Field("StandaloneOnly", &PageSnapshot::StandaloneOnly);
    }
    iOSSettingsGroupAttribute Group;
    std::vector<iOSToggleSwitchAttribute> Toggles;
    iOSMultiValueAttribute Choice;
    // Being present is the whole mark: an empty object in the data is enough to fill the optional.
    std::optional<iOSCompositeOnlyAttribute> CompositeOnly;
    std::optional<iOSStandaloneOnlyAttribute> StandaloneOnly;
};

}  // namespace Testing

// The string is the type name passed to ReadData below, so the two must stay equal.
ENGINE_REGISTER(Testing::PageSnapshot, "Testing.PageSnapshot");
using KavoApp::Project::ProgressReport;
using KavoApp::Project::ProgressReportItem;

TEST(ContentSettings, APairLivesInTheRowOfTheSmallerLayerAtTheBitOfTheLarger) {
    // -1 has all 32 bits set, so every pair collides to begin with.
    std::vector<int32_t> matrix(32, -1);
    // Given larger layer first and asked for smaller first: both orders must end at row 3, bit 5.
    CollisionMatrix::SetCollides(matrix, 5, 3, false);
    EXPECT_FALSE(CollisionMatrix::Collides(matrix, 3, 5));
    EXPECT_EQ(static_cast<uint32_t>(matrix[3]) & (1u << 5), 0u);
    // Row 5 is untouched, since a pair is stored once and not mirrored.
    EXPECT_EQ(matrix[5], -1);
    CollisionMatrix::SetCollides(matrix, 31, 0, false);  // bit 31 is read unsigned
    EXPECT_FALSE(CollisionMatrix::Collides(matrix, 0, 31));
    // Only row 0 lost its bit 31; the same bit in row 1 still stands.
    EXPECT_TRUE(CollisionMatrix::Collides(matrix, 1, 31));
}

TEST(ContentSettings, PushedSnapshotsReachTheEngineAndTheDefaultsComeBack) {
    // Both defaults are made before the first content Push, because the end of the test relies on
    // them holding the engine's starting values.
    TimeManager::CreateDefaultTimeManager();
    auto first = TimeManager::DefaultTimeManager;
    TimeManager::CreateDefaultTimeManager();
    EXPECT_EQ(TimeManager::DefaultTimeManager, first);  // made once
    Physics2DSettings::CreateDefaultPhysics2DSettings();

    Physics2DSettings content;  // a new snapshot ignores every pair
    content.m_Gravity = {0, -2};
    content.m_VelocityIterations = 4;
    content.Push();
    EXPECT_EQ(Engine::Physics2D::Settings().Gravity, Engine::Vector2(0, -2));
    EXPECT_TRUE(Engine::Physics2D::GetIgnoreLayerCollision(7, 9));
    TimeManager slow;
    slow.m_TimeScale = 0.5f;
    slow.Push();
    EXPECT_EQ(Engine::Time::TimeScale(), 0.5f);

    // The default has to undo everything the content changed, including the pair 7 and 9 that the
    // content's snapshot never named but ignored with all the others.
    Physics2DSettings::DefaultPhysics2DSettings->Push();
    TimeManager::DefaultTimeManager->Push();
    EXPECT_EQ(Engine::Physics2D::Settings().Gravity, Engine::Vector2(0, -9.81f));
    EXPECT_FALSE(Engine::Physics2D::GetIgnoreLayerCollision(7, 9));
    EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST(ContentSettings, LayerNamesComeFromTheContentsOwnTable) {
    TagManager tags;
    EXPECT_EQ(tags.Layers()[4], "Water");
    LayerMask::Map map = tags.Layers();
    // Changes a copy of the table, giving layers 4 and 9 the same name; the search runs upward, so
    // 4 wins.
    map[9] = "Water";
    EXPECT_EQ(LayerMask::NameToLayer(map, "Water"), 4);  // the first of two
    // An unknown name gives -1, which must not be used as a shift. The mask for "UI" and "Lava"
    // therefore holds only 1 << 5 = 32.
    EXPECT_EQ(LayerMask::NameToLayer(map, "Lava"), -1);
    int errors = Engine::Log::ErrorCount();
    // Valid layers run from 0 to 31. An index outside them gives an empty name and logs one error,
    // so 40 and -1 together add two.
    EXPECT_EQ(LayerMask::LayerToName(map, 40), "");
    EXPECT_EQ(LayerMask::LayerToName(map, -1), "");
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 2);
    EXPECT_EQ(LayerMask::LayerToName(map, 5), "UI");
    // The content's "UI" is layer 5, whose engine name is "UI" too.
    EXPECT_EQ(LayerMask::GetMask(map, {"UI", "Lava"}), 1 << 5);
}

TEST(ContentSettings, TheProgressIsTheStepAndTheItemsShareOfIt) {
    struct Half final : ProgressReportItem {
        float Value = 0.5f;
        float Progress() const override { return Value; }
    };
    ProgressReport report;
    // A fresh report has no steps, and the result is 0 instead of a division by zero.
    EXPECT_EQ(report.TotalProgress(), 0.0f);
    report.Count = 3;
    EXPECT_EQ(report.TotalProgress(), 0.0f);  // no step yet
    report.Index = 1;
    auto half = std::make_shared<Half>();
    report.Item = half;
    // Steps count from 0, so the total is (Index + item progress) / Count: (1 + 0.5) / 3 = 0.5.
    EXPECT_FLOAT_EQ(report.TotalProgress(), 0.5f);
    report.Index = 2;
    // The report shares the item, so the new value shows without setting Item again: (2 + 1) / 3 =
    // 1.
    half->Value = 1;
    EXPECT_FLOAT_EQ(report.TotalProgress(), 1.0f);
    report.Reset();
    EXPECT_EQ(report.TotalProgress(), 0.0f);
}

TEST(ContentSettings, AProjectFindsAContentByItsExactClass) {
    KavoApp::Project::ProjectInfo info;
    // An empty list already counts as standalone.
    EXPECT_TRUE(info.IsStandaloneProject());
    info.m_ContentInfo = {std::make_shared<Yarrup::ContentInfo>(), std::make_shared<Pudlet::ContentInfo>()};
    EXPECT_TRUE(info.IsCompositeProject());
    EXPECT_EQ(info.IndexOf(typeid(Pudlet::ContentInfo)), 1);
    // The match is on the exact type, so a class that no entry was created as gives -1.
    EXPECT_EQ(info.IndexOf(typeid(KavoApp::Projects::ProjectContentInfo)), -1);
    EXPECT_EQ(info.GetContentInfo<Yarrup::ContentInfo>(), info.m_ContentInfo[0]);
}

TEST(ContentSettings, ASnapshotCarryingThePageAttributesLoadsAndMakesTheirRecordsOnce) {
    // "Type" names a class and "ConfigMethodName" a method on it; Config() uses the pair to obtain
    // the record. "Volume" is a name that the class does not have.
    const char* json = R"({
        "Group": {"Type": "KavoApp.Content.iOSSettingsGroupGeneral", "ConfigMethodName": "Group"},
        "Toggles": [{"Type": "KavoApp.Content.iOSSettingsGroupGeneral", "ConfigMethodName": "News"},
                    {"Type": "KavoApp.Content.iOSSettingsGroupGeneral", "ConfigMethodName": "ForParents"}],
        "Choice": {"Type": "KavoApp.Content.iOSSettingsGroupGeneral", "ConfigMethodName": "Volume"},
        "CompositeOnly": {}, "StandaloneOnly": {}})";
    std::string error;
    auto asset = Engine::AssetReaders::ReadData("Testing.PageSnapshot", *Engine::Data::ParseJson(json), error);
    // The cast gives null both when the read failed and when it made another class, so the
    // assertion prints the reader's error.
    auto* page = dynamic_cast<Testing::PageSnapshot*>(asset.get());
    ASSERT_NE(page, nullptr) << error;
    int errors = Engine::Log::ErrorCount();

    const iOSSettingsGroupConfig* group = page->Group.Config();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Priority, 999);
    EXPECT_EQ(group->TitleKey, "General.Title");
    EXPECT_EQ(group, page->Group.Config());  // kept
    ASSERT_EQ(page->Toggles.size(), 2u);
    const iOSToggleSwitchConfig* news = page->Toggles[0].Config();
    const iOSToggleSwitchConfig* parents = page->Toggles[1].Config();
    ASSERT_TRUE(news && parents);
    EXPECT_EQ(news->TitleKey, "General.News");
    EXPECT_TRUE(news->DefaultValue && parents->DefaultValue);
    EXPECT_EQ(parents->TitleLocalization.size(), 9u);
    // The translations are an ordered list of language and text, so the position of "de" is part
    // of what is checked.
    EXPECT_EQ(parents->TitleLocalization[1], (std::pair<std::string, std::string>{"de", "Für Eltern"}));
    // A method the type lacks gives no record, and is asked again next time.
    EXPECT_EQ(page->Choice.Config(), nullptr);
    EXPECT_EQ(page->Choice.Config(), nullptr);
    // The two failed lookups are silent: a missing method gives null without logging an error.
    EXPECT_EQ(Engine::Log::ErrorCount(), errors);

    // The project-kind marks follow the project's list of contents.
    ASSERT_TRUE(page->CompositeOnly && page->StandaloneOnly);
    auto project = std::make_shared<KavoApp::Project::ProjectInfo>();
    project->m_ContentInfo = {std::make_shared<Pudlet::ContentInfo>()};
    Engine::Resources::Put(KavoApp::Project::ProjectInfo::RESOURCE_NAME, project);
    EXPECT_FALSE(page->CompositeOnly->IsMeadowProject());
    EXPECT_TRUE(page->StandaloneOnly->IsMeadowProject());
    // Edits the project already put into the resources, so the marks must read the list at each
    // call. Both entries have the same class, which shows that the number of contents decides, not
    // their kinds.
    project->m_ContentInfo.push_back(std::make_shared<Pudlet::ContentInfo>());
    EXPECT_TRUE(page->CompositeOnly->IsMeadowProject());
    EXPECT_FALSE(page->StandaloneOnly->IsMeadowProject());
}

TEST(ContentSettings, APortraitContentTurnsOnlyACompositeProjectUprightAndBack) {
    using Engine::Device;
    auto project = std::make_shared<KavoApp::Project::ProjectInfo>();
    project->m_ContentInfo = {std::make_shared<Pudlet::ContentInfo>(), std::make_shared<Pudlet::ContentInfo>()};
    Engine::Resources::Put(KavoApp::Project::ProjectInfo::RESOURCE_NAME, project);
    // The starting rotations are mixed, off, on, on, off, so a helper that restored one value for
    // all four would be caught.
    Device::SetOrientation(Engine::ScreenOrientation::LandscapeLeft);
    Device::SetAutorotateToPortrait(false);
    Device::SetAutorotateToPortraitUpsideDown(true);
    Device::SetAutorotateToLandscapeLeft(true);
    Device::SetAutorotateToLandscapeRight(false);
    // Reads the device anew at each call and in a fixed order, so two results can be compared as a
    // whole.
    auto rotations = [] {
        return std::vector<bool>{Device::AutorotateToPortrait(), Device::AutorotateToPortraitUpsideDown(),
                                 Device::AutorotateToLandscapeLeft(), Device::AutorotateToLandscapeRight()};
    };
    const std::vector<bool> before = rotations();

    PortraitAppHelper helper;
    helper.TransitionIntoPortraitApp();
    EXPECT_EQ(Device::Orientation(), Engine::ScreenOrientation::Portrait);
    // While the portrait content is shown, all four rotations are off, which keeps the screen from
    // turning away.
    EXPECT_EQ(rotations(), std::vector<bool>(4, false));
    helper.TransitionOutOfPortraitApp();
    EXPECT_EQ(Device::Orientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(rotations(), before);

    // The shared project drops to one entry and becomes standalone, so the call below must leave
    // orientation and rotations alone.
    project->m_ContentInfo.pop_back();  // one content: the screen stays as it is
    helper.TransitionIntoPortraitApp();
    EXPECT_EQ(Device::Orientation(), Engine::ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(rotations(), before);
}

TEST(ContentSettings, TheAliasesAreTheBuiltInResourceOfTheirOwnClass) {
    // With nothing stored under the name the result is null, so this check has to come before the
    // first Put.
    EXPECT_EQ(SkinnyAliases::Instance(), nullptr);
    Engine::Resources::Put("SkinnyAliases", std::make_shared<Engine::TextAsset>());
    EXPECT_EQ(SkinnyAliases::Instance(), nullptr);  // another class under that name
    std::string error;
    auto read = Engine::AssetReaders::ReadData(
        "KavoApp.Content.SkinnyAliases",
        *Engine::Data::ParseJson(R"({"m_AllSkinnyAliases": [{"ContentName": "Pudlet", "ContentPath": "Assets/Pudlet",
                                                              "LinkPath": "Links/Pudlet"}]})"),
        error);
    ASSERT_NE(read, nullptr) << error;
    // Takes the place of the text asset under the same name. The two earlier null results must not
    // have been remembered, or Instance would still give null.
    Engine::Resources::Put("SkinnyAliases", read);
    auto aliases = SkinnyAliases::Instance();
    ASSERT_NE(aliases, nullptr);
    // The list may be absent, so it is tested before it is dereferenced.
    ASSERT_TRUE(aliases->AllSkinnyAliases());
    EXPECT_EQ(aliases->AllSkinnyAliases()->front().LinkPath, "Links/Pudlet");
    EXPECT_FALSE(SkinnyAliases().AllSkinnyAliases());  // none rather than an empty list
}
