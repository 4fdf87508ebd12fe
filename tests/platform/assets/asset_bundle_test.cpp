/*
 * Writes asset bundles to temporary folders or memory, opens them and checks what can be loaded
 * before and after unloading. Async requests move on only as frames run, so the helpers pump Frame
 * up to a limit. Open bundles are shared state: a name can be open once at a time, and scenes in a
 * bundle can be loaded only while it is open.
 */
#include "platform/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include <fstream>

#include "asset_test_fixtures.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"

using namespace Engine;
using namespace AssetTests;

namespace {

// Opens a bundle by running frames until the request is done. It returns a value, so it can use
// EXPECT but not ASSERT; callers must check the result for null themselves.
std::shared_ptr<AssetBundle> OpenAsync(const std::string& path, int maxFrames = 10) {
    auto request = AssetBundle::LoadFromFileAsync(path);
    EXPECT_FALSE(request->IsDone());
    // The frame limit turns a request that never finishes into a failed check instead of a hang.
    for (int i = 0; i < maxFrames && !request->IsDone(); ++i)
        Frame();
    EXPECT_TRUE(request->IsDone());
    // Bundle and error exclude each other: a bundle comes with an empty error, and no bundle comes
    // with a message.
    EXPECT_EQ(request->GetBundle() != nullptr, request->Error().empty()) << request->Error();
    return request->GetBundle();
}

// Expects nothing itself, because callers also use it for loads that should fail. The load may
// still be unfinished when it is returned.
std::shared_ptr<SceneLoad> LoadScene(const std::string& path) {
    auto load = World::Get().LoadSceneAsync(path);
    for (int i = 0; i < 5 && !load->IsDone(); ++i)
        Frame();
    return load;
}

}  // namespace

TEST(AssetBundle, OpensAsyncAndLoadsByPathAndType) {
    TempFolder folder;
    ASSERT_TRUE(ContentBundle().Write(folder / "content.bundle"));
    auto bundle = OpenAsync(folder / "content.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->Name(), "content");
    EXPECT_EQ(bundle->AllAssetNames(), (std::vector<std::string>{"Content/Duck.template", "Content/Story.txt"}));
    EXPECT_EQ(bundle->AllScenePaths(), (std::vector<std::string>{"Content/Pond.scene"}));

    auto story = bundle->LoadAsset<TextAsset>("Content/Story.txt");
    ASSERT_TRUE(story);
    EXPECT_EQ(story->Text(), "once upon a time");
    // The extension may be left out and the same object comes back, while a type that does not
    // match gives null.
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("Content/Story"), story);
    EXPECT_FALSE(bundle->LoadAsset<Template>("Content/Story.txt"));
    // A component type can be asked for directly and is found on the template.
    EXPECT_EQ(bundle->LoadAsset<Marker>("Content/Duck.template")->Value, 11);

    auto request = bundle->LoadAssetAsync("Content/Duck.template", typeid(Template));
    EXPECT_FALSE(request->IsDone());
    Frame();
    ASSERT_TRUE(request->IsDone());
    // Async and direct loads share one instance, so the pointers are equal.
    EXPECT_EQ(request->As<Template>(), bundle->LoadAsset<Template>("Content/Duck.template"));
}

TEST(AssetBundle, ScenesComeAndGoWithTheBundle) {
    TempFolder folder;
    ASSERT_TRUE(ContentBundle().Write(folder / "content.bundle"));
    // Before the bundle is open, the scene load must end with an error.
    EXPECT_FALSE(LoadScene("Pond")->Error().empty());
    auto bundle = OpenAsync(folder / "content.bundle");
    ASSERT_TRUE(bundle);
    auto load = LoadScene("Content/Pond");
    ASSERT_TRUE(load->IsDone());
    ASSERT_TRUE(load->Error().empty()) << load->Error();
    EXPECT_EQ(load->GetScene()->Path(), "Content/Pond.scene");
    bundle->Unload(false);
    EXPECT_FALSE(LoadScene("Content/Pond")->Error().empty());
}

TEST(AssetBundle, UnloadKeepsLoadedObjectsAndReopeningWorks) {
    TempFolder folder;
    const std::string path = folder / "content.bundle";
    ASSERT_TRUE(ContentBundle().Write(path));
    auto bundle = AssetBundle::LoadFromFile(path);
    ASSERT_TRUE(bundle);
    std::string error;
    // The second open fails even for the very same file, and it reports why.
    EXPECT_FALSE(AssetBundle::LoadFromFile(path, &error));  // one bundle of a name at a time
    EXPECT_FALSE(error.empty());

    auto duck = bundle->LoadAsset<Template>("Content/Duck.template");
    bundle->Unload(false);
    EXPECT_FALSE(bundle->IsLoaded());
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
    EXPECT_FALSE(bundle->LoadAsset("Content/Duck.template", typeid(Template), &error));
    // The test's own pointer keeps the template usable after the bundle has gone, even for making
    // new instances.
    EXPECT_EQ(duck->Root().Name(), "Duck");
    EXPECT_EQ(duck->Instantiate().GetComponent<Marker>()->Value, 11);

    auto again = OpenAsync(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->LoadAsset<Template>("Content/Duck.template"), duck);  // one GUID, one instance

    // Unloading everything lets go of what nobody else holds.
    std::weak_ptr<TextAsset> story = again->LoadAsset<TextAsset>("Content/Story.txt");
    again->Unload(true);
    // Only a weak pointer watches the story, so it dies with the bundle's hold on it; the duck
    // survives through the shared pointer held here.
    EXPECT_TRUE(story.expired());
    EXPECT_EQ(duck->Root().Name(), "Duck");
}

TEST(AssetBundle, LargeFilesOpenOverSeveralFramesWithProgress) {
    TempFolder folder;
    BundleWriter writer;
    // Two full frame budgets and 1000 bytes more, so opening needs at least three frames.
    Bytes noise(2 * BundleOpenRequest::BYTES_PER_FRAME + 1000);
    // A fixed seed gives the same bytes in each run. The unsigned product wraps around by
    // definition, and the top eight bits become the next byte.
    uint32_t state = 12345;
    for (uint8_t& byte : noise) {
        state = state * 1664525u + 1013904223u;  // incompressible, so the file stays large
        byte = static_cast<uint8_t>(state >> 24);
    }
    ASSERT_TRUE(writer.AddAsset("Big/Noise.bin", "b16", "Engine.TextAsset", noise));
    ASSERT_TRUE(writer.Write(folder / "big.bundle"));

    auto request = AssetBundle::LoadFromFileAsync(folder / "big.bundle");
    std::vector<float> progress;
    while (!request->IsDone() && progress.size() < 10) {
        Frame();
        progress.push_back(request->Progress());
    }
    ASSERT_TRUE(request->GetBundle()) << request->Error();
    // Must stop the test on failure, as the lines below index into the list.
    ASSERT_GE(progress.size(), 3u);
    EXPECT_GT(progress[0], 0.0f);
    EXPECT_LT(progress[0], progress[1]);
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(request->GetBundle()->LoadAsset<TextAsset>("Big/Noise.bin")->GetBytes(), noise);
}

TEST(AssetBundle, BadFilesAreLoadErrors) {
    TempFolder folder;
    Bytes good = *ContentBundle().ToBytes();
    // The stream closes when the lambda returns, so the file is complete on disk before anything
    // opens it.
    auto write = [&](const std::string& name, const Bytes& bytes) {
        std::ofstream out(folder / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return folder / name;
    };
    Bytes flipped = good;
    // Flipping all eight bits guarantees that the byte really changes.
    flipped[flipped.size() / 2] ^= 0xff;
    std::vector<std::string> paths = {
        write("empty.bundle", {}),
        write("cut.bundle", Bytes(good.begin(), good.begin() + static_cast<long>(good.size() / 3))),
        write("noise.bundle", BytesOf("this is not a zip archive at all")),
        folder / "missing.bundle",
    };
    for (const std::string& path : paths) {
        auto request = AssetBundle::LoadFromFileAsync(path);
        for (int i = 0; i < 5 && !request->IsDone(); ++i)
            Frame();
        EXPECT_TRUE(request->IsDone()) << path;
        EXPECT_FALSE(request->GetBundle()) << path;
        EXPECT_FALSE(request->Error().empty()) << path;
    }
    // Damage inside an entry shows when that entry is read.
    if (auto bundle = AssetBundle::LoadFromFile(write("flipped.bundle", flipped))) {
        // Results are ignored on purpose: the damage may hit any entry, or stop the bundle from
        // opening at all, and either is accepted as long as nothing crashes.
        for (const std::string& name : bundle->AllAssetNames())
            bundle->LoadAsset(name, typeid(Asset));
        bundle->Unload(true);
    }
    // Failed opens must leave nothing registered.
    EXPECT_TRUE(AssetBundle::AllLoaded().empty());
}

TEST(AssetBundle, AnAssetThatHoldsItselfIsAnErrorNotARecursion) {
    BundleWriter writer;
    // The Prefab field names "100p", the GUID under which this very template is added, so loading
    // it asks for itself.
    ASSERT_TRUE(writer.AddAsset("Loop.template", "100p", "Engine.Template", BytesOf(R"({"nodes": [{"name": "Loop",
        "components": [{"type": "AssetTests.Marker", "fields": {"Prefab": {"guid": "100p"}}}]}]})")));
    // Opened from memory, so the name is passed in rather than taken from a file.
    auto bundle = AssetBundle::LoadFromBytes("loop", *writer.ToBytes());
    ASSERT_TRUE(bundle);
    auto loop = bundle->LoadAsset<Template>("Loop.template");
    ASSERT_TRUE(loop);  // the template loads, without the reference to itself
    EXPECT_FALSE(loop->Root().GetComponent<Marker>()->Prefab);
}
