#include "content/localization/language.h"

#include <regex>
#include <stdexcept>

namespace KavoLocalization {
namespace {

// A language, then an optional script and an optional country, each after at most one non-word character.
const std::regex& Pattern() {
    static const std::regex pattern("^([a-z]{2,3})\\W?([A-Z][a-z]{2,})?\\W?([A-Z]{2})?$");
    return pattern;
}

}  // namespace

Data Data::Parse(const std::string& identifier) {
    if (identifier.empty())
        throw std::invalid_argument("Value cannot be null. (Parameter 'identifier')");
    std::smatch match;
    if (!std::regex_match(identifier, match, Pattern()))
        throw std::invalid_argument("Invalid format (Parameter 'identifier')");
    Data data;
    data.Identifier = identifier;
    data.LanguageCode = match[1].str();
    if (match[2].matched)
        data.ScriptCode = match[2].str();
    if (match[3].matched)
        data.CountryCode = match[3].str();
    return data;
}

Data Data::FromCodes(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode) {
    if (languageCode.empty())
        throw std::invalid_argument("Value cannot be null. (Parameter 'languageCode')");
    Data data;
    data.LanguageCode = languageCode;
    data.Identifier = languageCode;
    if (!scriptCode.empty()) {
        data.ScriptCode = scriptCode;
        data.Identifier += "-" + scriptCode;
    }
    if (!countryCode.empty()) {
        data.CountryCode = countryCode;
        data.Identifier += "-" + countryCode;
    }
    return data;
}

std::optional<std::string> Data::GetParentIdentifier(const std::string& identifier) {
    Data data = Parse(identifier);
    if (!data.CountryCode)
        return std::nullopt;
    return FromCodes(data.LanguageCode, data.ScriptCode.value_or(""), "").Identifier;
}

bool Data::IsValid(const std::string& identifier) {
    try {
        Parse(identifier);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool Data::IsValid(const std::string& languageCode, const std::string&, const std::string&) {
    return !languageCode.empty();
}

Language::Language(const std::string& identifier) : m_Data(Data::Parse(identifier)) {}

Language::Language(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode)
    : m_Data(Data::FromCodes(languageCode, scriptCode, countryCode)) {}

const std::vector<Language>& Language::DefaultLanguages() {
    static const std::vector<Language> languages = {Language("de"),      Language("en"), Language("fr"),
                                                    Language("ja"),      Language("ru"), Language("zh-Hans"),
                                                    Language("zh-Hant"), Language("es"), Language("pt-BR")};
    return languages;
}

}  // namespace KavoLocalization
