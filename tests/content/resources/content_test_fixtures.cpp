/*
 * Builds small sets of packed resources in temporary folders and mounts them, so that content code
 * can be tested against real bundle files. Registry texts and assets are gathered in a bundle
 * writer, written to disk, and only then mounted as the engine's resources. The records refer to
 * assets by GUID and path, so the map texts, the packed entries and the GUID constants in the
 * header have to agree. Two helpers step the engine's world for tests that wait on asynchronous
 * work.
 */
#include "content/resources/content_test_fixtures.h"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/assets/resources.h"
#include "platform/core/data.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"

namespace ContentTests {

// The registered name is what a template's "type" entry refers to; the Duck template below finds
// Badge through it, so both must change together.
ENGINE_REGISTER(Badge, "ContentTests.Badge");
ENGINE_REGISTER(Absent, "ContentTests.Absent");

void Badge::Describe(Engine::Schema<Badge>& schema) {
    schema.Field("Value", &Badge::Value);
}

namespace {

// Besides plain records this holds the odd ones that tests look for: two records share the
// resource path "Texts/Hello", one built in and one in a bundle; Lost.txt is listed but never
// packed; NoGuid.txt has an empty GUID and no resource path at all.
const char* RESOURCE_MAP = R"({"m_Values": [
    {"AssetPath": "Assets/Resources/Texts/Hello.txt", "Guid": "he110000000000000000000000000001",
     "AssetBundleName": "", "ResourcePath": "Texts/Hello"},
    {"AssetPath": "Assets/Pond/Story.txt", "Guid": "57027e11000000000000000000000001",
     "AssetBundleName": "pond-resources", "ResourcePath": "Texts/Hello"},
    {"AssetPath": "Assets/Pond/Duck.template", "Guid": "d0c0000000000000000000000000d0c1",
     "AssetBundleName": "pond-resources", "ResourcePath": ""},
    {"AssetPath": "Assets/Pond/Lost.txt", "Guid": "10570000000000000000000000000001",
     "AssetBundleName": "pond-resources", "ResourcePath": ""},
    {"AssetPath": "Assets/Pond/NoGuid.txt", "Guid": "", "AssetBundleName": "pond-resources"}]})";

// The dot in the folder name is deliberate: a scene path must lose ".scene" at the end and keep
// "Pond.v2". The bundle is only named in the maps; no file is written for it.
const char* SCENE_MAP = R"({"m_Values": [
    {"AssetPath": "Assets/Pond.v2/Scenes/Pond.scene", "Guid": "5ce0e000000000000000000000000001",
     "AssetBundleName": "pond-scenes"}]})";

// Lookup by folder takes the first entry that begins the path, so Core has to stand before the
// wider "Assets/Kavo", and the empty folder, which fits any path, has to come last. "Gone" names a
// class that is not registered.
const char* SUBMODULE_MAP = R"({"m_Elements": [
    {"SubmoduleName": "Core", "SubmodulePath": "Assets/Kavo/Core", "SubmoduleType": "KavoCore.SubmoduleInfo"},
    {"SubmoduleName": "Utils", "SubmodulePath": "Assets/Kavo", "SubmoduleType": "KavoUtils.SubmoduleInfo"},
    {"SubmoduleName": "Gone", "SubmodulePath": "Assets/Gone", "SubmoduleType": "Nowhere.SubmoduleInfo"},
    {"SubmoduleName": "All", "SubmodulePath": "", "SubmoduleType": "KavoAudio.SubmoduleInfo"}]})";

std::string BundleMapText(const std::vector<BundleLine>& lines) {
    Engine::Data data = Engine::Data::MakeObject();
    // The reference is bound to the array stored inside the object, so appending to it fills the
    // data that is turned into JSON at the end.
    Engine::Data& bundles = data["assetBundles"] = Engine::Data::MakeArray();
    for (const BundleLine& line : lines) {
        Engine::Data entry = Engine::Data::MakeObject();
        entry["name"] = line.Name;
        entry["hash"] = line.Hash;
        entry["crc"] = line.Crc;
        entry["path"] = line.Path;
        entry["adaptorType"] = line.AdaptorType;
        bundles.Append(std::move(entry));
    }
    return data.ToJson();
}

Engine::BundleWriter PondResources() {
    Engine::BundleWriter writer;
    writer.AddAsset("Assets/Pond/Story.txt", STORY_GUID, "Engine.TextAsset", BytesOf("once upon a time"));
    writer.AddAsset("Assets/Pond/Duck.template", DUCK_GUID, "Engine.Template",
                    BytesOf(R"({"nodes": [{"name": "Duck", "components": [
                        {"type": "ContentTests.Badge", "fields": {"Value": 11}}]}]})"));
    return writer;
}

}  // namespace

Engine::Bytes ContentWorld::PondResourcesBytes() {
    return *PondResources().ToBytes();
}

ContentWorld::ContentWorld(std::vector<BundleLine> bundles, bool withMaps) {
    // An empty list stands for the default pair, so this constructor cannot be used to ask for a
    // world without any bundles.
    if (bundles.empty())
        bundles = {{POND_RESOURCES, "11111111111111111111111111111111", 0, "", 1},
                   {POND_SCENES, "22222222222222222222222222222222", 0, "", 1}};
    Engine::BundleWriter builtIn;
    // Leaving the maps out still writes the bundle map and the Hello text, so such a world mounts
    // normally and only the registries are missing.
    if (withMaps) {
        builtIn.AddAsset("ResourceMap", "0000000000000000000000000000a001", "KavoCore.Resources.ResourceMap",
                         BytesOf(RESOURCE_MAP));
        builtIn.AddAsset("SceneMap", "0000000000000000000000000000a002", "KavoCore.Scenes.SceneMap",
                         BytesOf(SCENE_MAP));
        builtIn.AddAsset("SubmoduleMap", "0000000000000000000000000000a003", "KavoCore.Submodules.SubmoduleMap",
                         BytesOf(SUBMODULE_MAP));
        builtIn.AddAsset("HostedAssetBundlePrefs_Generated", "0000000000000000000000000000a005",
                         "KavoCore.AssetBundles.HostedAssetBundlePrefs_Generated", BytesOf("{}"));
    }
    builtIn.AddAsset("AssetBundleMap.json", "0000000000000000000000000000a004", "Engine.TextAsset",
                     BytesOf(BundleMapText(bundles)));
    builtIn.AddAsset("Texts/Hello.txt", HELLO_GUID, "Engine.TextAsset", BytesOf("hello"));
    std::string error;
    // A constructor cannot use gtest's ASSERT macros, which return from the function; a failure
    // here is recorded and the remaining steps still run.
    EXPECT_TRUE(builtIn.Write(m_Folder / "resources.bundle", &error)) << error;
    EXPECT_TRUE(PondResources().Write(m_Folder / POND_RESOURCES, &error)) << error;
    EXPECT_TRUE(Engine::Resources::Mount(m_Folder.Path().string(), &error)) << error;
    // Packaged bundles lie in the same folder as the built-in file, so the resources path must
    // point there too. The folder belongs to this object, which therefore has to outlive any
    // loading from it.
    Engine::Paths::SetResources(m_Folder.Path().string());
}

BuiltInResources::BuiltInResources(std::vector<BuiltInAsset> assets, std::vector<std::string> scenePaths) {
    Engine::BundleWriter writer;
    Engine::Data resources = Engine::Data::MakeObject();
    Engine::Data& values = resources["m_Values"] = Engine::Data::MakeArray();
    // Each asset goes in twice under one GUID, as a record and as a packed entry. A resource path
    // "Fade" gets the asset path "Assets/Builtin/Resources/Fade" and is packed as "Fade".
    for (const BuiltInAsset& asset : assets) {
        Engine::Data record = Engine::Data::MakeObject();
        record["AssetPath"] = "Assets/Builtin/Resources/" + asset.ResourcePath;
        record["Guid"] = asset.Guid;
        record["AssetBundleName"] = "";
        record["ResourcePath"] = asset.ResourcePath;
        values.Append(std::move(record));
        writer.AddAsset(asset.ResourcePath, asset.Guid, asset.Type, BytesOf(asset.Bytes));
    }
    writer.AddAsset("ResourceMap", "0000000000000000000000000000b001", "KavoCore.Resources.ResourceMap",
                    BytesOf(resources.ToJson()));
    // The resource map is written even when it is empty, but a scene map only when there are
    // scenes; without one, asking for the scene map raises.
    if (!scenePaths.empty()) {
        Engine::Data scenes = Engine::Data::MakeObject();
        Engine::Data& records = scenes["m_Values"] = Engine::Data::MakeArray();
        for (const std::string& path : scenePaths) {
            Engine::Data record = Engine::Data::MakeObject();
            record["AssetPath"] = path;
            // Derived from the path, so a test can name a scene without a table:
            // "Assets/Scenes/Home.scene" gets "scene:Assets/Scenes/Home.scene".
            record["Guid"] = "scene:" + path;
            record["AssetBundleName"] = "";
            records.Append(std::move(record));
        }
        writer.AddAsset("SceneMap", "0000000000000000000000000000b002", "KavoCore.Scenes.SceneMap",
                        BytesOf(scenes.ToJson()));
    }
    std::string error;
    EXPECT_TRUE(writer.Write(m_Folder / "resources.bundle", &error)) << error;
    EXPECT_TRUE(Engine::Resources::Mount(m_Folder.Path().string(), &error)) << error;
}

void Frame() {
    Engine::World::Get().Frame(1.0f / 60.0f);
}

// The condition is tested before the limit, so one that already holds returns true without running
// a frame. The limit is real time, while each frame advances the game by a fixed 1/60 second, so
// the two clocks run apart.
bool FramesUntil(const std::function<bool()>& condition, float limitSeconds) {
    auto start = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() - start > std::chrono::duration<float>(limitSeconds))
            return false;
        Frame();
        // Gives work on other threads, such as a load, time to progress between frames instead of
        // spinning through them.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace ContentTests
