#include <gtest/gtest.h>

#include "content/seams/resource_seam.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/scene/scene_loader.h"

using namespace KavoPlatform;

namespace {

std::shared_ptr<Engine::Node> Template(const char* json) {
    Engine::SceneLoader loader;
    auto roots = loader.Build(*Engine::Data::ParseJson(json), nullptr, true);
    return std::shared_ptr<Engine::Node>(std::move(roots.front()));
}

std::shared_ptr<PlatformVariant> Variant(const char* name) {
    auto variant = std::make_shared<PlatformVariant>();
    variant->SetName(name);
    return variant;
}

/// The two built-in templates: a manager naming the active variant, and a multiplexer whose production entry
/// maps it to a settings object with Google Play product information.
struct BuildSettings {
    BuildSettings() {
        manager = Template(R"({"nodes": [{"name": "PlatformVariantManager",
            "components": [{"type": "KavoPlatform.PlatformVariantManager"}]}]})");
        multiplexer = Template(R"({"nodes": [{"name": "PlatformSettingsMultiplexer",
            "components": [{"type": "KavoPlatform.PlatformSettingsMultiplexer"}],
            "children": [{"name": "GooglePlay", "components": [
                {"type": "KavoPlatform.PlatformSettingsPrefab", "fields": {"Platform": "GooglePlay"}},
                {"type": "KavoPlatform.GooglePlayProductInfo", "fields": {"m_AppCode": "kjpudlet", "m_Build": 42}}]}]}]})");
        manager->GetComponent<PlatformVariantManager>()->SetActivePlatformVariant(active);
        auto* mux = multiplexer->GetComponent<PlatformSettingsMultiplexer>();
        mux->Environments().resize(3);
        mux->SetPrefab(Environment::Production, active,
                       multiplexer->Find("GooglePlay")->GetComponent<PlatformSettingsPrefab>());
        KavoSeams::ResourceSeam::Get().LoadTemplateByPath = [this](const std::string& name) {
            ++loads;
            if (name == PlatformVariantUtil::TEMPLATE_NAME)
                return KavoSeams::ResourceSeam::TemplateLoad{manager, {}};
            if (name == PlatformSettingsMultiplexer::TEMPLATE_NAME && multiplexerPresent)
                return KavoSeams::ResourceSeam::TemplateLoad{multiplexer, {}};
            return KavoSeams::ResourceSeam::TemplateLoad{nullptr, "missing"};
        };
    }
    std::shared_ptr<PlatformVariant> active = Variant("GooglePlay-Default");
    std::shared_ptr<Engine::Node> manager;
    std::shared_ptr<Engine::Node> multiplexer;
    bool multiplexerPresent = true;
    int loads = 0;
};

}  // namespace

TEST(PlatformSettings, FindsTheActiveVariantsSettingsBySubclass) {
    BuildSettings build;
    ProductInfo* product = PlatformUtil::GetSettings<ProductInfo>();
    ASSERT_NE(product, nullptr);
    EXPECT_NE(dynamic_cast<GooglePlayProductInfo*>(product), nullptr);
    EXPECT_EQ(product->AppCode(), "kjpudlet");
    EXPECT_EQ(PlatformUtil::AppendVersion("content"), "content-42");
    EXPECT_EQ(PlatformUtil::GetSettings<AmazonProductInfo>(), nullptr);
    // Same name, another asset: another key.
    auto twin = Variant("GooglePlay-Default");
    EXPECT_EQ((PlatformUtil::GetSettings<ProductInfo>(Environment::Production, twin.get())), nullptr);
    EXPECT_EQ((PlatformUtil::GetSettings<ProductInfo>(Environment::Staging, build.active.get())), nullptr);
    EXPECT_EQ((PlatformUtil::GetSettings<ProductInfo>(static_cast<Environment>(-1), build.active.get())), nullptr);
}

TEST(PlatformSettings, AMissingMultiplexerDegradesToNoneAndIsRetried) {
    BuildSettings build;
    build.multiplexerPresent = false;
    EXPECT_EQ(PlatformUtil::GetSettings<ProductInfo>(), nullptr);
    EXPECT_EQ(PlatformUtil::AppendVersion("content"), "content");
    build.multiplexerPresent = true;
    EXPECT_NE(PlatformUtil::GetSettings<ProductInfo>(), nullptr);
    int loads = build.loads;
    PlatformUtil::GetSettings<ProductInfo>();
    EXPECT_EQ(build.loads, loads);  // held once loaded
}

TEST(PlatformVariant, ReadsItsName) {
    auto fine = Variant("GooglePlay-Default");
    EXPECT_EQ(fine->ShortName(), "Default");
    EXPECT_TRUE(fine->IsDefault());
    EXPECT_EQ(fine->GetPlatform(), Platform::GooglePlay);
    EXPECT_EQ(Variant("Kindle-Kids-2")->ShortName(), "Kids");

    int errors = Engine::Log::ErrorCount();
    auto plain = Variant("Plain");
    EXPECT_EQ(plain->ShortName(), "");
    EXPECT_FALSE(plain->IsDefault());
    EXPECT_EQ(plain->GetPlatform(), Platform::Unknown);
    EXPECT_EQ(Variant("Toaster-Default")->GetPlatform(), Platform::Unknown);
    EXPECT_EQ(Engine::Log::ErrorCount(), errors + 2);
}

TEST(PlatformExtensions, SymbolsNamesAndVersions) {
    EXPECT_EQ(PlatformExtensions::ToDefineSymbol(Platform::WindowsPhone), "");
    EXPECT_EQ(PlatformExtensions::ToDefineSymbol(Platform::KindleFireTV), "KAVO_KINDLE_FIRETV");
    EXPECT_EQ(PlatformExtensions::ToKavoUniqueString(Platform::GooglePlay), "kavoGooglePlay");
    EXPECT_EQ(PlatformUtil::AllPlatforms().size(), 18u);
    EXPECT_EQ(PlatformUtil::AllEnvironments(), std::vector<Environment>{Environment::Production});
    const std::pair<std::optional<std::string>, const char*> versions[] = {
        {"2.5", "2.5"}, {"2.5.1.9", "2.5"}, {"3", "1.0"}, {"a.b", "1.0"}, {std::nullopt, "1.0"}, {"1.2.3.4.5", "1.0"}};
    for (const auto& [input, expected] : versions)
        EXPECT_EQ(ProductInfo::CheckVersion(input), expected) << input.value_or("(none)");
    EXPECT_EQ(ProductInfo::CheckBuild(-3), 0);
    AmazonProductInfo amazon;
    amazon.SetUrlScheme("KavoApp");
    EXPECT_EQ(amazon.UrlScheme(), "kavoapp");
}
