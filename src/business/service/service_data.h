#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "business/analytics/event_info.h"

namespace Engine {
class Data;
}

namespace KavoBiz {

/// One of the maker's apps, as the promotion service lists them.
struct App {
    std::string BundleId;
    std::string Name;
    bool Installed = false;
    std::string UrlScheme;
    std::optional<std::string> CompanyName;
};

/// The promotion service's configuration answer.
struct ServiceConfigData {
    std::vector<App> Apps;
    int32_t WebServiceVersion = 0;
};

/// The one promotion to show on the title screen.
struct ServicePromoData {
    std::string ImageUrl;
    std::string PageUrl;
    std::string CampaignId;
    std::string CampaignName;
    std::string PromoId;
};

/// The readers and writers of the service's records, by the underscore naming rule. Readers throw
/// std::runtime_error, naming what is wrong, for a value of the wrong kind or a missing required member.
namespace ServiceRecords {
ServiceConfigData ReadConfig(const Engine::Data& data);
ServicePromoData ReadPromo(const Engine::Data& data);
std::vector<App> ReadApps(const Engine::Data& data);
/// The app list as JSON text with the underscore keys.
std::string WriteApps(const std::vector<App>& apps);
/// The promotion's fields under their underscore keys, as the impression event carries them.
EventInfo PromoProperties(const ServicePromoData& promo);
}  // namespace ServiceRecords

}  // namespace KavoBiz
