#include "content/localization/locale.h"

#include <algorithm>

#include "content/localization/locale_provider.h"

namespace KavoLocalization {
namespace {

Locale& Stored() {
    static Locale current;
    return current;
}

const std::vector<Language>& NoLanguages() {
    static const std::vector<Language> none;
    return none;
}

}  // namespace

std::vector<Language> NormalizePreferredLanguages(const Data& locale, const std::vector<Language>* languages) {
    std::vector<std::string> identifiers;
    if (languages && !languages->empty()) {
        for (const Language& language : *languages)
            identifiers.push_back(language.Identifier());
    } else {
        identifiers.push_back(locale.Identifier);
    }
    // Each entry is followed by its chain of parents, up to one already listed.
    for (size_t p = 0; p < identifiers.size();) {
        std::string entry = identifiers[p];
        ++p;
        while (true) {
            std::optional<std::string> parent = Data::GetParentIdentifier(entry);
            if (!parent || std::find(identifiers.begin(), identifiers.end(), *parent) != identifiers.end())
                break;
            identifiers.insert(identifiers.begin() + static_cast<std::ptrdiff_t>(p), *parent);
            ++p;
            entry = *parent;
        }
    }
    identifiers.push_back("en");
    std::vector<Language> result;
    std::vector<std::string> seen;
    for (const std::string& identifier : identifiers) {
        if (std::find(seen.begin(), seen.end(), identifier) != seen.end())
            continue;
        seen.push_back(identifier);
        result.emplace_back(identifier);
    }
    return result;
}

Locale::Locale(Data data, const std::vector<Language>* preferredLanguages)
    : m_Data(std::move(data)),
      m_Identifier(m_Data.Identifier),
      m_PreferredLanguages(
          std::make_shared<const std::vector<Language>>(NormalizePreferredLanguages(m_Data, preferredLanguages))) {}

Locale::Locale(const std::string& identifier) : Locale(Data::Parse(identifier), nullptr) {}

Locale::Locale(const std::string& identifier, const std::vector<Language>& preferredLanguages)
    : Locale(Data::Parse(identifier), &preferredLanguages) {}

Locale::Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode)
    : Locale(Data::FromCodes(languageCode, scriptCode, countryCode), nullptr) {}

Locale::Locale(const std::string& languageCode, const std::string& scriptCode, const std::string& countryCode,
               const std::vector<Language>& preferredLanguages)
    : Locale(Data::FromCodes(languageCode, scriptCode, countryCode), &preferredLanguages) {}

std::optional<std::string> Locale::LanguageCode() const {
    if (!m_Identifier)
        return std::nullopt;
    return m_Data.LanguageCode;
}

const std::vector<Language>& Locale::PreferredLanguages() const {
    return m_PreferredLanguages ? *m_PreferredLanguages : NoLanguages();
}

bool Locale::operator==(const Locale& other) const {
    return m_Identifier == other.m_Identifier && m_Data.CountryCode == other.m_Data.CountryCode &&
           LanguageCode() == other.LanguageCode() && m_Data.ScriptCode == other.m_Data.ScriptCode &&
           m_PreferredLanguages == other.m_PreferredLanguages;
}

const Locale& Locale::Current() {
    Locale& current = Stored();
    if (current.IsEmpty())
        current = LocaleProvider::GetLocale();
    return current;
}

void Locale::SetCurrent(const Locale& locale) {
    Locale& current = Stored();
    if (locale == current)
        return;
    Locale previous = current;
    current = locale;
    OnLocaleDidChange()(previous, current);
}

Engine::Event<const Locale&, const Locale&>& Locale::OnLocaleDidChange() {
    static Engine::Event<const Locale&, const Locale&> event;
    return event;
}

}  // namespace KavoLocalization
