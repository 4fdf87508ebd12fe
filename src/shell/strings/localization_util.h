#pragma once

#include <memory>
#include <string>

#include "content/localization/composite_format.h"

namespace KavoLocalization {
class Locale;
class LocalizedStringReference;
}  // namespace KavoLocalization

namespace KavoApp {

/// The app shell's own string tables, the built-in resource "KavoApp/Strings".
class LocalizationUtil {
public:
    static constexpr const char* RESOURCE_NAME = "KavoApp/Strings";
    /// Loaded on first use and kept; a missing table is looked for again next time.
    static std::shared_ptr<KavoLocalization::LocalizedStringReference> LocalizedStringReference();
    static std::string GetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& value,
                                 const KavoLocalization::Locale& locale);
    static std::string GetStringFormat(const std::string& key, const std::string& value,
                                       const KavoLocalization::FormatArgs& args);
    static std::string GetStringFormat(const std::string& key, const std::string& value,
                                       const KavoLocalization::Locale& locale,
                                       const KavoLocalization::FormatArgs& args);
};

/// The display names of the maker's products by their app codes, in any language.
class LocalizedAppName {
public:
    /// The running product's app code; empty when unset.
    static std::string AppCode();
    static std::string AppName();
    static std::string EnglishAppName();
    static std::string GetLocalizedAppNameByAppCode(const std::string& appCode);
    static std::string GetLocalizedAppNameByAppCode(const std::string& appCode, const KavoLocalization::Locale& locale);
};

}  // namespace KavoApp
