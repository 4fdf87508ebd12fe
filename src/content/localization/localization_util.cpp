/*
 * Looks up texts by key across one process-wide list of string tables. The lookups go through
 * Choose, which picks a single table, and that table then supplies the text in the language or
 * locale asked for. When no table qualifies, the key is logged and the caller's value takes the
 * place of the text. A table has to be added before the lookups that need it, and the order of
 * adding decides which table wins.
 */
#include "content/localization/localization_util.h"

#include "platform/core/log.h"

namespace KavoLocalization {

namespace {

// The list is built on the first call, so a table can be added even during the static
// initialisation of another source file.
std::vector<std::shared_ptr<LocalizedStringReference>>& Registry() {
    static std::vector<std::shared_ptr<LocalizedStringReference>> tables;
    return tables;
}

void LogMiss(const std::string& key) {
    Engine::Log::Warning("[LocalizationUtil] Could not get string for key: {}", key);
}

// A failure leaves nothing half converted: "{{a}} {0}" comes back with its doubled braces as well
// as its placeholder.
std::string FormatOrKeep(const std::string& text) {
    try {
        return CompositeFormat(text, {});
    } catch (const FormatError&) {
        return text;
    }
}

}  // namespace

// A null pointer is accepted here; Choose skips it.
void LocalizationUtil::AddLocalizedStringReference(std::shared_ptr<LocalizedStringReference> reference) {
    Registry().push_back(std::move(reference));
}

// The result is borrowed: the registry's shared pointer keeps the table alive, so callers must not
// delete it. Null means that no table has the key.
LocalizedStringReference* LocalizationUtil::Choose(const std::string& key) {
    // The choice always uses the current locale, whatever the caller reads in.
    for (const auto& table : Registry())
        if (table && table->HasString(key, Locale::Current()))
            return table.get();
    return nullptr;
}

std::string LocalizationUtil::GetString(const std::string& key, const std::string& value) {
    return GetString(key, value, Locale::Current());
}
// A table must have the key for the current locale to be asked at all; language only decides what
// is then read from it.
std::string LocalizationUtil::GetString(const std::string& key, const std::string& value, const Language& language) {
    if (auto* table = Choose(key))
        return table->GetString(key, value, language);
    LogMiss(key);
    return value;
}
std::string LocalizationUtil::GetString(const std::string& key, const std::string& value, const Locale& locale) {
    if (auto* table = Choose(key))
        return table->GetString(key, value, locale);
    LogMiss(key);
    return value;
}

std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value,
                                              const FormatArgs& args) {
    return GetStringFormat(key, value, Locale::Current(), args);
}
// On a miss the fallback value is formatted as well, so its placeholders are filled like those of
// a translation. A FormatError is not caught here and reaches the caller.
std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value,
                                              const Language& language, const FormatArgs& args) {
    return CompositeFormat(GetString(key, value, language), args);
}
std::string LocalizationUtil::GetStringFormat(const std::string& key, const std::string& value, const Locale& locale,
                                              const FormatArgs& args) {
    return CompositeFormat(GetString(key, value, locale), args);
}

std::string LocalizationUtil::GetPluralString(const std::string& key, const std::string& value, double count) {
    return GetPluralString(key, value, count, Locale::Current());
}
std::string LocalizationUtil::GetPluralString(const std::string& key, const std::string& value, double count,
                                              const Language& language) {
    // Only a table's text is unescaped. On a miss value comes back as given, so "{{" stays
    // doubled.
    if (auto* table = Choose(key))
        return FormatOrKeep(table->GetPluralString(key, value, count, language));
    LogMiss(key);
    return value;
}
std::string LocalizationUtil::GetPluralString(const std::string& key, const std::string& value, double count,
                                              const Locale& locale) {
    if (auto* table = Choose(key))
        return FormatOrKeep(table->GetPluralString(key, value, count, locale));
    LogMiss(key);
    return value;
}

std::string LocalizationUtil::GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                                    const FormatArgs& args) {
    return GetPluralStringFormat(key, value, count, Locale::Current(), args);
}
std::string LocalizationUtil::GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                                    const Language& language, const FormatArgs& args) {
    // Asks the table directly because GetPluralString would add a formatting pass: "{{0}}" would
    // become "{0}" there and then be replaced by an argument here. The count only goes to the
    // table; a text that shows the number needs it in args too.
    if (auto* table = Choose(key))
        return CompositeFormat(table->GetPluralString(key, value, count, language), args);
    LogMiss(key);
    return CompositeFormat(value, args);
}
std::string LocalizationUtil::GetPluralStringFormat(const std::string& key, const std::string& value, double count,
                                                    const Locale& locale, const FormatArgs& args) {
    if (auto* table = Choose(key))
        return CompositeFormat(table->GetPluralString(key, value, count, locale), args);
    LogMiss(key);
    return CompositeFormat(value, args);
}

}  // namespace KavoLocalization
