/*
 * Follows a named bundle through its shared reference: find or create, retain, release, disposal,
 * and the loader request that holds a bundle for its user. Creation, finds and a running load hold
 * counts that lapse by themselves as frames pass, so a test that needs the bundle open takes a
 * count of its own with Retain. Once no count remains the bundle is unloaded and the count reads
 * -1, which marks a disposed reference. Failures are expected to show at once in IsDone, Error and
 * a progress of -1.
 */
#include "content/bundles/asset_bundle_reference.h"

#include <gtest/gtest.h>

#include "content/bundles/asset_bundle_loader.h"
#include "content/bundles/asset_bundle_map.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/world.h"

using namespace ContentTests;
using namespace KavoCore::AssetBundles;

namespace {

const std::string HASH = "0123456789abcdef0123456789abcdef";

// Asks the engine's own list of loaded bundles, since a disposed reference returns null whether or
// not the bundle was really unloaded.
bool IsOpen(const std::string& name) {
    for (const auto& bundle : Engine::AssetBundle::AllLoaded())
        if (bundle->Name() == name && bundle->IsLoaded())
            return true;
    return false;
}

}  // namespace

TEST(AssetBundleReference, OneNameInOneFrameSharesOneReferenceAndOneLoad) {
    ContentWorld world;
    int made = 0;
    // The hook counts the calls and still forwards to the map, so the reference gets a real
    // adaptor and a real load.
    AssetBundleReference::SetCreateAdaptor([&made](const std::string& name) {
        ++made;
        return AssetBundleMap::Instance().CreateAdaptor(name, false, nullptr);
    });
    auto first = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    auto second = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(first->KeepWaiting());
    EXPECT_EQ(first->ReferenceCount(), 4);  // creation, two finds and the load
    // The hook is static and captures a local counter by reference, so it has to be removed before
    // the counter goes out of scope.
    AssetBundleReference::SetCreateAdaptor(nullptr);
}

TEST(AssetBundleReference, ABundleNobodyRetainsUnloadsOnceItsLoadEnds) {
    ContentWorld world;
    auto reference = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    ASSERT_TRUE(FramesUntil([&] { return reference->IsDone(); }));
    EXPECT_EQ(reference->ReferenceCount(), -1);
    EXPECT_FALSE(IsOpen(POND_RESOURCES));
    EXPECT_EQ(AssetBundleReference::FindReference(POND_RESOURCES), nullptr);
    EXPECT_EQ(reference->Progress(), 1.0f);  // kept past disposal
}

TEST(AssetBundleReference, ARetainedBundleStaysOpenUntilItsRelease) {
    ContentWorld world;
    auto reference = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    // Taken before any frame runs; without it the reference would be disposed when the load ends,
    // as in the test above.
    reference->Retain();
    ASSERT_TRUE(FramesUntil([&] { return reference->IsDone(); }));
    // These frames let the temporary counts lapse, which leaves just the one from Retain.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(reference->ReferenceCount(), 1);
    ASSERT_NE(reference->GetAssetBundle(), nullptr);
    auto story = reference->GetAssetBundle()->LoadAsset<Engine::TextAsset>("Assets/Pond/Story.txt");
    EXPECT_TRUE(IsOpen(POND_RESOURCES));

    // The count goes 1, 2, 1 and the bundle stays open; the next Release brings it to nothing and
    // closes the bundle immediately, with no frame in between.
    reference->Retain();
    reference->Release();
    EXPECT_TRUE(IsOpen(POND_RESOURCES));
    reference->Release();
    EXPECT_FALSE(IsOpen(POND_RESOURCES));
    EXPECT_EQ(reference->GetAssetBundle(), nullptr);
    reference->Release();  // already disposed: nothing happens
    EXPECT_EQ(reference->ReferenceCount(), -1);
    EXPECT_EQ(story->Text(), "once upon a time");  // loaded objects outlive the bundle

    // Only now does the name get a new reference and a new load.
    auto again = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    EXPECT_NE(again, reference);
    EXPECT_TRUE(again->KeepWaiting());
}

TEST(AssetBundleReference, BundlesWithoutASourceFailWithTheirName) {
    ContentWorld world({{POND_RESOURCES, HASH, 0, "", 4}});  // store delivery: not supported
    auto log = LogCapture::Install();
    for (const std::string& name : {std::string(POND_RESOURCES), std::string("not-in-map")}) {
        auto reference = AssetBundleReference::FindOrCreateReference(name);
        // No frame has run yet, so the failure is already known when the reference is handed out.
        EXPECT_TRUE(reference->IsDone());
        EXPECT_EQ(reference->Error(), "Could not create adaptor for asset bundle: " + name);
        EXPECT_EQ(reference->Progress(), -1.0f);
        EXPECT_EQ(reference->Adaptor(), nullptr);
    }
    // The first name is in the map but its kind has no adaptor, the second is not in the map at
    // all; the reference reports the same error for both, and the log tells them apart.
    EXPECT_EQ(log->Count(Engine::LogType::Error, "Could not create PlayAssetDelivery adaptor"), 1);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "No information found for asset bundle not-in-map."), 1);
    Frame();
    Frame();
    EXPECT_EQ(AssetBundleReference::FindReference(POND_RESOURCES), nullptr);  // disposed a frame later
}

TEST(AssetBundleReference, ASourceErrorIsKeptAndTheSourceDisposedAtOnce) {
    ContentWorld world({{POND_RESOURCES, HASH, 0, "", 2}});
    auto reference = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    reference->Retain();
    EXPECT_TRUE(reference->IsDone());
    EXPECT_EQ(reference->Error(), "OnDemandResources is not available on the current platform: Linux");
    // The adaptor is already gone while the error still reads, so the reference keeps its own hold
    // on the text.
    EXPECT_EQ(reference->Adaptor(), nullptr);
    reference->Release();
}

TEST(AssetBundleReference, EmptyNamesAreRefused) {
    EXPECT_THROW(AssetBundleReference::FindReference(""), std::invalid_argument);
    EXPECT_THROW(AssetBundleReference::FindOrCreateReference(""), std::invalid_argument);
}

TEST(AssetBundleReference, WhileQuittingAReferenceIsInertAndDone) {
    ContentWorld world;
    AssetBundleLoader::Instance();
    Engine::World::Get().Quit();
    auto reference = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    EXPECT_TRUE(reference->IsDone());
    // Normally creation, the find and the load would make three counts; here one is left, as no
    // load starts.
    EXPECT_EQ(reference->ReferenceCount(), 1);
    EXPECT_EQ(reference->GetAssetBundle(), nullptr);
    // Done with no error and no bundle: an empty error alone does not prove that there is a bundle
    // to use.
    EXPECT_EQ(reference->Error(), "");
}

TEST(AssetBundleLoaderRequest, HoldsItsBundleUntilDisposed) {
    ContentWorld world;
    auto request = AssetBundleLoader::LoadAsync(POND_RESOURCES);
    ASSERT_TRUE(FramesUntil([&] { return request->IsDone(); }));
    // After these frames the temporary counts are gone, so the bundle stays open thanks to the
    // request alone.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_NE(request->GetAssetBundle(), nullptr);
    EXPECT_EQ(request->Progress(), 1.0f);
    request->Dispose();
    // The second call must not release again, as the request owns a single count.
    request->Dispose();
    EXPECT_FALSE(IsOpen(POND_RESOURCES));
    EXPECT_EQ(request->GetAssetBundle(), nullptr);
    EXPECT_FALSE(request->KeepWaiting());
}
