/*
 * Checks text lookup from the format string up to the game-wide helper: composite formatting,
 * per-language string tables, plural rules, and the registry that tries several tables. A shared
 * fixture writes small JSON tables as built-in resources and maps languages to their GUIDs, so a
 * lookup loads a table, takes a key and moves to the next preferred language on a miss. Misses are
 * observed through a log capture, which has to be installed before the lookups it should see. The
 * last test joins device, stored preference and tables. Current locale, registry, bridge and
 * preferences are global, so the order of steps within a test matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "content/localization/composite_format.h"
#include "content/localization/locale_provider.h"
#include "content/localization/localization_util.h"
#include "content/localization/localized_string_reference.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/bridge/bridge.h"
#include "platform/core/log.h"
#include "platform/storage/preferences.h"

using namespace KavoLocalization;

namespace {

/// String tables by GUID among the built-in resources, mounted once they are all written.
struct TextAssets {
    // The asset list is copied from Texts here, so a text added after this call is not among the
    // mounted assets.
    void Mount() {
        std::vector<ContentTests::BuiltInAsset> assets;
        for (const auto& [guid, text] : Texts)
            assets.push_back({"Strings/" + guid, guid, "Engine.TextAsset", text});
        m_Resources = std::make_unique<ContentTests::BuiltInResources>(std::move(assets));
    }
    std::map<std::string, std::string> Texts;

private:
    std::unique_ptr<ContentTests::BuiltInResources> m_Resources;
};

// Builds the JSON by hand without escaping, so keys and values must hold no quotes or backslashes.
// The values of a key are its plural forms in the order the language's rule counts them; a plain
// string has one.
std::string Table(std::vector<std::pair<std::string, std::vector<std::string>>> entries) {
    std::string text = R"({"localizedStrings": [)";
    for (size_t i = 0; i < entries.size(); ++i) {
        text += std::string(i ? "," : "") + R"({"reference": "", "comment": "", "key": ")" + entries[i].first +
                R"(", "plural": false, "values": [)";
        for (size_t v = 0; v < entries[i].second.size(); ++v)
            text += std::string(v ? "," : "") + "\"" + entries[i].second[v] + "\"";
        text += "]}";
    }
    return text + "]}";
}

Locale Preferring(const char* identifier) {
    return Locale(identifier, {Language(identifier)});
}

/// A table in en, fr, ru and id, with its assets.
struct Tables {
    // The gaps between the tables are what the tests rely on: only-en exists in English alone,
    // blank-fr is empty in French, ru and id know just apples, and de is broken JSON. Mount comes
    // after the last text is written.
    Tables() {
        assets.Texts["g-en"] = Table({{"hello", {"Hello"}},
                                      {"apples", {"{0} apple", "{0} apples"}},
                                      {"only-en", {"English only"}},
                                      {"name", {"Named"}},
                                      {"blank-fr", {"From English"}}});
        assets.Texts["g-fr"] =
            Table({{"hello", {"Bonjour"}}, {"apples", {"{0} pomme", "{0} pommes"}}, {"blank-fr", {""}}});
        assets.Texts["g-ru"] = Table({{"apples", {"one", "few", "many"}}});
        assets.Texts["g-id"] = Table({{"apples", {"apel"}}});
        assets.Texts["g-de"] = "{ not json";
        assets.Mount();
        strings->SetEntries({"en", "fr", "ru", "id", "de"}, {"g-en", "g-fr", "g-ru", "g-id", "g-de"});
    }
    TextAssets assets;
    // Shared because the registry in LocalizationUtil is handed a shared pointer.
    std::shared_ptr<LocalizedStringReference> strings = std::make_shared<LocalizedStringReference>();
};

}  // namespace

TEST(CompositeFormat, FillsItemsInTheInvariantCulture) {
    const FormatArgs args{std::string("pup"), int64_t(21), 2.25, true, 1.0 / 0.0, 0.5};
    // 2.25 is an exact tie in binary, so the two styles part: F1 rounds to the even digit, 2.2,
    // and the pattern 0.0 rounds up to 2.3. Each # drops out when its digit is not needed, so 21
    // stays "21". A positive width pads on the left and a negative one on the right, and a format
    // on a bool is ignored.
    const std::pair<const char*, const char*> cases[] = {
        {"{0} has {1}", "pup has 21"},
        {"{{0}} {0}", "{0} pup"},
        {"{2:F1}", "2.2"},  // fixed, half to even as the binary value lies
        {"{5:F1}", "0.5"},
        {"{2:0.0}", "2.3"},
        {"{2:0.##}", "2.25"},
        {"{1:0.##}", "21"},
        {"{3} {3:x}", "True True"},
        {"{4}", "Infinity"},
        {"[{0,5}] [{0,-5}]", "[  pup] [pup  ]"},
        {"{1:D4}", "0021"},
        {"{2}", "2.25"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(CompositeFormat(format, args), expected) << format;
    // The arguments run from 0 to 5, so {6} is out of range; the others are unclosed, unopened and
    // not a number. Each one throws, with no partial text.
    for (const char* bad : {"{6}", "{0", "}", "{x}"})
        EXPECT_THROW(CompositeFormat(bad, args), FormatError) << bad;
    EXPECT_EQ(ShortestDecimal(21.0), "21");
}

TEST(LocalizedStringReference, WalksTheLocaleAndFallsBackToTheKey) {
    Tables tables;
    auto log = ContentTests::LogCapture::Install();
    LocalizedStringReference& strings = *tables.strings;
    Locale canada = Preferring("fr-CA");  // fr-CA, fr, en
    EXPECT_EQ(strings.GetString("hello", canada), "Bonjour");
    // The empty French value counts as a miss, so the walk continues to English.
    EXPECT_EQ(strings.GetString("blank-fr", canada), "From English");
    // A Language instead of a Locale means no walk to English. The key itself comes back and a
    // warning is logged.
    EXPECT_EQ(strings.GetString("only-en", Language("fr")), "only-en");
    EXPECT_EQ(strings.GetString("missing", canada), "missing");
    EXPECT_EQ(strings.GetString("missing", std::string("fallback"), canada), "fallback");
    // The fallback text is formatted too, with the same arguments as a found string would be.
    EXPECT_EQ(strings.GetStringFormat("missing", std::string("{0}!"), canada, {std::string("hi")}), "hi!");
    // Without a count the first form is taken, hence "pomme" even though the argument is 3.
    EXPECT_EQ(strings.GetStringFormat("apples", canada, {int64_t(3)}), "3 pomme");
    EXPECT_TRUE(strings.HasString("only-en", canada));
    EXPECT_FALSE(strings.HasString("missing", canada));
    std::vector<std::string> warnings = log->Texts(Engine::LogType::Warning);
    // The four are the only-en lookup and the three for "missing" that ask for a text. The French
    // blank that English filled is not among them.
    ASSERT_EQ(warnings.size(), 4u);  // HasString logs no miss
    EXPECT_EQ(warnings[0], "Could not get string for key: only-en");
    EXPECT_EQ(warnings[1], "Could not get string for key: missing");
}

TEST(LocalizedStringReference, ExternKeysAndBrokenTablesReadOnceUntilCleared) {
    Tables tables;
    auto log = ContentTests::LogCapture::Install();
    LocalizedStringReference& strings = *tables.strings;
    // The prefix matches in either case. What follows the dot is looked up as the key, so
    // "[extern].name" finds the entry "name".
    EXPECT_TRUE(LocalizedStringReference::IsKeyExtern("[EXTERN].name"));
    EXPECT_EQ(strings.GetString("[extern].name", Language("en")), "Named");
    // Nothing after the dot: the key comes back unchanged, and the first warning logged names the
    // bad format.
    EXPECT_EQ(strings.GetString("[extern].", Language("en")), "[extern].");
    EXPECT_EQ(log->Texts(Engine::LogType::Warning).front(),
              "[LocalizedStringReference] Improperly formatted key ([extern].)");

    Locale german = Preferring("de");  // de (not JSON), en
    // The broken German table counts as having no strings, so English answers.
    EXPECT_EQ(strings.GetString("hello", german), "Hello");
    EXPECT_EQ(strings.GetString("name", german), "Named");
    // A broken table is kept empty rather than read again; Clear forgets every table.
    EXPECT_EQ(strings.GetString("name", german), "Named");
    strings.Clear();
    EXPECT_EQ(strings.GetString("hello", german), "Hello");
}

TEST(LocalizedStringReference, PluralFormsFollowEachLanguagesRule) {
    Tables tables;
    LocalizedStringReference& strings = *tables.strings;
    const Language en("en"), fr("fr"), ru("ru");
    EXPECT_EQ(strings.GetPluralString("apples", 1, en), "{0} apple");
    EXPECT_EQ(strings.GetPluralString("apples", 0, en), "{0} apples");
    EXPECT_EQ(strings.GetPluralString("apples", 2, en), "{0} apples");
    // French uses the singular for 0 as well as 1, while English keeps it for 1 alone.
    EXPECT_EQ(strings.GetPluralString("apples", 0, fr), "{0} pomme");
    EXPECT_EQ(strings.GetPluralString("apples", 1, fr), "{0} pomme");
    EXPECT_EQ(strings.GetPluralStringFormat("apples", 2, fr, {int64_t(2)}), "2 pommes");
    const std::pair<double, const char*> russian[] = {{1, "one"},   {21, "one"},  {111, "one"}, {2, "few"},
                                                      {22, "few"},  {112, "few"}, {0, "many"},  {5, "many"},
                                                      {11, "many"}, {12, "many"}, {14, "many"}};
    for (const auto& [count, form] : russian)
        EXPECT_EQ(strings.GetPluralString("apples", count, ru), form) << count;

    // Installed only now, so the count below covers just the Indonesian lookups.
    auto log = ContentTests::LogCapture::Install();
    // Indonesian has no rule: no form, so the walk goes on to English; the rule's warning comes once.
    Locale indonesian = Preferring("id");
    // The id table does hold "apel", but without a rule no form can be picked from it.
    EXPECT_EQ(strings.GetPluralString("apples", 1, indonesian), "{0} apple");
    EXPECT_EQ(strings.GetPluralString("apples", 1, indonesian), "{0} apple");
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "Could not get pluralization rule for language: id"), 1);
    EXPECT_EQ(LocalizedString::GetPluralCount(Language("fil")), 2);  // reads as fi
    EXPECT_EQ(LocalizedString::GetPluralCount(Language("ru")), 3);
    EXPECT_EQ(LocalizedString::GetPluralCount(Language("pt")), 1);
    EXPECT_THROW(LocalizedString::SetPluralizationRule(en, nullptr), std::logic_error);
}

TEST(LocalizationUtil, UsesTheFirstTableWithTheKeyAndNeverFailsOnAPluralText) {
    Tables tables;
    auto log = ContentTests::LogCapture::Install();
    Locale::SetCurrent(Preferring("en"));
    // Has to run before a table is added, as the registry is shared by all callers. The default is
    // returned, and the warning carries the helper's own prefix.
    EXPECT_EQ(LocalizationUtil::GetString("hello", "default"), "default");  // empty registry
    EXPECT_EQ(LocalizationUtil::GetStringFormat("hello", "{0}?", {std::string("x")}), "x?");
    EXPECT_EQ(log->Texts(Engine::LogType::Warning).back(), "[LocalizationUtil] Could not get string for key: hello");

    // A null entry must not disturb the lookups that follow.
    LocalizationUtil::AddLocalizedStringReference(nullptr);
    LocalizationUtil::AddLocalizedStringReference(tables.strings);
    EXPECT_EQ(LocalizationUtil::GetString("hello", "default"), "Hello");
    // The caller's default is returned instead of the key. The last warning has no helper prefix,
    // since it comes from the table's own lookup.
    EXPECT_EQ(LocalizationUtil::GetString("only-en", "default", Language("fr")), "default");
    EXPECT_EQ(log->Texts(Engine::LogType::Warning).back(), "Could not get string for key: only-en");
    // The plural text holds a placeholder: formatting it without arguments would fail, so it comes back whole.
    EXPECT_EQ(LocalizationUtil::GetPluralString("apples", "default", 3), "{0} apples");
    EXPECT_EQ(LocalizationUtil::GetPluralStringFormat("apples", "default", 3, {int64_t(3)}), "3 apples");
}

namespace {

/// A device that reports one locale through the localisation plug-in.
class Device final : public ContentTests::TestBridge {
public:
    explicit Device(std::string identifier) {
        std::string record = R"({"localeIdentifier": ")" + identifier + R"(", "preferredLanguageIdentifiers": [")" +
                             identifier + R"("]})";
        // The record is captured by value, so the handler does not depend on the constructor's
        // locals.
        DefineClass(LocaleProvider::PLUGIN_CLASS).StaticMethods[LocaleProvider::PLUGIN_METHOD] =
            [record](Engine::BridgeArgs) -> Engine::BridgeValue { return record; };
    }
};

}  // namespace

// The device's locale picks the error text; a stored preference wins at the next start.
TEST(Playthrough, DeviceLocaleChoosesTheErrorTextAndThePreferenceWinsNextStart) {
    TextAssets assets;
    assets.Texts["err-en"] = Table({{"error.title", {"Something went wrong"}}});
    assets.Texts["err-fr"] = Table({{"error.title", {"Un problème est survenu"}}});
    assets.Mount();
    LocalizedStringReference errors;
    errors.SetEntries({"en", "fr"}, {"err-en", "err-fr"});
    // A preference left in the store would win over the device, so the store is emptied first.
    Engine::Preferences::DeleteAll();

    // The order is bridge, Init, then an empty current locale: the empty value drops the earlier
    // decision, so the next lookup asks the new device. fr-CA has no table and its parent fr
    // supplies the text.
    Engine::Bridge::Set(std::make_shared<Device>("fr-CA"));
    LocaleProvider::Init();
    Locale::SetCurrent(Locale());
    EXPECT_EQ(errors.GetString("error.title"), "Un problème est survenu");

    Engine::Bridge::Set(std::make_shared<Device>("ko-KR"));
    LocaleProvider::Init();
    Locale::SetCurrent(Locale());
    // Neither ko-KR nor ko has a table, so the walk ends at English.
    EXPECT_EQ(errors.GetString("error.title"), "Something went wrong");

    // The device still reports ko-KR, so French can come only from the preference.
    LocaleProvider::WriteToPlayerPrefs({"fr-FR", std::vector<std::string>{"fr-FR"}});
    Locale::SetCurrent(Locale());  // the next start asks the provider again
    EXPECT_EQ(Locale::Current().Identifier(), "fr-FR");
    EXPECT_EQ(errors.GetString("error.title"), "Un problème est survenu");
}
