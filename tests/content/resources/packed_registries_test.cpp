// The registries and the bundle map as the packer writes them for the app's own assets.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/bundles/asset_bundle_map.h"
#include "content/bundles/hosted_asset_bundle_prefs.h"
#include "content/navigation/fade_transition.h"
#include "content/resources/content_test_fixtures.h"
#include "content/resources/resource_map.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"
#include "content/resources/submodule_info.h"
#include "content/resources/submodule_map.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "platform/assets/resources.h"
#include "platform/render/material.h"
#include "platform/storage/paths.h"

using namespace ContentTests;
using namespace KavoCore;

// Runs against the data folder the build produced instead of a made-up world, so it fails when the
// packer and the readers disagree about a format.
TEST(PackedRegistries, ReadWhatThePackerWroteAndLoadAPackagedAsset) {
    const std::string data = PUDLET_BUILD_DATA;
    ASSERT_TRUE(std::filesystem::exists(data + "/resources.bundle")) << "the build packs assets/ into " << data;
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(data, &error)) << error;
    // Mounting covers the built-in file only; the asset loaded at the end lives in a separate
    // bundle, so the path is set as well.
    Engine::Paths::SetResources(data);

    auto map = Resources::ResourceMap::Instance();
    // Without this check an empty map would let the loop below pass without testing anything.
    ASSERT_FALSE(map->Values().empty());
    for (const Resources::ResourceMapValue& value : map->Values()) {
        EXPECT_TRUE(Resources::ResourceMap::Contains(*value.Guid)) << *value.AssetPath;
        // Goes the other way round: looking a record up by its path must lead back to the same
        // GUID, so two records sharing a path but not a GUID would show here.
        EXPECT_EQ(map->ValueForAssetPath(value.AssetPath).Guid, value.Guid);
    }
    EXPECT_EQ(Submodules::SubmoduleMap::GetSubmoduleName<KavoCore::SubmoduleInfo>(), "KavoCore");
    EXPECT_EQ(KavoPlatform::SubmoduleInfo().SubmodulePath(), "Assets/KavoPlatform");

    AssetBundles::AssetBundleMap& bundles = AssetBundles::AssetBundleMap::Instance();
    ASSERT_FALSE(bundles.AssetBundleNamesToMetadata().empty());
    // A hash of zero would mean that the packer listed a bundle without recording its content
    // hash.
    for (const auto& entry : bundles.AssetBundleNamesToMetadata())
        EXPECT_FALSE(entry->Hash().IsZero()) << entry->Name();

    // The first asset that lives in a bundle loads through its reference.
    const Resources::ResourceMapValue* inBundle = nullptr;
    // The loop runs on to the end, but the test for a pointer already set keeps the first match.
    for (const Resources::ResourceMapValue& value : map->Values())
        if (Resources::HasText(value.AssetBundleName) && !inBundle)
            inBundle = &value;
    ASSERT_NE(inBundle, nullptr);
    EXPECT_EQ(bundles.GetAdaptorType(*inBundle->AssetBundleName),
              AssetBundles::AssetBundleAdaptorType::StreamingAssets);
    Resources::ResourceReference reference{inBundle->Guid};
    auto request = Resources::ResourceReferenceLoader::LoadAsync<Engine::Object>(&reference);
    // The request finishes only as frames run. It is an ASSERT because the error and the asset
    // mean nothing until the request is done.
    ASSERT_TRUE(FramesUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Error(), "");
    EXPECT_NE(request->Asset(), nullptr) << *inBundle->AssetPath;
}

TEST(PackedRegistries, TheBuiltInContentLoadsByItsNamesAndGuids) {
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;

    KavoNavigation::FadeTransition* fade = KavoNavigation::FadeTransition::Create();
    ASSERT_NE(fade, nullptr);
    // These values come from the packed template, so editing the fade asset means changing them
    // here too.
    EXPECT_EQ(fade->CameraDepth(), 100);
    EXPECT_EQ(fade->Duration(), 0.5f);
    EXPECT_EQ(fade->Layer(), 1);
    ASSERT_NE(fade->GetMaterial(), nullptr);
    EXPECT_EQ(fade->GetMaterial()->Blending(), Engine::BlendMode::Alpha);
    // An empty name says that the map knows the template and that it lies outside any bundle; an
    // unknown GUID would give no value instead.
    EXPECT_EQ(Resources::ResourceMap::GetAssetBundleName(KavoNavigation::FadeTransition::TEMPLATE_GUID), "");

    EXPECT_NO_THROW(AssetBundles::HostedAssetBundlePrefs_Generated::Instance());
    auto variant = KavoPlatform::PlatformUtil::ActivePlatformVariant();
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(variant->FullName(), "GooglePlay-Default");
    auto* product = KavoPlatform::PlatformUtil::GetSettings<KavoPlatform::ProductInfo>();
    ASSERT_NE(product, nullptr);
    EXPECT_EQ(product->AppCode(), "kjpudlet");
}
