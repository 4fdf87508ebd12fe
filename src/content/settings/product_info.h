#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoPlatform {

/// The product's names, codes and version, on a build's settings object.
class ProductInfo : public Engine::Component {
public:
    static void Describe(Engine::Schema<ProductInfo>& schema);

    const std::string& DisplayName() const { return m_DisplayName; }
    void SetDisplayName(std::string value) { m_DisplayName = std::move(value); }
    const std::string& AnalyticsName() const { return m_AnalyticsName; }
    void SetAnalyticsName(std::string value) { m_AnalyticsName = std::move(value); }
    const std::string& AppCode() const { return m_AppCode; }
    void SetAppCode(std::string value) { m_AppCode = std::move(value); }
    const std::string& Identifier() const { return m_Identifier; }
    void SetIdentifier(std::string value) { m_Identifier = std::move(value); }
    const std::string& Version() const { return m_Version; }
    void SetVersion(std::string value) { m_Version = std::move(value); }
    int32_t Build() const { return m_Build; }
    void SetBuild(int32_t value) { m_Build = value; }

    /// Major and minor of a dotted version of two to four numbers; "1.0" for anything else.
    static std::string CheckVersion(const std::optional<std::string>& input);
    static int32_t CheckBuild(int32_t input) { return input < 0 ? 0 : input; }

private:
    std::string m_DisplayName;
    std::string m_AnalyticsName;
    std::string m_AppCode;
    std::string m_Identifier;
    std::string m_Version;
    int32_t m_Build = 0;
};

/// The product as an Android store knows it.
class AndroidProductInfo : public ProductInfo {
public:
    static void Describe(Engine::Schema<AndroidProductInfo>& schema);

    int32_t TargetSdkVersion() const { return m_TargetSdkVersion; }
    void SetTargetSdkVersion(int32_t value) { m_TargetSdkVersion = value; }
    int32_t MinSdkVersion() const { return m_MinSdkVersion; }
    void SetMinSdkVersion(int32_t value) { m_MinSdkVersion = value; }
    virtual const std::string& UrlScheme() const { return m_UrlScheme; }
    virtual void SetUrlScheme(std::string value) { m_UrlScheme = std::move(value); }

protected:
    std::string m_UrlScheme;

private:
    int32_t m_TargetSdkVersion = 0;
    int32_t m_MinSdkVersion = 0;
};

/// Amazon's store wants the scheme in lower case.
class AmazonProductInfo final : public AndroidProductInfo {
public:
    static void Describe(Engine::Schema<AmazonProductInfo>& schema);
    void SetUrlScheme(std::string value) override;
    /// Stored data may still hold upper case.
    void OnLoaded() override;
};

/// The form the Google Play builds use.
class GooglePlayProductInfo final : public AndroidProductInfo {
public:
    static void Describe(Engine::Schema<GooglePlayProductInfo>& schema);
};

class iOSProductInfo final : public ProductInfo {
public:
    static void Describe(Engine::Schema<iOSProductInfo>& schema);
    std::string AppStoreProvisioningProfile;
    std::string UrlScheme;
    int32_t AppStoreId = 0;
};

class tvOSProductInfo final : public ProductInfo {
public:
    static void Describe(Engine::Schema<tvOSProductInfo>& schema);
    std::string AppStoreProvisioningProfile;
    std::string UrlScheme;
};

}  // namespace KavoPlatform
