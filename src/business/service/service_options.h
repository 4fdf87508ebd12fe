#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

enum class ServiceMode : int32_t { Disabled = 0, Development = 1, Staging = 2, Production = 3 };

/// The promotion service settings of a build: which of its servers it talks to.
class ServiceOptions final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ServiceOptions>& schema);

    ServiceMode Mode() const { return m_Mode; }
    void SetMode(ServiceMode mode) { m_Mode = mode; }

protected:
    void Reset() override { m_Mode = ServiceMode::Development; }

private:
    ServiceMode m_Mode = ServiceMode::Disabled;
};

/// The development endpoints, overridable by preference. Their default host is the setting
/// DEVELOPMENT_HOST; with none set the defaults are empty and nothing is requested.
class ServiceDebug {
public:
    static std::string ConfigUrl();
    static void SetConfigUrl(const std::string& url);
    static std::string PromoUrl();
    static void SetPromoUrl(const std::string& url);

    static constexpr const char* PREF_CONFIG_URL = "KavoBizConfigUrl";
    static constexpr const char* PREF_PROMO_URL = "KavoBizPromoUrl";
    static constexpr const char* DEVELOPMENT_HOST = "promotionDevelopment";
    static constexpr const char* CONFIG_PATH = "/appList";
    static constexpr const char* PROMO_PATH = "/api/titleTile";
};

}  // namespace KavoBiz
