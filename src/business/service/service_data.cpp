/*
 * Turns parsed JSON from the promotion service into plain records, and turns records back into
 * JSON text or event properties. Readers build their result in a local and throw at the first
 * value they refuse, so a caller gets a whole record or none. Missing and null count as the same
 * thing throughout, and keys that no reader looks up are ignored. No state is kept between calls.
 */
#include "business/service/service_data.h"

#include <stdexcept>

#include "platform/core/data.h"

namespace KavoBiz::ServiceRecords {
namespace {

// Being noreturn, it lets callers use the value right after the check without an else branch. For
// the key apps the message reads: "apps" should be a list.
[[noreturn]] void Wrong(std::string_view key, std::string_view expected) {
    throw std::runtime_error("\"" + std::string(key) + "\" should be " + std::string(expected));
}

// Required covers presence only: an empty text passes. An optional member that is missing or null
// comes back as empty text, but one of another kind is still refused.
std::string Text(const Engine::Data& record, std::string_view key, bool required) {
    const Engine::Data* value = record.Find(key);
    if (!value || value->IsNull()) {
        if (required)
            throw std::runtime_error("\"" + std::string(key) + "\" is missing");
        return {};
    }
    if (!value->IsString())
        Wrong(key, "text");
    return value->AsString();
}

void RequireObject(const Engine::Data& data, std::string_view what) {
    if (!data.IsObject())
        throw std::runtime_error(std::string(what) + " is not a JSON object");
}

App ReadApp(const Engine::Data& data) {
    RequireObject(data, "an app");
    App app;
    app.BundleId = Text(data, "bundle_id", false);
    app.Name = Text(data, "name", false);
    if (const Engine::Data* installed = data.Find("installed"); installed && !installed->IsNull()) {
        if (!installed->IsBool())
            Wrong("installed", "true or false");
        app.Installed = installed->AsBool();
    }
    app.UrlScheme = Text(data, "url_scheme", false);
    // Read without Text, which would turn a missing name into empty text; here a missing or null
    // name stays nullopt and "" stays an empty name.
    if (const Engine::Data* company = data.Find("company_name"); company && !company->IsNull()) {
        if (!company->IsString())
            Wrong("company_name", "text");
        app.CompanyName = company->AsString();
    }
    return app;
}

}  // namespace

// One bad element fails the whole list. Order and duplicates are kept as received.
std::vector<App> ReadApps(const Engine::Data& data) {
    if (!data.IsArray())
        Wrong("apps", "a list");
    std::vector<App> apps;
    for (const Engine::Data& element : data.Elements())
        apps.push_back(ReadApp(element));
    return apps;
}

ServiceConfigData ReadConfig(const Engine::Data& data) {
    RequireObject(data, "the configuration");
    ServiceConfigData config;
    if (const Engine::Data* apps = data.Find("apps"); apps && !apps->IsNull())
        config.Apps = ReadApps(*apps);
    // Without a version the field stays 0. A fraction is refused because the cast drops it: 2.5
    // becomes 2, which no longer equals 2.5.
    if (const Engine::Data* version = data.Find("web_service_version"); version && !version->IsNull()) {
        double number = version->AsNumber();
        if (!version->IsNumber() || number != static_cast<double>(static_cast<int32_t>(number)))
            Wrong("web_service_version", "a whole number");
        config.WebServiceVersion = static_cast<int32_t>(number);
    }
    return config;
}

// The picture and page addresses must be present; the three identifying texts may be missing and
// are then empty.
ServicePromoData ReadPromo(const Engine::Data& data) {
    RequireObject(data, "the promotion");
    ServicePromoData promo;
    promo.ImageUrl = Text(data, "image_url", true);
    promo.PageUrl = Text(data, "page_url", true);
    promo.CampaignId = Text(data, "campaign_id", false);
    promo.CampaignName = Text(data, "campaign_name", false);
    promo.PromoId = Text(data, "promo_id", false);
    return promo;
}

std::string WriteApps(const std::vector<App>& apps) {
    std::string out = "[";
    for (size_t i = 0; i < apps.size(); ++i) {
        const App& app = apps[i];
        EventInfo record{{"bundle_id", app.BundleId},
                         {"name", app.Name},
                         {"installed", app.Installed},
                         {"url_scheme", app.UrlScheme}};
        // The key is written even when there is no company name, with an empty EventValue in its
        // place.
        record.Set("company_name", app.CompanyName ? EventValue(*app.CompanyName) : EventValue());
        // The comma goes before each record but the first, so an empty list gives [] and two apps
        // give one comma.
        if (i > 0)
            out += ',';
        out += ToJson(record);
    }
    return out + "]";
}

// Uses the keys that ReadPromo reads. An identifier the service left out is still listed, as empty
// text.
EventInfo PromoProperties(const ServicePromoData& promo) {
    return {{"image_url", promo.ImageUrl},
            {"page_url", promo.PageUrl},
            {"campaign_id", promo.CampaignId},
            {"campaign_name", promo.CampaignName},
            {"promo_id", promo.PromoId}};
}

}  // namespace KavoBiz::ServiceRecords
