#pragma once

#include <memory>
#include <string>
#include <vector>

#include "content/localization/localized_string_reference.h"

namespace KavoLocalization {

/// A registry of string tables: a lookup goes to the first registered table that has the key for the current
/// locale, and reads it there in the caller's language or locale.
class LocalizationUtil {
public:
    /// Appends; repeats are kept.
    static void AddLocalizedStringReference(std::shared_ptr<LocalizedStringReference> reference);

    static std::string GetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& value, const Language& language);
    static std::string GetString(const std::string& key, const std::string& value, const Locale& locale);

    static std::string GetStringFormat(const std::string& key, const std::string& value, const FormatArgs& args);
    static std::string GetStringFormat(const std::string& key, const std::string& value, const Language& language,
                                       const FormatArgs& args);
    static std::string GetStringFormat(const std::string& key, const std::string& value, const Locale& locale,
                                       const FormatArgs& args);

    /// The plural text goes through composite formatting without arguments, so "{{" reads "{"; a text with
    /// placeholders comes back as it stands rather than failing.
    static std::string GetPluralString(const std::string& key, const std::string& value, double count);
    static std::string GetPluralString(const std::string& key, const std::string& value, double count,
                                       const Language& language);
    static std::string GetPluralString(const std::string& key, const std::string& value, double count,
                                       const Locale& locale);

    static std::string GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                             const FormatArgs& args);
    static std::string GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                             const Language& language, const FormatArgs& args);
    static std::string GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                             const Locale& locale, const FormatArgs& args);

private:
    static LocalizedStringReference* Choose(const std::string& key);
};

}  // namespace KavoLocalization
