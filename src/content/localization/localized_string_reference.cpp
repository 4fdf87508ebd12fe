#include "content/localization/localized_string_reference.h"

#include <algorithm>
#include <cctype>

#include "platform/core/log.h"
#include "platform/scene/schema.h"

namespace KavoLocalization {

ENGINE_REGISTER(LocalizedStringReference, "KavoLocalization.LocalizedStringReference");
ENGINE_REGISTER(LocalizedStringDefinition, "KavoLocalization.LocalizedStringDefinition");

namespace {

constexpr size_t EXTERN_TAG_LENGTH = 9;

std::vector<Language> One(const Language& language) {
    return {language};
}

}  // namespace

void LocalizedStringReference::Describe(Engine::Schema<LocalizedStringReference>& schema) {
    schema.Base<LocalizedResourceReferenceBase>();
}

void LocalizedStringDefinition::Describe(Engine::Schema<LocalizedStringDefinition>& schema) {
    schema.Field("m_Key", &LocalizedStringDefinition::m_Key);
    schema.Field("m_DefaultValue", &LocalizedStringDefinition::m_DefaultValue);
}

bool LocalizedStringReference::IsKeyExtern(const std::string& key) {
    if (key.size() < EXTERN_TAG_LENGTH)
        return false;
    return std::equal(key.begin(), key.begin() + EXTERN_TAG_LENGTH, EXTERN_TAG,
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

void LocalizedStringReference::Clear() {
    if (m_LanguageDictionary)
        m_LanguageDictionary->clear();
}

LocalizedStringDictionary LocalizedStringReference::LoadLocalizedStringDictionary(const LocalizedStringReference& self,
                                                                                  const Language& language) {
    auto reference = self.GetResourceReference(self.GetInfo(language.Identifier()));
    if (!reference)
        return {};
    LocalizedResourceReferenceLoaderRequest request(reference, ResourceKind::Text, false);
    if (!request.Text())
        return {};
    return LocalizedStringDictionary::Parse(*request.Text()).value_or(LocalizedStringDictionary{});
}

const LocalizedStringDictionary& LocalizedStringReference::Table(const Language& language) {
    if (!m_LanguageDictionary)
        m_LanguageDictionary.emplace();
    auto found = m_LanguageDictionary->find(language.Identifier());
    if (found != m_LanguageDictionary->end())
        return found->second;
    // A table that fails to load is kept empty, so the file is not read again until Clear.
    return (*m_LanguageDictionary)[language.Identifier()] = LoadLocalizedStringDictionary(*this, language);
}

LocalizedString LocalizedStringReference::GetLocalizedString(const std::string& key, const Language& language) {
    std::string lookup = key;
    if (IsKeyExtern(key)) {
        if (key.size() > EXTERN_TAG_LENGTH)
            lookup = key.substr(EXTERN_TAG_LENGTH);
        else
            Engine::Log::Warning("[LocalizedStringReference] Improperly formatted key ({})", key);
    }
    return Table(language).Find(lookup);
}

std::optional<std::string> LocalizedStringReference::FindText(const std::string& key,
                                                              const std::vector<Language>& languages) {
    for (const Language& language : languages)
        if (auto text = GetLocalizedString(key, language).GetString())
            return text;
    return std::nullopt;
}

std::optional<std::string> LocalizedStringReference::FindPlural(const std::string& key, double count,
                                                                const std::vector<Language>& languages) {
    for (const Language& language : languages) {
        LocalizedString entry = GetLocalizedString(key, language);
        if (entry.IsEmpty())
            continue;
        if (auto text = entry.GetPluralString(count, LocalizedString::GetPluralizationRule(language)))
            return text;
    }
    return std::nullopt;
}

std::string LocalizedStringReference::TextOr(const std::string& key, const std::string& value,
                                             const std::vector<Language>& languages) {
    if (auto text = FindText(key, languages))
        return *text;
    Engine::Log::Warning("Could not get string for key: {}", key);
    return value;
}

std::string LocalizedStringReference::PluralOr(const std::string& key, const std::string& value, double count,
                                               const std::vector<Language>& languages) {
    if (auto text = FindPlural(key, count, languages))
        return *text;
    Engine::Log::Warning("Could not get plural string for key: {}", key);
    return value;
}

bool LocalizedStringReference::HasString(const std::string& key) {
    return HasString(key, Locale::Current());
}
bool LocalizedStringReference::HasString(const std::string& key, const Language& language) {
    return FindText(key, One(language)).has_value();
}
bool LocalizedStringReference::HasString(const std::string& key, const Locale& locale) {
    return FindText(key, locale.PreferredLanguages()).has_value();
}

std::string LocalizedStringReference::GetString(const std::string& key) {
    return GetString(key, key, Locale::Current());
}
std::string LocalizedStringReference::GetString(const std::string& key, const Language& language) {
    return GetString(key, key, language);
}
std::string LocalizedStringReference::GetString(const std::string& key, const Locale& locale) {
    return GetString(key, key, locale);
}
std::string LocalizedStringReference::GetString(const std::string& key, const std::string& value) {
    return GetString(key, value, Locale::Current());
}
std::string LocalizedStringReference::GetString(const std::string& key, const std::string& value,
                                                const Language& language) {
    return TextOr(key, value, One(language));
}
std::string LocalizedStringReference::GetString(const std::string& key, const std::string& value,
                                                const Locale& locale) {
    return TextOr(key, value, locale.PreferredLanguages());
}

std::string LocalizedStringReference::GetStringFormat(const std::string& key, const FormatArgs& args) {
    return GetStringFormat(key, key, Locale::Current(), args);
}
std::string LocalizedStringReference::GetStringFormat(const std::string& key, const Language& language,
                                                      const FormatArgs& args) {
    return GetStringFormat(key, key, language, args);
}
std::string LocalizedStringReference::GetStringFormat(const std::string& key, const Locale& locale,
                                                      const FormatArgs& args) {
    return GetStringFormat(key, key, locale, args);
}
std::string LocalizedStringReference::GetStringFormat(const std::string& key, const std::string& value,
                                                      const FormatArgs& args) {
    return GetStringFormat(key, value, Locale::Current(), args);
}
std::string LocalizedStringReference::GetStringFormat(const std::string& key, const std::string& value,
                                                      const Language& language, const FormatArgs& args) {
    return CompositeFormat(GetString(key, value, language), args);
}
std::string LocalizedStringReference::GetStringFormat(const std::string& key, const std::string& value,
                                                      const Locale& locale, const FormatArgs& args) {
    return CompositeFormat(GetString(key, value, locale), args);
}

std::string LocalizedStringReference::GetPluralString(const std::string& key, double count) {
    return GetPluralString(key, key, count, Locale::Current());
}
std::string LocalizedStringReference::GetPluralString(const std::string& key, double count, const Language& language) {
    return GetPluralString(key, key, count, language);
}
std::string LocalizedStringReference::GetPluralString(const std::string& key, double count, const Locale& locale) {
    return GetPluralString(key, key, count, locale);
}
std::string LocalizedStringReference::GetPluralString(const std::string& key, const std::string& value, double count) {
    return GetPluralString(key, value, count, Locale::Current());
}
std::string LocalizedStringReference::GetPluralString(const std::string& key, const std::string& value, double count,
                                                      const Language& language) {
    return PluralOr(key, value, count, One(language));
}
std::string LocalizedStringReference::GetPluralString(const std::string& key, const std::string& value, double count,
                                                      const Locale& locale) {
    return PluralOr(key, value, count, locale.PreferredLanguages());
}

std::string LocalizedStringReference::GetPluralStringFormat(const std::string& key, double count,
                                                            const FormatArgs& args) {
    return GetPluralStringFormat(key, key, count, Locale::Current(), args);
}
std::string LocalizedStringReference::GetPluralStringFormat(const std::string& key, double count,
                                                            const Language& language, const FormatArgs& args) {
    return GetPluralStringFormat(key, key, count, language, args);
}
std::string LocalizedStringReference::GetPluralStringFormat(const std::string& key, double count, const Locale& locale,
                                                            const FormatArgs& args) {
    return GetPluralStringFormat(key, key, count, locale, args);
}
std::string LocalizedStringReference::GetPluralStringFormat(const std::string& key, const std::string& value,
                                                            double count, const FormatArgs& args) {
    return GetPluralStringFormat(key, value, count, Locale::Current(), args);
}
std::string LocalizedStringReference::GetPluralStringFormat(const std::string& key, const std::string& value,
                                                            double count, const Language& language,
                                                            const FormatArgs& args) {
    return CompositeFormat(GetPluralString(key, value, count, language), args);
}
std::string LocalizedStringReference::GetPluralStringFormat(const std::string& key, const std::string& value,
                                                            double count, const Locale& locale,
                                                            const FormatArgs& args) {
    return CompositeFormat(GetPluralString(key, value, count, locale), args);
}

}  // namespace KavoLocalization
