#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/language.h"
#include "platform/scene/event.h"

namespace KavoLocalization {

/// The app's locale: its own identifier and the languages to try, first to last. Texts and localised assets
/// walk that list and take the first language that has what they want; it always ends in "en".
class Locale {
public:
    /// The empty locale: every part absent.
    Locale() = default;
    explicit Locale(const std::string& identifier);
    Locale(const std::string& identifier, const std::vector<Language>& preferredLanguages);
    Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode);
    Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode,
           const std::vector<Language>& preferredLanguages);
    Locale(Data data, const std::vector<Language>* preferredLanguages);

    const std::optional<std::string>& Identifier() const { return m_Identifier; }
    const std::optional<std::string>& CountryCode() const { return m_Data.CountryCode; }
    std::optional<std::string> LanguageCode() const;
    const std::optional<std::string>& ScriptCode() const { return m_Data.ScriptCode; }
    /// Never empty once built; shared by copies, so that two copies compare equal.
    const std::vector<Language>& PreferredLanguages() const;
    bool IsEmpty() const { return !m_Identifier; }

    static std::optional<std::string> GetParentIdentifier(const std::string& identifier) {
        return Data::GetParentIdentifier(identifier);
    }
    static bool IsValid(const std::string& identifier) { return Data::IsValid(identifier); }

    /// The current locale; the first read asks the provider once for the run.
    static const Locale& Current();
    /// Replaces the current locale and, when it differs, tells the listeners (previous, new).
    static void SetCurrent(const Locale& locale);
    static Engine::Event<const Locale&, const Locale&>& OnLocaleDidChange();

    /// The same parts as text, and the very same list of languages.
    bool operator==(const Locale& other) const;

private:
    Data m_Data;
    std::optional<std::string> m_Identifier;  // absent only in the empty locale
    std::shared_ptr<const std::vector<Language>> m_PreferredLanguages;
};

/// Builds the list of languages a locale tries: the given ones (or the locale's own), each followed by its
/// parents, then "en", without repeats.
std::vector<Language> NormalizePreferredLanguages(const Data& locale, const std::vector<Language>* languages);

}  // namespace KavoLocalization
