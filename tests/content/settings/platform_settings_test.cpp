/*
 * Checks how product settings are chosen for the active platform variant, and how variant names,
 * platforms and version strings are read. BuildSettings supplies small JSON assets: a variant, a
 * manager that points to it by GUID, and a multiplexer that maps the same GUID to a node with
 * settings. A lookup starts at the manager's variant, picks the multiplexer's environment and key,
 * and ends at a component of the requested type. A break anywhere along that path gives null.
 */
#include <gtest/gtest.h>

#include "content/resources/content_test_fixtures.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "platform/core/data.h"
#include "platform/core/log.h"

using namespace KavoPlatform;

namespace {

// Built in memory and not loaded from an asset, so it can share a name with the built-in variant
// without sharing its GUID.
std::shared_ptr<PlatformVariant> Variant(const char* name) {
    auto variant = std::make_shared<PlatformVariant>();
    variant->SetName(name);
    return variant;
}

// The variant asset, the manager's reference and the multiplexer's key all use this value. They
// must agree, or the lookup finds no settings.
constexpr const char* VARIANT_GUID = "0a000000000000000000000000000001";

// Keys and values pair up by position, and "ref" is a node path that begins with the root's name.
// The two empty environments after the first are there for the lookups that must find nothing.
ContentTests::BuiltInAsset Multiplexer() {
    // The production entry maps the variant to a settings object with Google Play product information.
    return {PlatformSettingsMultiplexer::TEMPLATE_NAME, "0a000000000000000000000000000003", "Engine.Template",
            std::string(R"({"nodes": [{"name": "PlatformSettingsMultiplexer", "components": [
                {"type": "KavoPlatform.PlatformSettingsMultiplexer", "fields": {"m_Environments": [
                    {"m_Keys": [{"guid": ")") +
                VARIANT_GUID + R"("}], "m_Values": [{"ref": "PlatformSettingsMultiplexer/GooglePlay"}]}, {}, {}]}}],
            "children": [{"name": "GooglePlay", "components": [
                {"type": "KavoPlatform.PlatformSettingsPrefab", "fields": {"Platform": "GooglePlay"}},
                {"type": "KavoPlatform.GooglePlayProductInfo", "fields": {"m_AppCode": "kjpudlet", "m_Build": 42}}]}]}]})"};
}

/// The built-in variant and the manager naming it active; the multiplexer when asked for.
struct BuildSettings {
    explicit BuildSettings(bool withMultiplexer = true) : resources(Assets(withMultiplexer)) {}

    // Static because it runs in the constructor's initialiser, before the resources member exists.
    static std::vector<ContentTests::BuiltInAsset> Assets(bool withMultiplexer) {
        std::vector<ContentTests::BuiltInAsset> assets{
            {"Platform/GooglePlay-Default", VARIANT_GUID, "KavoPlatform.PlatformVariant", "{}"},
            {PlatformVariantUtil::TEMPLATE_NAME, "0a000000000000000000000000000002", "Engine.Template",
             std::string(R"({"nodes": [{"name": "PlatformVariantManager", "components": [
                 {"type": "KavoPlatform.PlatformVariantManager", "fields": {"ActivePlatformVariant": {"guid": ")") +
                 VARIANT_GUID + R"("}}}]}]})"}};
        if (withMultiplexer)
            assets.push_back(Multiplexer());
        return assets;
    }
    std::shared_ptr<PlatformVariant> Active() const { return PlatformVariantUtil::ActivePlatformVariant(); }

    ContentTests::BuiltInResources resources;
};

}  // namespace

TEST(PlatformSettings, FindsTheActiveVariantsSettingsBySubclass) {
    BuildSettings build;
    ASSERT_NE(build.Active(), nullptr);
    EXPECT_EQ(build.Active()->FullName(), "GooglePlay-Default");
    // The request names the base type and receives the Google Play component, so matching goes by
    // subclass. The sibling type AmazonProductInfo, asked for further down, does not match.
    ProductInfo* product = PlatformUtil::GetSettings<ProductInfo>();
    ASSERT_NE(product, nullptr);
    EXPECT_NE(dynamic_cast<GooglePlayProductInfo*>(product), nullptr);
    EXPECT_EQ(product->AppCode(), "kjpudlet");
    // The suffix is a dash and the build number, 42 from the multiplexer's JSON.
    EXPECT_EQ(PlatformUtil::AppendVersion("content"), "content-42");
    EXPECT_EQ(PlatformUtil::GetSettings<AmazonProductInfo>(), nullptr);
    // Same name, another asset: another key.
    auto twin = Variant("GooglePlay-Default");
    EXPECT_EQ((PlatformUtil::GetSettings<ProductInfo>(Environment::Production, twin.get())), nullptr);
    EXPECT_EQ((PlatformUtil::GetSettings<ProductInfo>(Environment::Staging, build.Active().get())), nullptr);
    // A value outside the enum must end in null like an environment without entries.
    EXPECT_EQ((PlatformUtil::GetSettings<ProductInfo>(static_cast<Environment>(-1), build.Active().get())), nullptr);
}

TEST(PlatformSettings, AMissingMultiplexerDegradesToNoneAndIsRetried) {
    BuildSettings build(false);
    EXPECT_EQ(PlatformUtil::GetSettings<ProductInfo>(), nullptr);
    // With no product information there is no build number, so the text comes back without a
    // suffix.
    EXPECT_EQ(PlatformUtil::AppendVersion("content"), "content");
    // Adds the multiplexer while the first resources are still in place. The next lookup finds it
    // only if the earlier null was not remembered.
    ContentTests::BuiltInResources later({Multiplexer()});
    ProductInfo* found = PlatformUtil::GetSettings<ProductInfo>();
    EXPECT_NE(found, nullptr);
    EXPECT_EQ(PlatformUtil::GetSettings<ProductInfo>(), found);  // held once loaded
}

TEST(PlatformVariant, ReadsItsName) {
    auto fine = Variant("GooglePlay-Default");
    EXPECT_EQ(fine->ShortName(), "Default");
    EXPECT_TRUE(fine->IsDefault());
    EXPECT_EQ(fine->GetPlatform(), Platform::GooglePlay);
    // Only the part between the first and the second dash counts, so the trailing "2" is dropped.
    EXPECT_EQ(Variant("Kindle-Kids-2")->ShortName(), "Kids");

    // The error count runs on across tests, so it is compared as a difference.
    int errors = Engine::Log::ErrorCount();
    auto plain = Variant("Plain");
    EXPECT_EQ(plain->ShortName(), "");
    EXPECT_FALSE(plain->IsDefault());
    EXPECT_EQ(plain->GetPlatform(), Platform::Unknown);
    EXPECT_EQ(Variant("Toaster-Default")->GetPlatform(), Platform::Unknown);
    // The names without a known platform add two errors in all, although "Plain" is read three
    // times.
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 2);
}

TEST(PlatformExtensions, SymbolsNamesAndVersions) {
    EXPECT_EQ(PlatformExtensions::ToDefineSymbol(Platform::WindowsPhone), "");
    EXPECT_EQ(PlatformExtensions::ToDefineSymbol(Platform::KindleFireTV), "KAVO_KINDLE_FIRETV");
    EXPECT_EQ(PlatformExtensions::ToKavoUniqueString(Platform::GooglePlay), "kavoGooglePlay");
    // Pins the number of platforms; adding one to the list means changing this line as well.
    EXPECT_EQ(PlatformUtil::AllPlatforms().size(), 18u);
    // Staging is a valid environment too, used in a lookup above, but is not listed here.
    EXPECT_EQ(PlatformUtil::AllEnvironments(), std::vector<Environment>{Environment::Production});
    const std::pair<std::optional<std::string>, const char*> versions[] = {
        {"2.5", "2.5"}, {"2.5.1.9", "2.5"}, {"3", "1.0"}, {"a.b", "1.0"}, {std::nullopt, "1.0"}, {"1.2.3.4.5", "1.0"}};
    for (const auto& [input, expected] : versions)
        EXPECT_EQ(ProductInfo::CheckVersion(input), expected) << input.value_or("(none)");
    // A negative build number is raised to zero.
    EXPECT_EQ(ProductInfo::CheckBuild(-3), 0);
    AmazonProductInfo amazon;
    // The scheme is stored or read in lower case, whatever case it was set in.
    amazon.SetUrlScheme("KavoApp");
    EXPECT_EQ(amazon.UrlScheme(), "kavoapp");
}
