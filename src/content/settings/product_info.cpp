#include "content/settings/product_info.h"

#include <regex>

#include "foundation/data/text_util.h"
#include "platform/scene/schema.h"

namespace KavoPlatform {

ENGINE_REGISTER(ProductInfo, "KavoPlatform.ProductInfo");
ENGINE_REGISTER(AndroidProductInfo, "KavoPlatform.AndroidProductInfo");
ENGINE_REGISTER(AmazonProductInfo, "KavoPlatform.AmazonProductInfo");
ENGINE_REGISTER(GooglePlayProductInfo, "KavoPlatform.GooglePlayProductInfo");
ENGINE_REGISTER(iOSProductInfo, "KavoPlatform.iOSProductInfo");
ENGINE_REGISTER(tvOSProductInfo, "KavoPlatform.tvOSProductInfo");

void ProductInfo::Describe(Engine::Schema<ProductInfo>& schema) {
    schema.Field("m_DisplayName", &ProductInfo::m_DisplayName);
    schema.Field("m_AnalyticsName", &ProductInfo::m_AnalyticsName);
    schema.Field("m_AppCode", &ProductInfo::m_AppCode);
    schema.Field("m_Identifier", &ProductInfo::m_Identifier);
    schema.Field("m_Version", &ProductInfo::m_Version);
    schema.Field("m_Build", &ProductInfo::m_Build);
}

void AndroidProductInfo::Describe(Engine::Schema<AndroidProductInfo>& schema) {
    schema.Base<ProductInfo>();
    schema.Field("m_TargetSdkVersion", &AndroidProductInfo::m_TargetSdkVersion);
    schema.Field("m_MinSdkVersion", &AndroidProductInfo::m_MinSdkVersion);
    schema.Field("m_UrlScheme", &AndroidProductInfo::m_UrlScheme);
}

void AmazonProductInfo::Describe(Engine::Schema<AmazonProductInfo>& schema) {
    schema.Base<AndroidProductInfo>();
}

void GooglePlayProductInfo::Describe(Engine::Schema<GooglePlayProductInfo>& schema) {
    schema.Base<AndroidProductInfo>();
}

void iOSProductInfo::Describe(Engine::Schema<iOSProductInfo>& schema) {
    schema.Base<ProductInfo>();
    schema.Field("AppStoreProvisioningProfile", &iOSProductInfo::AppStoreProvisioningProfile);
    schema.Field("UrlScheme", &iOSProductInfo::UrlScheme);
    schema.Field("AppStoreId", &iOSProductInfo::AppStoreId);
}

void tvOSProductInfo::Describe(Engine::Schema<tvOSProductInfo>& schema) {
    schema.Base<ProductInfo>();
    schema.Field("AppStoreProvisioningProfile", &tvOSProductInfo::AppStoreProvisioningProfile);
    schema.Field("UrlScheme", &tvOSProductInfo::UrlScheme);
}

void AmazonProductInfo::SetUrlScheme(std::string value) {
    m_UrlScheme = KavoUtils::TextUtil::ToLower(std::move(value));
}

void AmazonProductInfo::OnLoaded() {
    if (!m_UrlScheme.empty())
        m_UrlScheme = KavoUtils::TextUtil::ToLower(m_UrlScheme);
}

std::string ProductInfo::CheckVersion(const std::optional<std::string>& input) {
    static const std::regex VERSION(R"(^\s*(\d+)\.(\d+)(\.\d+){0,2}\s*$)");
    std::smatch match;
    if (!input || !std::regex_match(*input, match, VERSION))
        return "1.0";
    // Numbers as numbers: "01.20" reads 1.20.
    try {
        return std::to_string(std::stoi(match[1].str())) + "." + std::to_string(std::stoi(match[2].str()));
    } catch (const std::out_of_range&) {
        return "1.0";
    }
}

}  // namespace KavoPlatform
