/*
 * Holds the texts of a string table and chooses the plural form for a count. Parse turns JSON text
 * into records, and the dictionary keeps one LocalizedString per key, whose values are ordered by
 * plural form. A pluralization rule maps a count to an index into those values, and
 * GetPluralString checks that index before using it. Rules and plural counts are chosen by the
 * start of the language identifier and then cached per identifier in process-wide maps.
 */
#include "content/localization/localized_string.h"

#include <cmath>
#include <regex>
#include <stdexcept>

#include "content/localization/composite_format.h"
#include "platform/core/data.h"
#include "platform/core/log.h"

namespace KavoLocalization {

namespace {

// Two counts closer than this are the same count.
constexpr double COUNT_TOLERANCE = 0.001;

bool Near(double n, double v) {
    return std::fabs(n - v) < COUNT_TOLERANCE;
}

// Matches a prefix, with case counting, so "en" covers "en-US" and "en-GB" alike.
bool StartsLike(const std::string& identifier, const char* pattern) {
    return std::regex_search(identifier, std::regex(pattern), std::regex_constants::match_continuous);
}

char LastDigit(double n) {
    std::string text = ShortestDecimal(n);
    return text.empty() ? '\0' : text.back();
}

// Returns 0, 1 or 2 from the last digit, with exceptions that compare the whole count. 21 gives 0,
// 3 gives 1 and 5 gives 2; 11 fails the first test because of its exception and gets 2 from the
// next one, while 12 gets as far as the third test for its 2.
int RussianForm(double n) {
    char last = LastDigit(n);
    if (last == '1' && !Near(n, 11))
        return 0;
    if (last != '2' && last != '3' && last != '4')
        return 2;
    if (Near(n, 12) || Near(n, 13) || Near(n, 14))
        return 2;
    return 1;
}

std::map<std::string, int>& PluralCounts() {
    static std::map<std::string, int> counts;
    return counts;
}

std::map<std::string, LocalizedString::PluralizationRule>& PluralizationRules() {
    static std::map<std::string, LocalizedString::PluralizationRule> rules;
    return rules;
}

}  // namespace

// An empty first value counts as missing, so callers can use their fallback instead of showing a
// blank.
std::optional<std::string> LocalizedString::GetString() const {
    if (!Values || Values->empty() || (*Values)[0].empty())
        return std::nullopt;
    return (*Values)[0];
}

std::optional<std::string> LocalizedString::GetPluralString(double count, const PluralizationRule& rule) const {
    if (!rule || !Values)
        return std::nullopt;
    int index = rule(count);
    // The rule's index is checked because a record may hold fewer forms than its language uses,
    // and because the rule for unknown languages answers -1. Both cases read as no text.
    if (index < 0 || index >= static_cast<int>(Values->size()) || (*Values)[static_cast<size_t>(index)].empty())
        return std::nullopt;
    return (*Values)[static_cast<size_t>(index)];
}

LocalizedString::PluralizationRule LocalizedString::GetPluralizationRule(const Language& language) {
    auto& rules = PluralizationRules();
    auto found = rules.find(language.Identifier());
    if (found != rules.end())
        return found->second;
    // The rule for an unknown language is cached too, so its warning is logged once per identifier
    // and not on each lookup.
    return rules[language.Identifier()] = GetDefaultPluralizationRule(language);
}

void LocalizedString::SetPluralizationRule(const Language&, PluralizationRule) {
    throw std::logic_error("Not implemented");
}

int LocalizedString::GetPluralCount(const Language& language) {
    auto& counts = PluralCounts();
    auto found = counts.find(language.Identifier());
    if (found != counts.end())
        return found->second;
    return counts[language.Identifier()] = GetDefaultPluralCount(language);
}

// Overrides the default whether or not it was cached before. The rule that picks the form is
// separate and does not change.
void LocalizedString::SetPluralCount(const Language& language, int count) {
    PluralCounts()[language.Identifier()] = count;
}

// Languages outside both patterns, unknown ones included, count as having one form.
int LocalizedString::GetDefaultPluralCount(const Language& language) {
    const std::string& id = language.Identifier();
    if (StartsLike(id, "^(en|da|de|nl|no|se|fi|it|es|pt-PT|fr|pt-BR)"))
        return 2;
    if (StartsLike(id, "^(ru)"))
        return 3;
    return 1;
}

// The result indexes the stored values, so translations must list their forms in this order. For a
// count of 0, en gives 1 (the second value) while fr gives 0 (the first); ja gives 0 for any
// count.
LocalizedString::PluralizationRule LocalizedString::GetDefaultPluralizationRule(const Language& language) {
    const std::string& id = language.Identifier();
    if (StartsLike(id, "^(zh|ja|ko|th|tr)"))
        return [](double) { return 0; };
    if (StartsLike(id, "^(en|da|de|nl|no|se|fi|it|es|pt-PT)"))
        return [](double n) { return Near(n, 1) ? 0 : 1; };
    if (StartsLike(id, "^(fr|pt-BR)"))
        return [](double n) { return Near(n, 0) || Near(n, 1) ? 0 : 1; };
    if (StartsLike(id, "^(ru)"))
        return RussianForm;
    Engine::Log::Warning("Could not get pluralization rule for language: {}", id);
    return [](double) { return -1; };
}

LocalizedStringDictionary::LocalizedStringDictionary(const Json& json) {
    for (const LocalizedString::Json& record : json.localizedStrings)
        Add(LocalizedString{record.key, record.values});
}

LocalizedStringDictionary::LocalizedStringDictionary(const std::vector<LocalizedString>& strings) {
    for (const LocalizedString& entry : strings)
        Add(entry);
}

// Entries without a key are dropped, and a repeated key keeps the later entry.
void LocalizedStringDictionary::Add(const LocalizedString& entry) {
    if (entry.Key.empty())
        return;
    m_Strings[entry.Key] = entry;
}

// A missing key gives a default-constructed entry, not an error, so a caller has to look at what
// the entry holds.
LocalizedString LocalizedStringDictionary::Find(const std::string& key) const {
    auto found = m_Strings.find(key);
    return found == m_Strings.end() ? LocalizedString{} : found->second;
}

// Fails as a whole only when the root is not an object or "localizedStrings" is not an array. An
// object without that field gives an empty dictionary, and a bad element is skipped without losing
// the others.
std::optional<LocalizedStringDictionary> LocalizedStringDictionary::Parse(const std::string& text) {
    auto root = Engine::Data::ParseJson(text);
    if (!root || !root->IsObject())
        return std::nullopt;
    Json json;
    if (root->Has("localizedStrings")) {
        const Engine::Data& list = root->Get("localizedStrings");
        if (!list.IsArray())
            return std::nullopt;
        for (size_t i = 0; i < list.Size(); ++i) {
            const Engine::Data& item = list[i];
            if (!item.IsObject())
                continue;
            LocalizedString::Json record;
            if (item.Has("key") && item.Get("key").IsString())
                record.key = item.Get("key").AsString();
            // A value that is not a string becomes "" instead of being skipped, because its
            // position is the plural form. ["a", null, "c"] keeps "c" at index 2, and index 1
            // reads as no text.
            if (item.Has("values") && item.Get("values").IsArray())
                for (size_t v = 0; v < item.Get("values").Size(); ++v)
                    record.values.push_back(item.Get("values")[v].IsString() ? item.Get("values")[v].AsString() : "");
            json.localizedStrings.push_back(std::move(record));
        }
    }
    return LocalizedStringDictionary(json);
}

}  // namespace KavoLocalization
