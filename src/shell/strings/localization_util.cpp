/*
 * Looks up the shell's translated strings and the display names of products. The string functions
 * share one lazily loaded table and fall back to the caller's default text when it can't be
 * loaded. The name functions turn an app code into a string key and a default name through a fixed
 * map, then ask the string functions for the text in the wanted locale.
 */
#include "shell/strings/localization_util.h"

#include <functional>
#include <map>

#include "content/localization/locale.h"
#include "content/localization/localized_string_reference.h"
#include "content/settings/platform_settings.h"
#include "content/settings/product_info.h"
#include "platform/assets/resources.h"
#include "platform/core/log.h"

namespace KavoApp {
namespace {

// Shared by all the string functions and filled by LocalizedStringReference(); read it through
// that function, as it is null before the first load. No lock guards it.
std::shared_ptr<KavoLocalization::LocalizedStringReference> s_Strings;

/// The maker's products: app code, then the string key and the name when no language has it.
const std::map<std::string, std::pair<std::string, std::string>>& AppNames() {
    // Built once, on the first call, and constant afterwards, so the references and iterators
    // callers get from it stay valid.
    static const std::map<std::string, std::pair<std::string, std::string>> names = [] {
        // Each row is an app code and a default name. To add a product, add a row; its string key
        // is derived from the name and not from the code, so renaming it here also changes the key
        // that is looked up.
        const char* const rows[][2] = {{"kjhenwick", "Henwick"},   {"kjhollet", "Hollet"},
                                       {"kjpudlet", "Pudlet"},     {"kjpudletfrillow", "Frillow"},
                                       {"kjplimsey", "Plimsey"},   {"kjsk", "Skitterby"},
                                       {"kjquellip", "Quellip"},   {"kjquazel", "Quazel"},
                                       {"kjpannock", "Pannock"},   {"kjlu", "Lurrow"},
                                       {"kjfurrowen", "Furrowen"}, {"kjtindrop", "Tindrop"},
                                       {"kjwe", "Wendle"},         {"kjtobbin", "Tobbin"},
                                       {"kjmellop", "Mellop"},     {"kjsnappel", "Snappel"},
                                       {"kjgawber", "Gawber"},     {"kjtu", "Tunkett"},
                                       {"kjwa", "Wavolo"},         {"qqedu", "Purrnook"},
                                       {"kjnubbet", "Nubbet"},     {"kjwuffel", "Wuffel"},
                                       {"kjza", "Zappet"},         {"kjclankle", "Clankle"},
                                       {"kjombly", "Ombly"},       {"kjbon", "Bonkery"},
                                       {"kjfn", "Frindel"},        {"kjswoopet", "Swoopet"},
                                       {"kjfixwick", "Fixwick"},   {"kjburrowby", "Burrowby"},
                                       {"kjvorbel", "Vorbel"},     {"kjyarrup", "Yarrup"},
                                       {"kjdrumlet", "Drumlet"},   {"kjzindle", "Zindle"},
                                       {"kjglimmow", "Glimmow"},   {"kjdobrin", "Dobrin"},
                                       {"kjlumbo", "Lumbo"}};
        std::map<std::string, std::pair<std::string, std::string>> table;
        // A row {"code", "Name"} becomes the entry "code" with the key "Name.AppName.Text" and the
        // default "Name". If a code appeared twice, the later row would win.
        for (const auto& row : rows)
            table[row[0]] = {std::string(row[1]) + ".AppName.Text", row[1]};
        return table;
    }();
    return names;
}

}  // namespace

std::shared_ptr<KavoLocalization::LocalizedStringReference> LocalizationUtil::LocalizedStringReference() {
    if (!s_Strings)
        s_Strings = Engine::Resources::Load<KavoLocalization::LocalizedStringReference>(RESOURCE_NAME);
    return s_Strings;
}

std::string LocalizationUtil::GetString(const std::string& key, const std::string& value) {
    auto strings = LocalizedStringReference();
    // The given value doubles as the result when the table is missing, so callers get usable text
    // either way.
    return strings ? strings->GetString(key, value) : value;
}

std::string LocalizationUtil::GetString(const std::string& key, const std::string& value,
                                        const KavoLocalization::Locale& locale) {
    auto strings = LocalizedStringReference();
    return strings ? strings->GetString(key, value, locale) : value;
}

std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value,
                                              const KavoLocalization::FormatArgs& args) {
    auto strings = LocalizedStringReference();
    // Without a table the default text is still formatted with the same arguments, so its
    // placeholders are filled and don't reach the screen raw.
    return strings ? strings->GetStringFormat(key, value, args) : KavoLocalization::CompositeFormat(value, args);
}

std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value,
                                              const KavoLocalization::Locale& locale,
                                              const KavoLocalization::FormatArgs& args) {
    auto strings = LocalizedStringReference();
    return strings ? strings->GetStringFormat(key, value, locale, args)
                   : KavoLocalization::CompositeFormat(value, args);
}

std::string LocalizedAppName::AppCode() {
    auto* product = KavoPlatform::PlatformUtil::GetSettings<KavoPlatform::ProductInfo>();
    // Missing product settings give an empty code, which the name lookup turns into an empty name
    // without logging.
    return product ? product->AppCode() : std::string();
}

std::string LocalizedAppName::AppName() {
    return GetLocalizedAppNameByAppCode(AppCode());
}

std::string LocalizedAppName::EnglishAppName() {
    // Made once and reused; the result doesn't depend on the current locale.
    static const KavoLocalization::Locale english("en");
    return GetLocalizedAppNameByAppCode(AppCode(), english);
}

std::string LocalizedAppName::GetLocalizedAppNameByAppCode(const std::string& appCode) {
    // The current locale is read on every call, so a name fetched after a language change follows
    // the new language.
    return GetLocalizedAppNameByAppCode(appCode, KavoLocalization::Locale::Current());
}

std::string LocalizedAppName::GetLocalizedAppNameByAppCode(const std::string& appCode,
                                                           const KavoLocalization::Locale& locale) {
    // An empty code means that none is set, which is not treated as an error, unlike an unknown
    // code below.
    if (appCode.empty())
        return {};
    auto found = AppNames().find(appCode);
    // The match is exact, including case. An unknown code is logged and gives an empty string, so
    // callers must be ready for a name that is empty.
    if (found == AppNames().end()) {
        Engine::Log::Error("LocalizedAppName does not contain a translation for the appCode provided ({0})", appCode);
        return {};
    }
    // The default name from the row is passed along, so a known code has a name even if the table
    // can't be loaded.
    return LocalizationUtil::GetString(found->second.first, found->second.second, locale);
}

}  // namespace KavoApp
