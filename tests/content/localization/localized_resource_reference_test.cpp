/*
 * Checks references that hold one GUID per language and choose among them by walking a locale's
 * preferred languages. Calls that take no locale use the current one, so the tests set it before
 * reading a GUID or path or starting a load. Loads go through the mounted built-in resources and
 * report text, template or error on a request object.
 */
#include <gtest/gtest.h>

#include "content/localization/localized_resource_reference.h"
#include "content/resources/content_test_fixtures.h"

using namespace KavoLocalization;

namespace {

Locale Preferring(const char* identifier) {
    return Locale(identifier, {Language(identifier)});
}

}  // namespace

TEST(LocalizedResourceReference, TakesTheFirstPreferredLanguageWithAGuid) {
    LocalizedResourceReference reference;
    reference.SetEntries({"de", "en"}, {"A", "B"});
    // The walk is fr-CA, fr, en. The order of the entries does not matter, so "B" wins although de
    // is listed first.
    EXPECT_EQ(reference.GetInfo(Preferring("fr-CA")).Guid, "B");
    Locale::SetCurrent(Preferring("fr-CA"));
    EXPECT_EQ(reference.Guid(), "B");

    LocalizedPrefabReference british;
    // An empty GUID counts as no entry: en-US walks to en and ends with nothing, while en-GB
    // matches at its first step.
    british.SetEntries({"en", "en-GB"}, {"", "C"});
    EXPECT_EQ(british.GetInfo(Preferring("en-GB")).Guid, "C");
    EXPECT_FALSE(british.GetInfo(Preferring("en-US")).IsValid());
    Locale::SetCurrent(Preferring("en-US"));
    // No entry: every path reads none, and a load reports the invalid reference without reaching the maps.
    EXPECT_EQ(british.Guid(), std::nullopt);
    EXPECT_EQ(british.AssetPath(), std::nullopt);
    EXPECT_EQ(british.ResourcePath(), std::nullopt);
    EXPECT_EQ(british.AssetBundleName(), std::nullopt);
    auto request = british.Load();
    EXPECT_EQ(request->Error(), "Invalid resource reference: ");
    EXPECT_EQ(request->Template(), nullptr);
    EXPECT_TRUE(request->IsDone());
}

TEST(LocalizedResourceReference, EntriesPairTheListsAndKeepTheirReferences) {
    LocalizedResourceReference reference;
    reference.SetEntries({"en", "fr", "ru", "en"}, {"D", "F", "", "E"});
    EXPECT_EQ(reference.GetInfo("en").Guid, "E");  // the later GUID wins
    reference.SetEntries({"en", "fr", "ru"}, {"D", "F"});
    EXPECT_EQ(reference.GetInfo("ru").Identifier, "");  // beyond the shorter list
    auto first = reference.GetResourceReference(Language("fr"));
    auto second = reference.GetResourceReference(Language("fr"));
    ASSERT_NE(first, nullptr);
    // Repeated calls for one language share a single reference object.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Guid(), "F");
    EXPECT_EQ(reference.GetResourceReference(std::string()), nullptr);

    // Reset leaves the default languages with empty GUIDs, so de has an entry that names it but is
    // not valid. That differs from ru above, which had no entry at all.
    reference.Reset();
    EXPECT_EQ(reference.Identifiers().size(), 9u);
    EXPECT_EQ(reference.Guids().size(), 9u);
    for (const Language& language : Language::DefaultLanguages())
        EXPECT_FALSE(reference.GetInfo(language).IsValid()) << language.Identifier();
    EXPECT_EQ(reference.GetInfo("de").Identifier, "de");
}

TEST(LocalizedResourceReference, LoadsThroughTheResourceLoaderAndAnotherKindLoadsAsNone) {
    // The GUID exists but belongs to a text. The prefab reference asks for a template, so the path
    // resolves and the load then fails with the wanted type in its message.
    ContentTests::BuiltInResources resources({{"Texts/Hi", "a1", "Engine.TextAsset", "hi"}});
    LocalizedPrefabReference prefab;
    prefab.SetEntries({"en"}, {"a1"});
    auto request = prefab.LoadAsync(Language("en"));
    EXPECT_TRUE(ContentTests::FramesUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Template(), nullptr);
    EXPECT_EQ(request->Error(),
              "Could not load asset from resources: resource path = Texts/Hi, resource type = Engine.Template");

    LocalizedResourceReference any;
    any.SetEntries({"en"}, {"a1"});
    Locale::SetCurrent(Preferring("en"));
    EXPECT_EQ(any.ResourcePath(), "Texts/Hi");
    // A built-in resource has an empty bundle name; no value at all is what a missing entry gives.
    EXPECT_EQ(any.AssetBundleName(), "");
    auto text = any.Load();
    EXPECT_EQ(text->Error(), "");
    EXPECT_EQ(text->Text(), "hi");
}
