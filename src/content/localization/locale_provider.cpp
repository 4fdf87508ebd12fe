/*
 * Picks the app's locale from JSON records held in a stored preference and reported by a native
 * plug-in. GetLocale reads both through Json::Parse, which turns unusable text into absent fields,
 * and then settles two things separately: the identifier comes from one record, while the language
 * lists of the records are joined. Nothing is cached here, so a record written with
 * WriteToPlayerPrefs counts in the next GetLocale call.
 */
#include "content/localization/locale_provider.h"

#include <algorithm>

#include "platform/bridge/bridge.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/scene/startup_hooks.h"
#include "platform/storage/preferences.h"

namespace KavoLocalization {
namespace {

constexpr const char* FALLBACK_IDENTIFIER = "en-US";
constexpr const char* FALLBACK_LANGUAGE = "en";
constexpr int JSON_INDENT = 4;  // spaces

}  // namespace

ENGINE_STARTUP_HOOK(BeforeFirstSceneWake, &LocaleProvider::Init)

LocaleProvider::Json LocaleProvider::Json::Parse(const std::string& text) {
    // Each field is taken on its own, so a wrongly typed one stays absent without spoiling the
    // other. List elements that are not strings are dropped: ["en", 5, "de"] gives two languages.
    Json record;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(text);
    if (!data || !data->IsObject())
        return record;
    if (const Engine::Data* identifier = data->Find("localeIdentifier"); identifier && identifier->IsString())
        record.localeIdentifier = identifier->AsString();
    if (const Engine::Data* list = data->Find("preferredLanguageIdentifiers"); list && list->IsArray()) {
        std::vector<std::string> identifiers;
        for (const Engine::Data& element : list->Elements())
            if (element.IsString())
                identifiers.push_back(element.AsString());
        record.preferredLanguageIdentifiers = std::move(identifiers);
    }
    return record;
}

std::string LocaleProvider::Json::ToText() const {
    Engine::Data data = Engine::Data::MakeObject();
    if (localeIdentifier)
        data["localeIdentifier"] = *localeIdentifier;
    // An absent list is left out while an empty one is written as [], so Parse can tell the two
    // apart again.
    if (preferredLanguageIdentifiers) {
        Engine::Data& list = data["preferredLanguageIdentifiers"] = Engine::Data::MakeArray();
        for (const std::string& identifier : *preferredLanguageIdentifiers)
            list.Append(identifier);
    }
    return data.ToJson(JSON_INDENT);
}

void LocaleProvider::Init() {
    if (!Engine::Bridge::Get().HasClass(PLUGIN_CLASS))
        Engine::Log::Warning("[LocaleProvider] The localisation plug-in is missing; the locale falls back to {}.",
                             FALLBACK_IDENTIFIER);
}

LocaleProvider::Json LocaleProvider::ReadFromNativePrefs() {
    // A bridge error and an answer that is not text both end as the empty record, which lets
    // GetLocale go on with the stored preference or the fallbacks.
    try {
        Engine::BridgeValue answer = Engine::Bridge::Get().CallStatic(PLUGIN_CLASS, PLUGIN_METHOD);
        if (const auto* text = std::get_if<std::string>(&answer))
            return Json::Parse(*text);
    } catch (const Engine::BridgeError&) {
    }
    return {};
}

LocaleProvider::Json LocaleProvider::ReadFromPlayerPrefs() {
    if (!Engine::Preferences::Has(PREFERENCE_KEY))
        return {};
    return Json::Parse(Engine::Preferences::GetString(PREFERENCE_KEY));
}

void LocaleProvider::WriteToPlayerPrefs(const Json& record) {
    Engine::Preferences::SetString(PREFERENCE_KEY, record.ToText());
}

void LocaleProvider::ClearPlayerPrefs() {
    Engine::Preferences::Delete(PREFERENCE_KEY);
}

Locale LocaleProvider::GetLocale() {
    Json native = ReadFromNativePrefs();
    Json stored = ReadFromPlayerPrefs();
    // The order is the priority. With de-DE and [de] stored, and fr-FR and [fr, de] from the
    // device, the result is de-DE with the languages de, then fr.
    const Json records[] = {stored, native, ReadFromEditorPrefs()};

    std::string identifier = FALLBACK_IDENTIFIER;
    for (const Json& record : records) {
        if (record.localeIdentifier && Data::IsValid(*record.localeIdentifier)) {
            identifier = *record.localeIdentifier;
            break;
        }
    }
    std::vector<std::string> seen;
    std::vector<Language> languages;
    for (const Json& record : records) {
        if (!record.preferredLanguageIdentifiers)
            continue;
        for (const std::string& candidate : *record.preferredLanguageIdentifiers) {
            // Repeats are matched by exact text, and the first place where a language turns up
            // sets its rank.
            if (std::find(seen.begin(), seen.end(), candidate) != seen.end() || !Data::IsValid(candidate))
                continue;
            seen.push_back(candidate);
            languages.emplace_back(candidate);
        }
    }
    if (languages.empty())
        languages.emplace_back(FALLBACK_LANGUAGE);
    return Locale(identifier, languages);
}

}  // namespace KavoLocalization
