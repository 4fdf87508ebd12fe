#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/localization/locale.h"

namespace KavoLocalization {

/// Decides the app's locale once a run: a stored preference overrides what the device reports.
class LocaleProvider {
public:
    /// A locale as the preference stores it and the device reports it.
    struct Json {
        std::optional<std::string> localeIdentifier;
        std::optional<std::vector<std::string>> preferredLanguageIdentifiers;

        /// Text that is not such a record reads as the empty record.
        static Json Parse(const std::string& text);
        /// Indented over several lines.
        std::string ToText() const;
    };

    static constexpr const char* PREFERENCE_KEY = "KavoLocalization.LocaleProvider";
    static constexpr const char* PLUGIN_CLASS = "com.kavokavo.KavoLocalization.Localization";
    static constexpr const char* PLUGIN_METHOD = "_KavoLocalization_currentLocaleJson";

    /// Start-up: before the first scene wakes.
    static void Init();
    static Locale GetLocale();
    /// The device's locale; the empty record when the plug-in is missing or answers nonsense.
    static Json ReadFromNativePrefs();
    static Json ReadFromPlayerPrefs();
    static void WriteToPlayerPrefs(const Json& record);
    static void ClearPlayerPrefs();
    /// The authoring tool's own record: always empty in the app.
    static Json ReadFromEditorPrefs() { return {}; }
    static void WriteToEditorPrefs(const Json&) {}
    static void ClearEditorPrefs() {}
};

}  // namespace KavoLocalization
