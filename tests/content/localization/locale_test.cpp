/*
 * Checks how language tags are parsed, how a locale orders its preferred languages, and how the
 * current locale is decided and changed. A fake bridge plays the device: its JSON answer is built
 * by one helper, installed by another and read by the provider through the plug-in's static
 * method. Locales are flattened to one line of text, so a table of cases can compare identifier
 * and order together. The bridge is global state, so the tests that install one set it back to
 * null at the end.
 */
#include <gtest/gtest.h>

#include "content/localization/locale.h"
#include "content/localization/locale_provider.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/bridge/bridge.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"

using namespace KavoLocalization;

namespace {

/// Answers the localisation plug-in's one call with a fixed text, and counts the calls.
class FakeBridge final : public ContentTests::TestBridge {
public:
    explicit FakeBridge(std::string answer) {
        // The handler writes to this object's counter, so it must not be called once the bridge is
        // gone.
        DefineClass(LocaleProvider::PLUGIN_CLASS).StaticMethods[LocaleProvider::PLUGIN_METHOD] =
            [this, answer](Engine::BridgeArgs) -> Engine::BridgeValue {
            ++Calls;
            return answer;
        };
    }
    int Calls = 0;
};

// Arguments go into the JSON unescaped, so they must hold no quotes or backslashes. An empty list
// gives "[]".
std::string Record(const char* identifier, std::vector<const char*> languages) {
    std::string text =
        std::string("{\"localeIdentifier\": \"") + identifier + "\", \"preferredLanguageIdentifiers\": [";
    for (size_t i = 0; i < languages.size(); ++i)
        text += (i ? ", \"" : "\"") + std::string(languages[i]) + "\"";
    return text + "]}";
}

// A locale without an identifier shows as "?".
std::string Joined(const Locale& locale) {
    std::string text = locale.Identifier().value_or("?") + ":";
    for (const Language& language : locale.PreferredLanguages())
        text += " " + language.Identifier();
    return text;
}

std::shared_ptr<FakeBridge> Device(std::string answer) {
    auto bridge = std::make_shared<FakeBridge>(std::move(answer));
    Engine::Bridge::Set(bridge);
    return bridge;
}

}  // namespace

TEST(Language, ParsesTheAcceptedFormsAndRefusesTheRest) {
    // Hyphen, dot or no separator are accepted, an underscore is not. Case counts, so "en-us" and
    // "EN" fail, and so does the numeric region in "es-419".
    for (const char* good : {"en", "pt-BR", "zh-Hans", "zh-Hans-CN", "enUS", "en.US"})
        EXPECT_TRUE(Language::IsValid(good)) << good;
    for (const char* bad : {"en_US", "en-us", "EN", "es-419", "en-US-POSIX", ""})
        EXPECT_FALSE(Language::IsValid(bad)) << bad;
    EXPECT_EQ(Language("enUS").Identifier(), "enUS");
    EXPECT_EQ(Language::GetParentIdentifier("zh-Hans-CN"), "zh-Hans");
    // The parent is joined with hyphens whatever the input used, whereas Identifier keeps the
    // spelling it was given.
    EXPECT_EQ(Language::GetParentIdentifier("zh.Hans.CN"), "zh-Hans");
    EXPECT_EQ(Language::GetParentIdentifier("pt-BR"), "pt");
    // A script is not dropped: zh-Hant has no parent, so a walk never reaches a bare zh.
    EXPECT_EQ(Language::GetParentIdentifier("zh-Hant"), std::nullopt);
    EXPECT_THROW(Language("en_US"), std::invalid_argument);
    EXPECT_THROW(Language("", "", "US"), std::invalid_argument);
    EXPECT_EQ(Language::DefaultLanguages().size(), 9u);
}

TEST(Locale, PreferredLanguagesFollowParentsAndEndInEnglish) {
    struct Case {
        const char* Identifier;
        std::vector<const char*> Languages;
        const char* Expected;
    };
    // Each language is followed by its parent, repeats are left out, and en is added if still
    // absent. For en-US, fr-CA, en-GB the list grows en-US en, then fr-CA fr, then en-GB, whose
    // parent en is already there. The identifier supplies the languages only when none are given:
    // en-US with fr-CA alone yields fr-CA fr en.
    const Case cases[] = {
        {"zh-Hans-CN", {"zh-Hans-CN", "en-US"}, "zh-Hans-CN: zh-Hans-CN zh-Hans en-US en"},
        {"en-US", {"en-US", "fr-CA", "en-GB"}, "en-US: en-US en fr-CA fr en-GB"},
        {"pt-BR", {}, "pt-BR: pt-BR pt en"},
        {"en-US", {"fr-CA"}, "en-US: fr-CA fr en"},
    };
    for (const Case& c : cases) {
        std::vector<Language> languages;
        for (const char* identifier : c.Languages)
            languages.emplace_back(identifier);
        EXPECT_EQ(Joined(Locale(c.Identifier, languages)), c.Expected);
    }
}

TEST(LocaleProvider, DecidesFromPreferenceThenDevice) {
    // The process id keeps the stored preferences of parallel runs apart.
    Engine::Paths::SetDataFolder(testing::TempDir() + "locale-provider-" + std::to_string(getpid()));
    struct Case {
        std::string Device;
        std::string Stored;  // empty: no preference
        const char* Expected;
    };
    // An unusable device answer gives identifier en-US but the single language en. A stored
    // preference replaces the identifier and puts its languages ahead of the device's; with an
    // empty list it changes the identifier alone, so fr-FR goes with en-US en.
    const Case cases[] = {
        {Record("de-DE", {"de-DE"}), "", "de-DE: de-DE de en"},
        {Record("es-419", {"es-419"}), "", "en-US: en"},
        {Record("en_US", {"en_US"}), "", "en-US: en"},
        {Record("zh-Hant-TW", {"zh-Hant-TW"}), "", "zh-Hant-TW: zh-Hant-TW zh-Hant en"},
        {Record("en-US", {"en-US", "es-MX"}), Record("fr-FR", {"fr-FR"}), "fr-FR: fr-FR fr en-US en es-MX es"},
        {Record("en-US", {"en-US"}), Record("fr-FR", {}), "fr-FR: en-US en"},
        // A garbled preference or plug-in answer counts as no information.
        {"not json at all", "{\"localeIdentifier\": 7", "en-US: en"},
        {Record("ko-KR", {"ko-KR"}), "[1, 2]", "ko-KR: ko-KR ko en"},
    };
    for (const Case& c : cases) {
        Device(c.Device);
        // The store keeps its value between cases, so a case without a preference has to clear it.
        if (c.Stored.empty())
            LocaleProvider::ClearPlayerPrefs();
        else
            Engine::Preferences::SetString(LocaleProvider::PREFERENCE_KEY, c.Stored);
        EXPECT_EQ(Joined(LocaleProvider::GetLocale()), c.Expected) << c.Device << " / " << c.Stored;
    }
    Engine::Bridge::Set(nullptr);
}

TEST(Locale, CurrentAsksOnceAndChangesRaiseOnlyForANewValue) {
    auto bridge = Device(Record("de-DE", {"de-DE"}));
    const Locale first = Locale::Current();
    const Locale second = Locale::Current();
    EXPECT_EQ(bridge->Calls, 1);
    EXPECT_EQ(first, second);
    int raised = 0;
    Locale::OnLocaleDidChange().Subscribe([&raised](const Locale& before, const Locale& after) {
        ++raised;
        EXPECT_EQ(before.Identifier(), "de-DE");
        EXPECT_EQ(after.Identifier(), "de-DE");
    });
    Locale::SetCurrent(first);
    EXPECT_EQ(raised, 0);
    // The identifier is the same as before, yet the event is raised: equality does not rest on the
    // identifier alone.
    Locale::SetCurrent(Locale("de-DE"));
    EXPECT_EQ(raised, 1);
    Engine::Bridge::Set(nullptr);
}
