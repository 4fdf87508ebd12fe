/*
 * Checks the lookup tables that tie GUIDs, asset paths, bundles, scenes and modules together,
 * against the small world the shared fixtures mount. Each test builds that world first, because
 * the maps are read from whatever resources are mounted. Much of it concerns the difference
 * between an empty string, which is a real answer, and no value, which means that nothing was
 * found.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "content/resources/content_test_fixtures.h"
#include "content/resources/resource_map.h"
#include "content/resources/resource_reference.h"
#include "content/resources/scene_map.h"
#include "content/resources/submodule_info.h"
#include "content/resources/submodule_map.h"
#include "platform/core/log.h"
#include "platform/scene/type_info.h"

using namespace ContentTests;
using KavoCore::Resources::ResourceMap;
using KavoCore::Resources::ResourceReference;
using KavoCore::Scenes::SceneMap;
using KavoCore::Scenes::SceneReference;
using KavoCore::Submodules::SubmoduleMap;

TEST(ResourceMap, FindsRecordsByGuidOrPathAndReadsNoneForWhatItLacks) {
    ContentWorld world;
    EXPECT_EQ(ResourceMap::GetAssetBundleName(STORY_GUID), "pond-resources");
    EXPECT_EQ(ResourceMap::GetAssetPath(STORY_GUID), "Assets/Pond/Story.txt");
    EXPECT_EQ(ResourceMap::GetResourcePath(HELLO_GUID), "Texts/Hello");
    EXPECT_TRUE(ResourceMap::Contains(STORY_GUID));

    // One index holds paths and GUIDs, so either lookup takes either key.
    auto map = ResourceMap::Instance();
    EXPECT_EQ(map->ValueForGuid("Assets/Pond/Story.txt").Guid, STORY_GUID);
    EXPECT_EQ(map->ValueForAssetPath(std::string(STORY_GUID)).AssetPath, "Assets/Pond/Story.txt");

    const std::string unknown = "ffffffffffffffffffffffffffffffff";
    EXPECT_FALSE(ResourceMap::Contains(unknown));
    // No value, not an empty string: an empty bundle name is the answer for a known asset that is
    // built in, such as the Hello text.
    EXPECT_EQ(ResourceMap::GetAssetBundleName(unknown), std::nullopt);
    EXPECT_EQ(ResourceMap::GetAssetPath(unknown), std::nullopt);
    EXPECT_EQ(ResourceMap::GetResourcePath(unknown), std::nullopt);

    // A record without a GUID is found by its path but does not count as present.
    EXPECT_EQ(map->ValueForAssetPath(std::string("Assets/Pond/NoGuid.txt")).AssetBundleName, "pond-resources");
    EXPECT_FALSE(map->HasValueForAssetPath(std::string("Assets/Pond/NoGuid.txt")));
    // Asking with no GUID at all is an error of the caller and raises, unlike an unknown GUID,
    // which simply finds nothing.
    EXPECT_THROW(map->ValueForGuid(std::nullopt), std::invalid_argument);
}

TEST(ResourceMap, ReferencesWithAnAbsentGuidReadNoneInsteadOfRaising) {
    ContentWorld world;
    // The map raises when it is asked for an absent GUID, so a reference has to answer for that
    // case itself.
    ResourceReference absent;
    EXPECT_EQ(absent.AssetBundleName(), std::nullopt);
    EXPECT_EQ(absent.AssetPath(), std::nullopt);
    EXPECT_EQ(absent.ResourcePath(), std::nullopt);

    // An unknown path still yields a reference object, one without a GUID, so callers test its
    // GUID and not the pointer.
    auto fromPath = ResourceMap::GetResourceReference("Assets/Nowhere.txt");
    EXPECT_EQ(fromPath->Guid(), std::nullopt);
    EXPECT_EQ(fromPath->AssetPath(), std::nullopt);
    auto found = ResourceMap::GetResourceReference("Assets/Pond/Story.txt");
    EXPECT_EQ(found->Guid(), STORY_GUID);
    EXPECT_EQ(found->AssetBundleName(), "pond-resources");

    SceneReference scene;
    EXPECT_EQ(scene.AssetBundleName(), std::nullopt);
    EXPECT_EQ(scene.ScenePath(), std::nullopt);
    EXPECT_EQ(scene, SceneReference());
}

TEST(ResourceMap, MissingMapsRaiseTheirOwnTexts) {
    // The empty list keeps the default bundles, and false leaves out the registries. When the
    // suite runs in one process, this also needs the maps of an earlier world not to be served
    // again.
    ContentWorld world({}, false);
    // Turns the outcome into text: a call that does not raise reads "no failure" and shows up as a
    // plain mismatch, while an exception of another type escapes and fails the test.
    auto textOf = [](auto call) {
        try {
            call();
        } catch (const Engine::InvalidOperation& failure) {
            return std::string(failure.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(textOf([] { ResourceMap::Instance(); }), "Could not load resource map.");
    EXPECT_EQ(textOf([] { SceneMap::Instance(); }), "Could not load scene map.");
    EXPECT_EQ(textOf([] { SubmoduleMap::Instance(); }), "SubmoduleMap not found.");
}

TEST(SceneMap, ScenePathsDropTheTopFolderAndTheLastExtensionOnly) {
    struct Case {
        std::optional<std::string> AssetPath;
        std::optional<std::string> ScenePath;
    };
    // The cut runs from the first slash to the last dot, so "Assets/Pond.v2/Scenes/Pond.scene"
    // gives "Pond.v2/Scenes/Pond". A path without a folder gives an empty string, while an empty
    // or absent path gives no value.
    for (const Case& test :
         {Case{"Assets/Pond.v2/Scenes/Pond.scene", "Pond.v2/Scenes/Pond"}, Case{"Assets/Home.scene", "Home"},
          Case{"Home.scene", ""}, Case{"", std::nullopt}, Case{std::nullopt, std::nullopt}})
        EXPECT_EQ(SceneMap::AssetPathToScenePath(test.AssetPath), test.ScenePath) << test.AssetPath.value_or("null");
}

TEST(SceneMap, ReferencesNameTheirSceneThroughTheMap) {
    ContentWorld world;
    SceneReference pond = SceneMap::GetSceneReference("Assets/Pond.v2/Scenes/Pond.scene");
    EXPECT_EQ(pond.Guid(), POND_SCENE_GUID);
    EXPECT_EQ(pond.AssetBundleName(), "pond-scenes");
    EXPECT_EQ(pond.ScenePath(), "Pond.v2/Scenes/Pond");
    // A reference found through the path equals one made directly from the GUID, so it makes no
    // difference how either was obtained.
    EXPECT_EQ(pond, SceneReference(std::string(POND_SCENE_GUID)));
    EXPECT_EQ(SceneMap::GetSceneReference("Assets/Other.scene").Guid(), std::nullopt);
}

TEST(ResourceReference, SetsItsGuidOnlyWhenItDiffers) {
    ContentWorld world;
    ResourceReference reference{std::string(STORY_GUID)};
    reference.SetGuid(std::string(STORY_GUID));
    EXPECT_EQ(reference.Guid(), STORY_GUID);
    reference.SetGuid(std::string(HELLO_GUID));
    // Story lies in "pond-resources", so the empty name shows that the answers follow the new GUID
    // and nothing of the old record is kept.
    EXPECT_EQ(reference.AssetBundleName(), "");
    EXPECT_EQ(reference.ResourcePath(), "Texts/Hello");
}

TEST(SubmoduleMap, LooksModulesUpByMarkerClassAndByFolder) {
    ContentWorld world;
    EXPECT_EQ(SubmoduleMap::GetSubmoduleName<KavoCore::SubmoduleInfo>(), "Core");
    EXPECT_EQ(SubmoduleMap::GetSubmodulePath<KavoUtils::SubmoduleInfo>(), "Assets/Kavo");
    // Photo has no line in the map, so its name reads as no value instead of raising.
    EXPECT_FALSE(SubmoduleMap::Contains<KavoPhoto::SubmoduleInfo>());
    EXPECT_EQ(SubmoduleMap::GetSubmoduleName<KavoPhoto::SubmoduleInfo>(), std::nullopt);

    // The earlier of two folders that begin the path wins; an empty folder matches every path.
    const Engine::TypeInfo* core = SubmoduleMap::GetSubmoduleType("Assets/Kavo/Core/Thing.asset");
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(core->Name, "KavoCore.SubmoduleInfo");
    // This path does not begin with "Assets/Kavo/Core", so the search goes on to the second entry,
    // "Assets/Kavo".
    EXPECT_EQ(SubmoduleMap::GetSubmoduleType("Assets/Kavo/Other/x")->Name, "KavoUtils.SubmoduleInfo");
    // The search stops at the entry for "Assets/Gone" although its class is missing; it does not
    // fall through to the last entry, which would fit any path.
    EXPECT_EQ(SubmoduleMap::GetSubmoduleType("Assets/Gone/x"), nullptr);  // its class is not registered
    EXPECT_EQ(SubmoduleMap::GetSubmoduleType("Other/x")->Name, "KavoAudio.SubmoduleInfo");

    auto types = SubmoduleMap::SubmoduleTypes();
    // An unregistered class keeps its place as a null, so positions match the lines of the map and
    // callers must check each entry.
    ASSERT_EQ(types.size(), 4u);
    EXPECT_EQ(types[2], nullptr);  // a class no one registered
}

// Each object looks itself up by its own class, so three objects of one family give different
// answers, and one whose class the map lacks gives none.
TEST(SubmoduleInfo, AnswersForItsOwnConcreteClass) {
    ContentWorld world;
    KavoCore::SubmoduleInfo core;
    KavoUtils::SubmoduleInfo utils;
    KavoPhoto::SubmoduleInfo photo;
    EXPECT_EQ(core.SubmoduleName(), "Core");
    EXPECT_EQ(utils.SubmodulePath(), "Assets/Kavo");
    EXPECT_EQ(photo.SubmoduleName(), std::nullopt);
}
