#pragma once

#include <map>
#include <optional>
#include <string>

#include "content/localization/composite_format.h"
#include "content/localization/localized_resource_reference.h"
#include "content/localization/localized_string.h"

namespace KavoLocalization {

/// A string table in several languages: one text asset per language, looked up by key. A lookup walks a
/// locale's preferred languages and takes the first that has a non-empty text; a miss is a warning and a default.
class LocalizedStringReference final : public LocalizedResourceReferenceOf<ResourceKind::Text> {
public:
    static void Describe(Engine::Schema<LocalizedStringReference>& schema);

    static constexpr const char* EXTERN_TAG = "[extern].";

    bool HasString(const std::string& key);
    bool HasString(const std::string& key, const Language& language);
    bool HasString(const std::string& key, const Locale& locale);

    std::string GetString(const std::string& key);
    std::string GetString(const std::string& key, const Language& language);
    std::string GetString(const std::string& key, const Locale& locale);
    std::string GetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& value, const Language& language);
    std::string GetString(const std::string& key, const std::string& value, const Locale& locale);

    // The Format lookups take the key's default as an optional, so that (key, args) and (key, value, args) stay
    // apart: none stands for "the key itself".
    std::string GetStringFormat(const std::string& key, const FormatArgs& args);
    std::string GetStringFormat(const std::string& key, const Language& language, const FormatArgs& args);
    std::string GetStringFormat(const std::string& key, const Locale& locale, const FormatArgs& args);
    std::string GetStringFormat(const std::string& key, const std::string& value, const FormatArgs& args);
    std::string GetStringFormat(const std::string& key, const std::string& value, const Language& language,
                                const FormatArgs& args);
    std::string GetStringFormat(const std::string& key, const std::string& value, const Locale& locale,
                                const FormatArgs& args);

    std::string GetPluralString(const std::string& key, double count);
    std::string GetPluralString(const std::string& key, double count, const Language& language);
    std::string GetPluralString(const std::string& key, double count, const Locale& locale);
    std::string GetPluralString(const std::string& key, const std::string& value, double count);
    std::string GetPluralString(const std::string& key, const std::string& value, double count,
                                const Language& language);
    std::string GetPluralString(const std::string& key, const std::string& value, double count, const Locale& locale);

    std::string GetPluralStringFormat(const std::string& key, double count, const FormatArgs& args);
    std::string GetPluralStringFormat(const std::string& key, double count, const Language& language,
                                      const FormatArgs& args);
    std::string GetPluralStringFormat(const std::string& key, double count, const Locale& locale,
                                      const FormatArgs& args);
    std::string GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                      const FormatArgs& args);
    std::string GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                      const Language& language, const FormatArgs& args);
    std::string GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                      const Locale& locale, const FormatArgs& args);

    /// Forgets every loaded table; each loads again on its next use.
    void Clear();
    static bool IsKeyExtern(const std::string& key);

    /// The entry for the key in one language, loading that language's table on first use.
    LocalizedString GetLocalizedString(const std::string& key, const Language& language);

private:
    const LocalizedStringDictionary& Table(const Language& language);
    static LocalizedStringDictionary LoadLocalizedStringDictionary(const LocalizedStringReference& self,
                                                                   const Language& language);
    std::optional<std::string> FindText(const std::string& key, const std::vector<Language>& languages);
    std::optional<std::string> FindPlural(const std::string& key, double count, const std::vector<Language>& languages);
    std::string TextOr(const std::string& key, const std::string& value, const std::vector<Language>& languages);
    std::string PluralOr(const std::string& key, const std::string& value, double count,
                         const std::vector<Language>& languages);

    std::optional<std::map<std::string, LocalizedStringDictionary>> m_LanguageDictionary;
};

/// A key with its default text, for a component that shows one localised text.
class LocalizedStringDefinition final : public Engine::Asset {
public:
    static void Describe(Engine::Schema<LocalizedStringDefinition>& schema);

    const std::string& Key() const { return m_Key; }
    const std::string& DefaultValue() const { return m_DefaultValue; }

private:
    std::string m_Key;
    std::string m_DefaultValue;
};

}  // namespace KavoLocalization
