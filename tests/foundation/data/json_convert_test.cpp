/*
 * Writes and reads JSON through described records and free-form maps, with and without a naming
 * rule. Describe gives each member a name; the ObjectToJson setting turns these names into
 * underscore form on writing, and JsonToObject looks for that form on reading, inside nested
 * records too. Without a setting, names are used as they stand. Text written under the rule can be
 * read back and written again unchanged.
 */
#include <gtest/gtest.h>

#include "foundation/data/json_convert.h"
#include "platform/scene/schema.h"

using namespace KavoUtils;
using namespace KavoUtils::JsonConvertStringExtensions;

namespace {

// Version is optional so that a value that was not given stays distinct from an empty string. It
// is written as null when unset.
struct Facts {
    std::string AppVersion;
    int LaunchCount = 0;
    std::optional<std::string> Version;

    static void Describe(Engine::Schema<Facts>& schema) {
        schema.Field("AppVersion", &Facts::AppVersion);
        schema.Field("LaunchCount", &Facts::LaunchCount);
        schema.Field("Version", &Facts::Version);
    }
};

/// A record held inside others, so that the naming rule must reach it through fields, arrays and options.
struct Place {
    std::string CityName;
    int ZipCode = 0;

    static void Describe(Engine::Schema<Place>& schema) {
        schema.Field("CityName", &Place::CityName);
        schema.Field("ZipCode", &Place::ZipCode);
    }
};

// The first four members nest Place in different ways: directly, in an array, in an array of
// arrays and as an option. ExtraInfo has no described fields, so its keys are data.
struct Trip {
    Place HomePlace;
    std::vector<Place> PastPlaces;
    std::vector<std::vector<Place>> PlaceGroups;
    std::optional<Place> NextPlace;
    Engine::Data ExtraInfo;  // a map: its keys are renamed on the way out only

    static void Describe(Engine::Schema<Trip>& schema) {
        schema.Field("HomePlace", &Trip::HomePlace);
        schema.Field("PastPlaces", &Trip::PastPlaces);
        schema.Field("PlaceGroups", &Trip::PlaceGroups);
        schema.Field("NextPlace", &Trip::NextPlace);
        schema.Field("ExtraInfo", &Trip::ExtraInfo);
    }
};

}  // namespace

ENGINE_REGISTER(Facts, "Tests.Facts");
ENGINE_REGISTER(Place, "Tests.Place");
ENGINE_REGISTER(Trip, "Tests.Trip");

TEST(JsonConvert, NamesMembers) {
    // A capital becomes a lower-case letter with an underscore before it, except at the start.
    // Runs of capitals split letter by letter, so ID gives i_d; digits and spaces pass through,
    // and the space in Location Service stays before the new underscore.
    EXPECT_EQ(PascalToUnderscoreCase("AppVersion"), "app_version");
    EXPECT_EQ(PascalToUnderscoreCase("ID"), "i_d");
    EXPECT_EQ(PascalToUnderscoreCase("URLPath2"), "u_r_l_path2");
    EXPECT_EQ(PascalToUnderscoreCase("Location Service"), "location _service");
    EXPECT_EQ(PascalToUnderscoreCase(""), "");
    // Empty parts between or after underscores vanish, so different underscore names can end in
    // the same Pascal name.
    EXPECT_EQ(UnderscoreWordsToPascalCase("member__name_"), "MemberName");
    EXPECT_EQ(SingleWordToPascalCase("word"), "Word");
}

TEST(JsonConvert, WritesRecordsAndMapsWithTheNamingRule) {
    Facts facts{"1.2", 3, std::nullopt};
    EXPECT_EQ(JsonConvert::SerializeObject(facts), R"({"AppVersion":"1.2","LaunchCount":3,"Version":null})");
    EXPECT_EQ(JsonConvert::SerializeObject(facts, JsonConvert::Formatting::None, JsonConvert::Settings::ObjectToJson),
              R"({"app_version":"1.2","launch_count":3,"version":null})");

    Engine::Data map = Engine::Data::MakeObject();
    map["KavobizSdkVersion"] = Engine::Data(5);
    // Indexing creates the inner object on the way. Its key is renamed just like the outer one.
    map["Nested"]["Location Service"] = Engine::Data(true);
    EXPECT_EQ(JsonConvert::SerializeObject(map, JsonConvert::Formatting::None, JsonConvert::Settings::ObjectToJson),
              R"({"kavobiz_sdk_version":5,"nested":{"location _service":true}})");
    EXPECT_NE(JsonConvert::SerializeObject(map, JsonConvert::Formatting::Indented).find('\n'), std::string::npos);
}

TEST(JsonConvert, ReadsRecordsByRenamedFieldsAndPassesParseFailuresOn) {
    auto facts = JsonConvert::DeserializeObject<Facts>(R"({"app_version":"2.0","launch_count":9})",
                                                       JsonConvert::Settings::JsonToObject);
    ASSERT_TRUE(facts);
    EXPECT_EQ(facts->AppVersion, "2.0");
    EXPECT_EQ(facts->LaunchCount, 9);
    EXPECT_FALSE(facts->Version);
    auto plain = JsonConvert::DeserializeObject<Facts>(R"({"AppVersion":"3.0","Version":""})");
    EXPECT_EQ(plain->AppVersion, "3.0");
    EXPECT_EQ(plain->Version, std::optional<std::string>(""));  // empty differs from none
    // Empty text gives an empty result instead of an exception, so callers need both a check and a
    // handler for malformed input.
    EXPECT_FALSE(JsonConvert::DeserializeObject<Facts>(""));
    EXPECT_THROW(JsonConvert::DeserializeObject<Facts>("{nope"), JsonParseError);
}

TEST(JsonConvert, RenamesRecordsNestedInRecordsAndArraysOnReadAndWrite) {
    struct Case {
        const char* json;  // as the rule names it
        // A plain function pointer is enough because the lambdas below capture nothing. Each
        // condenses what was read into one string to compare.
        std::string (*read)(const Trip&);
        std::string expected;
    };
    const Case cases[] = {
        {R"({"home_place":{"city_name":"Oslo","zip_code":150}})",
         [](const Trip& t) { return t.HomePlace.CityName + ":" + std::to_string(t.HomePlace.ZipCode); }, "Oslo:150"},
        {R"({"past_places":[{"city_name":"Lima"},{"zip_code":7}]})",
         [](const Trip& t) {
             return std::to_string(t.PastPlaces.size()) + t.PastPlaces[0].CityName +
                    std::to_string(t.PastPlaces[1].ZipCode);
         },
         "2Lima7"},
        {R"({"place_groups":[[],[{"city_name":"Kyiv"},{"city_name":"Pune"}]]})",
         [](const Trip& t) { return t.PlaceGroups.at(1).at(0).CityName + t.PlaceGroups.at(1).at(1).CityName; },
         "KyivPune"},
        {R"({"next_place":{"city_name":"Nuuk","zip_code":3900}})",
         [](const Trip& t) { return t.NextPlace ? t.NextPlace->CityName : std::string("none"); }, "Nuuk"},
        // Names as the code spells them are not the rule's: nothing nested is read.
        {R"({"home_place":{"CityName":"Oslo"},"PastPlaces":[{"city_name":"Lima"}]})",
         [](const Trip& t) { return "[" + t.HomePlace.CityName + "]" + std::to_string(t.PastPlaces.size()); }, "[]0"},
        {R"({"extra_info":{"CityName":"kept","city_name":"kept too"}})",
         [](const Trip& t) {
             // Renaming these keys on reading would make the two spellings collide; both are kept
             // as they came.
             return t.ExtraInfo.Get("CityName").AsString() + "," + t.ExtraInfo.Get("city_name").AsString();
         },
         "kept,kept too"},
    };
    for (const Case& c : cases) {
        auto trip = JsonConvert::DeserializeObject<Trip>(c.json, JsonConvert::Settings::JsonToObject);
        // An empty result must not be dereferenced, so ASSERT leaves the test here where EXPECT
        // would go on.
        ASSERT_TRUE(trip) << c.json;
        EXPECT_EQ(c.read(*trip), c.expected) << c.json;
    }

    // What the rule writes, it reads back, at every depth.
    Trip trip;
    trip.HomePlace = {"Oslo", 150};
    trip.PastPlaces = {{"Lima", 1}};
    trip.PlaceGroups = {{{"Kyiv", 2}}};
    trip.NextPlace = Place{"Nuuk", 3900};
    trip.ExtraInfo = Engine::Data::MakeObject();
    // PostOffice is written as post_office and read back under that key. The map itself has
    // changed, but writing post_office again alters nothing, so the two texts still match.
    trip.ExtraInfo["PostOffice"] = Engine::Data(true);
    std::string json =
        JsonConvert::SerializeObject(trip, JsonConvert::Formatting::None, JsonConvert::Settings::ObjectToJson);
    EXPECT_EQ(
        json,
        R"({"home_place":{"city_name":"Oslo","zip_code":150},"past_places":[{"city_name":"Lima","zip_code":1}],)"
        R"("place_groups":[[{"city_name":"Kyiv","zip_code":2}]],"next_place":{"city_name":"Nuuk","zip_code":3900},)"
        R"("extra_info":{"post_office":true}})");
    auto back = JsonConvert::DeserializeObject<Trip>(json, JsonConvert::Settings::JsonToObject);
    ASSERT_TRUE(back);
    // Trip has no equality operator, so the round trip is compared as text.
    EXPECT_EQ(JsonConvert::SerializeObject(*back, JsonConvert::Formatting::None, JsonConvert::Settings::ObjectToJson),
              json);

    // Without a rule nested records are read by the code's own names.
    auto plain = JsonConvert::DeserializeObject<Trip>(R"({"PastPlaces":[{"CityName":"Lima","Extra":1}]})");
    ASSERT_TRUE(plain);
    ASSERT_EQ(plain->PastPlaces.size(), 1u);
    EXPECT_EQ(plain->PastPlaces[0].CityName, "Lima");
}
