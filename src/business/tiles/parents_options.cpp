/*
 * Builds the page address from the mode, a configured host and a fixed path with four
 * placeholders. The mode picks the host name, Template joins host and path, and AppUrl fills in
 * the values. Each missing piece that matters ends in an empty result instead of an exception.
 */
#include "business/tiles/parents_options.h"

#include "business/controller.h"
#include "business/core/version.h"
#include "business/native/native.h"
#include "content/localization/composite_format.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "platform/scene/schema.h"
#include "platform/storage/settings.h"

ENGINE_ENUM(KavoBiz::ParentsMode, {{"Disabled", KavoBiz::ParentsMode::Disabled},
                                   {"Staging", KavoBiz::ParentsMode::Staging},
                                   {"Production", KavoBiz::ParentsMode::Production}});

namespace KavoBiz {
namespace {

std::string Template(const char* hostName) {
    std::string host = Engine::Settings::Host(hostName);
    // Without a host the path alone would be a useless address, so the whole template becomes
    // empty.
    return host.empty() ? std::string() : host + ParentsOptions::PAGE_PATH;
}

}  // namespace

ENGINE_REGISTER(ParentsOptions, "KavoBiz.ParentsOptions");

void ParentsOptions::Describe(Engine::Schema<ParentsOptions>& schema) {
    schema.Field("Mode", &ParentsOptions::m_Mode);
}

std::string ParentsOptions::StagingUrlTemplate() {
    return Template(STAGING_HOST);
}

std::string ParentsOptions::ProductionUrlTemplate() {
    return Template(PRODUCTION_HOST);
}

std::optional<std::string> ParentsOptions::BaseUrl() const {
    switch (m_Mode) {
        case ParentsMode::Staging:
            // An unset host gives a present but empty string here, not nullopt, which is why
            // AppUrl tests for both.
            return StagingUrlTemplate();
        case ParentsMode::Production:
            return ProductionUrlTemplate();
        case ParentsMode::Disabled:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> ParentsOptions::AppUrl() const {
    std::optional<std::string> base = BaseUrl();
    if (!base || base->empty())
        return std::nullopt;
    auto* product = KavoPlatform::PlatformUtil::GetSettings<KavoPlatform::ProductInfo>();
    if (!product || product->AppCode().empty())
        return std::nullopt;
    Controller* controller = Controller::Instance();
    Native* native = controller ? controller->GetNative() : nullptr;
    // The language is optional, unlike the app code: without a controller or native layer it is
    // empty and the address is still formed.
    std::string language = native ? native->Language() : std::string();
    // The values go in as they stand, without URL encoding; a host with braces of its own forms no address.
    try {
        // The order of the values must match {0} to {3} in PAGE_PATH: language "en" and app code
        // "abc" give "language=en&platform=GooglePlay&app=abc", followed by the version.
        return KavoLocalization::CompositeFormat(
            *base, {language, std::string("GooglePlay"), product->AppCode(), int64_t{Version::Current}});
    } catch (const KavoLocalization::FormatError&) {
        return std::nullopt;
    }
}

}  // namespace KavoBiz
