#pragma once

#include <optional>
#include <string>
#include <vector>

namespace KavoLocalization {

/// The parts of one language identifier: a language, an optional script and an optional country.
struct Data {
    std::string Identifier;
    std::optional<std::string> CountryCode;
    std::string LanguageCode;
    std::optional<std::string> ScriptCode;

    /// Parses "en", "pt-BR", "zh-Hans-CN" and the like; throws std::invalid_argument for anything else.
    static Data Parse(const std::string& identifier);
    /// Builds from codes joined by "-"; throws std::invalid_argument when the language code is empty.
    static Data FromCodes(const std::string& languageCode, const std::string& scriptCode,
                          const std::string& countryCode);
    /// language-Script-COUNTRY gives language-Script; language-COUNTRY gives language; others have none.
    static std::optional<std::string> GetParentIdentifier(const std::string& identifier);
    static bool IsValid(const std::string& identifier);
    static bool IsValid(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode);

    bool operator==(const Data&) const = default;
};

/// A language a text or an asset can be in.
class Language {
public:
    explicit Language(const std::string& identifier);
    Language(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode);
    explicit Language(Data data) : m_Data(std::move(data)) {}

    const std::string& Identifier() const { return m_Data.Identifier; }
    const std::optional<std::string>& CountryCode() const { return m_Data.CountryCode; }
    const std::string& LanguageCode() const { return m_Data.LanguageCode; }
    const std::optional<std::string>& ScriptCode() const { return m_Data.ScriptCode; }

    static std::optional<std::string> GetParentIdentifier(const std::string& identifier) {
        return Data::GetParentIdentifier(identifier);
    }
    static bool IsValid(const std::string& identifier) { return Data::IsValid(identifier); }

    /// The nine languages every localised reference starts with.
    static const std::vector<Language>& DefaultLanguages();

    bool operator==(const Language&) const = default;

private:
    Data m_Data;
};

}  // namespace KavoLocalization
