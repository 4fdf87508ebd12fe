#include <gtest/gtest.h>

#include "foundation/data/json_convert.h"
#include "platform/scene/schema.h"

using namespace KavoUtils;
using namespace KavoUtils::JsonConvertStringExtensions;

namespace {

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

}  // namespace

ENGINE_REGISTER(Facts, "Tests.Facts");

TEST(JsonConvert, NamesMembers) {
    EXPECT_EQ(PascalToUnderscoreCase("AppVersion"), "app_version");
    EXPECT_EQ(PascalToUnderscoreCase("ID"), "i_d");
    EXPECT_EQ(PascalToUnderscoreCase("URLPath2"), "u_r_l_path2");
    EXPECT_EQ(PascalToUnderscoreCase("Location Service"), "location _service");
    EXPECT_EQ(PascalToUnderscoreCase(""), "");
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
    EXPECT_FALSE(JsonConvert::DeserializeObject<Facts>(""));
    EXPECT_THROW(JsonConvert::DeserializeObject<Facts>("{nope"), JsonParseError);
}
