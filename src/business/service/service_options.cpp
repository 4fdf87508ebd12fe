/*
 * Registers the component that holds the service mode, and works out the development URLs. Both
 * URLs go through Endpoint, which looks at the preference and then the host setting on each call,
 * so a change to either shows at the next call.
 */
#include "business/service/service_options.h"

#include "platform/scene/schema.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

ENGINE_ENUM(KavoBiz::ServiceMode, {{"Disabled", KavoBiz::ServiceMode::Disabled},
                                   {"Development", KavoBiz::ServiceMode::Development},
                                   {"Staging", KavoBiz::ServiceMode::Staging},
                                   {"Production", KavoBiz::ServiceMode::Production}});

namespace KavoBiz {
namespace {

// A stored preference wins by its presence alone, even when its text is empty. Otherwise the path,
// which brings its own leading slash, is appended to the host; with no host the result is empty
// rather than a bare path.
std::string Endpoint(const char* key, const char* path) {
    if (Engine::Preferences::Has(key))
        return Engine::Preferences::GetString(key);
    std::string host = Engine::Settings::Host(ServiceDebug::DEVELOPMENT_HOST);
    return host.empty() ? std::string() : host + path;
}

}  // namespace

ENGINE_REGISTER(ServiceOptions, "KavoBiz.ServiceOptions");

void ServiceOptions::Describe(Engine::Schema<ServiceOptions>& schema) {
    schema.Field("Mode", &ServiceOptions::m_Mode);
}

std::string ServiceDebug::ConfigUrl() {
    return Endpoint(PREF_CONFIG_URL, CONFIG_PATH);
}

void ServiceDebug::SetConfigUrl(const std::string& url) {
    Engine::Preferences::SetString(PREF_CONFIG_URL, url);
}

std::string ServiceDebug::PromoUrl() {
    return Endpoint(PREF_PROMO_URL, PROMO_PATH);
}

void ServiceDebug::SetPromoUrl(const std::string& url) {
    Engine::Preferences::SetString(PREF_PROMO_URL, url);
}

}  // namespace KavoBiz
