#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/localization/language.h"

namespace KavoLocalization {

/// One key of a string table with its values: the text, or one text per plural form.
struct LocalizedString {
    /// From a count to the index of its plural form; -1 for none.
    using PluralizationRule = std::function<int(double count)>;

    /// A record of the table file, as translators see it.
    struct Json {
        std::string reference;
        std::string comment;
        std::string key;
        bool plural = false;
        std::vector<std::string> values;
    };

    std::string Key;
    std::optional<std::vector<std::string>> Values;  // none in the empty value: no entry

    bool IsEmpty() const { return Key.empty() && !Values; }
    std::optional<std::string> GetString() const;
    std::optional<std::string> GetPluralString(double count, const PluralizationRule& rule) const;

    static PluralizationRule GetPluralizationRule(const Language& language);
    /// Rules are fixed per language.
    [[noreturn]] static void SetPluralizationRule(const Language& language, PluralizationRule rule);
    static int GetPluralCount(const Language& language);
    static void SetPluralCount(const Language& language, int count);
    static int GetDefaultPluralCount(const Language& language);
    /// None, with a warning, for a language without a rule.
    static PluralizationRule GetDefaultPluralizationRule(const Language& language);
};

/// A string table: key to entry, exact keys.
class LocalizedStringDictionary {
public:
    struct Json {
        std::vector<LocalizedString::Json> localizedStrings;
    };

    LocalizedStringDictionary() = default;
    explicit LocalizedStringDictionary(const Json& json);
    explicit LocalizedStringDictionary(const std::vector<LocalizedString>& strings);
    /// Reads a table file; none when the text is not such a file.
    static std::optional<LocalizedStringDictionary> Parse(const std::string& text);

    /// The entry, or the empty value.
    LocalizedString Find(const std::string& key) const;
    size_t Count() const { return m_Strings.size(); }

private:
    void Add(const LocalizedString& entry);

    std::map<std::string, LocalizedString> m_Strings;
};

}  // namespace KavoLocalization
