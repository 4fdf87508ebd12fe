/*
 * Loads assets through resource references, from the built-in resources and from asset bundles, at
 * once or over several frames. Each test builds a ContentWorld first and then hands the address of
 * a reference to the loader or to a request. What comes back is judged by whether it is done, by
 * its error text and by its asset. An asynchronous request that still has work to do goes through
 * Finished, which runs frames, before its result is read.
 */
#include "content/resources/resource_reference_loader.h"

#include <gtest/gtest.h>

#include "content/bundles/asset_bundle_reference.h"
#include "content/resources/content_test_fixtures.h"
#include "content/resources/resource_reference.h"
#include "platform/assets/template.h"
#include "platform/assets/text_asset.h"
#include "platform/scene/world.h"

using namespace ContentTests;
using KavoCore::AssetBundles::AssetBundleReference;
using KavoCore::Resources::ResourceReference;
using KavoCore::Resources::ResourceReferenceLoader;
using KavoCore::Resources::ResourceReferenceLoaderRequest;

namespace {

// Returns the same pointer it was given, so it can be wrapped around LoadAsync in one expression.
// If the frames run out first, EXPECT_TRUE records the failure but does not end the test, and the
// caller goes on with an unfinished request.
std::shared_ptr<ResourceReferenceLoaderRequest> Finished(std::shared_ptr<ResourceReferenceLoaderRequest> request) {
    EXPECT_TRUE(FramesUntil([&] { return request->IsDone(); }));
    return request;
}

// A null result from As becomes "(none)", so a failed load shows as a readable mismatch and not as
// a null dereference.
std::string TextOf(const ResourceReferenceLoaderRequest& request) {
    auto text = request.As<Engine::TextAsset>();
    return text ? text->Text() : "(none)";
}

}  // namespace

// An error here is settled in the request's constructor. The null reference gives a message that
// stops after the colon, while the empty and the default one both add "guid = " with nothing
// behind it.
TEST(ResourceReferenceLoader, ReferencesThatNameNothingLoadableEndInTheirErrors) {
    ContentWorld world;
    ResourceReference empty{std::string()};
    ResourceReference unknown{std::string("ffffffffffffffffffffffffffffffff")};
    ResourceReference absent;
    struct Case {
        const ResourceReference* Reference;
        std::string Error;
    };
    for (const Case& test :
         {Case{nullptr, "Invalid resource reference: "}, Case{&empty, "Invalid resource reference: guid = "},
          Case{&absent, "Invalid resource reference: guid = "},
          Case{&unknown, "The referenced asset is not in an asset bundle or resources folder."}}) {
        // Both modes must fail alike. No frame runs between construction and the check of IsDone,
        // so even the asynchronous form may not put its error off.
        for (bool async : {false, true}) {
            ResourceReferenceLoaderRequest request(test.Reference, typeid(Engine::TextAsset), async);
            EXPECT_TRUE(request.IsDone());
            EXPECT_EQ(request.Error(), test.Error);
            EXPECT_EQ(request.Asset(), nullptr);
        }
    }
}

TEST(ResourceReferenceLoader, LoadsFromTheBuiltInResourcesNowOrLater) {
    ContentWorld world;
    ResourceReference hello{std::string(HELLO_GUID)};
    auto now = ResourceReferenceLoader::Load<Engine::TextAsset>(&hello);
    EXPECT_TRUE(now->IsDone());
    EXPECT_EQ(now->Error(), "");
    EXPECT_EQ(TextOf(*now), "hello");

    auto later = ResourceReferenceLoader::LoadAsync<Engine::TextAsset>(&hello);
    // Checked before any frame has run, which is what tells this call from the synchronous one
    // above.
    EXPECT_FALSE(later->IsDone());
    Finished(later);
    EXPECT_EQ(TextOf(*later), "hello");

    // The GUID is known but stands for a text. Asking for a template fails, and the error gives
    // the resource path and the requested type instead of the GUID.
    auto wrongType = ResourceReferenceLoader::Load<Engine::Template>(&hello);
    EXPECT_EQ(wrongType->Error(),
              "Could not load asset from resources: resource path = Texts/Hello, resource type = Engine.Template");
}

// A synchronous load cannot wait for a bundle to open. The same call is therefore made in three
// states: with no bundle reference, with one still opening, and with one open and held.
TEST(ResourceReferenceLoader, ASynchronousLoadNeedsTheBundleOpenAndHeld) {
    ContentWorld world;
    ResourceReference story{std::string(STORY_GUID)};
    auto refused = ResourceReferenceLoader::Load<Engine::TextAsset>(&story);
    EXPECT_EQ(refused->Error(), "Could not load asset from asset bundle: asset bundle not loaded: pond-resources");
    EXPECT_EQ(AssetBundleReference::FindReference(POND_RESOURCES), nullptr);  // nothing was opened

    // The test becomes the bundle's holder from here until Release; the refused load above left no
    // reference behind to build on.
    auto held = AssetBundleReference::FindOrCreateReference(POND_RESOURCES);
    held->Retain();
    // Still opening: not loaded yet.
    EXPECT_EQ(ResourceReferenceLoader::Load<Engine::TextAsset>(&story)->Error(),
              "Could not load asset from asset bundle: asset bundle not loaded: pond-resources");
    // An ASSERT, because with the bundle still closed the load below would only repeat the
    // refusal.
    ASSERT_TRUE(FramesUntil([&] { return held->IsDone(); }));
    auto loaded = ResourceReferenceLoader::Load<Engine::TextAsset>(&story);
    EXPECT_EQ(loaded->Error(), "");
    EXPECT_EQ(TextOf(*loaded), "once upon a time");  // from the bundle, though it has a resource path too
    held->Release();
}

// Here the caller never touches the bundle: the request opens it, takes the asset and lets go
// again.
TEST(ResourceReferenceLoader, AnAsynchronousLoadOpensTheBundleForItsLengthOnly) {
    ContentWorld world;
    ResourceReference story{std::string(STORY_GUID)};
    auto request = Finished(ResourceReferenceLoader::LoadAsync<Engine::TextAsset>(&story));
    EXPECT_EQ(request->Error(), "");
    // The bundle's reference may outlast the finished request by a few frames, so three are run
    // before it is looked up.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(AssetBundleReference::FindReference(POND_RESOURCES), nullptr);
    EXPECT_EQ(TextOf(*request), "once upon a time");  // the asset outlives its bundle
}

// The duck's GUID leads to a template, yet the request asks for a component type and gets the
// component itself.
TEST(ResourceReferenceLoader, ComponentTypesGiveTheTemplatesComponentOrNothing) {
    ContentWorld world;
    ResourceReference duck{std::string(DUCK_GUID)};
    auto badge = Finished(ResourceReferenceLoader::LoadAsync<Badge>(&duck));
    EXPECT_EQ(badge->Error(), "");
    ASSERT_NE(badge->As<Badge>(), nullptr);
    EXPECT_EQ(badge->As<Badge>()->Value, 11);

    // A component that is not there is no error: the error text stays empty and the asset is null.
    // A caller has to test the asset, not just the error.
    auto absent = Finished(ResourceReferenceLoader::LoadAsync<Absent>(&duck));
    EXPECT_EQ(absent->Error(), "");
    EXPECT_EQ(absent->Asset(), nullptr);
}

TEST(ResourceReferenceLoader, FailuresOfBundlesAndAssetsAreReportedAndLogged) {
    ContentWorld world({{POND_RESOURCES, "11111111111111111111111111111111", 0, "", 1}});
    auto log = LogCapture::Install();
    ResourceReference lost{std::string(LOST_GUID)};
    auto missing = Finished(ResourceReferenceLoader::LoadAsync<Engine::TextAsset>(&lost));
    // One string serves both checks, so the request and the log must agree to the letter, and the
    // count of 1 rules out logging it twice.
    const std::string assetError =
        "Could not load asset from asset bundle: asset bundle name = pond-resources, asset path = "
        "Assets/Pond/Lost.txt, asset type = Engine.TextAsset";
    EXPECT_EQ(missing->Error(), assetError);
    EXPECT_EQ(log->Count(Engine::LogType::Error, assetError), 1);
}

TEST(ResourceReferenceLoader, AFailedBundleGivesItsErrorAndIsLogged) {
    ContentWorld world({{POND_RESOURCES, "11111111111111111111111111111111", 0, "", 2}});  // on demand
    auto log = LogCapture::Install();
    ResourceReference story{std::string(STORY_GUID)};
    auto request = Finished(ResourceReferenceLoader::LoadAsync<Engine::TextAsset>(&story));
    // The request carries the bundle's own reason, without the bundle's name; the log line is the
    // one that adds it. The text ends in the platform's name, so this expectation is tied to
    // running on Linux.
    EXPECT_EQ(request->Error(), "OnDemandResources is not available on the current platform: Linux");
    EXPECT_EQ(log->Count(Engine::LogType::Error, "Failed to load AssetBundle pond-resources: OnDemandResources"), 1);
}

TEST(ResourceReferenceLoader, WithoutAResourceMapEveryRequestFailsToChoose) {
    // The second argument leaves the resource map out. Without it the loader cannot tell a bundle
    // from the built-in resources, so the request fails before either is tried.
    ContentWorld world({}, false);
    ResourceReference story{std::string(STORY_GUID)};
    EXPECT_EQ(ResourceReferenceLoader::Load<Engine::TextAsset>(&story)->Error(),
              "Could not create adaptor: Could not load resource map.");
}

TEST(ResourceReferenceLoader, WhileQuittingNothingLoadsAndNothingFails) {
    ContentWorld world;
    // Made before quitting, so that the null below shows an existing instance being withheld and
    // not merely one that was never created.
    ResourceReferenceLoader::Instance();
    Engine::World::Get().Quit();
    EXPECT_EQ(ResourceReferenceLoader::Instance(), nullptr);
    ResourceReference hello{std::string(HELLO_GUID)};
    auto request = ResourceReferenceLoader::LoadAsync<Engine::TextAsset>(&hello);
    // After Quit the request is done at once with neither asset nor error, the same outcome as a
    // missing component.
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Asset(), nullptr);
}
