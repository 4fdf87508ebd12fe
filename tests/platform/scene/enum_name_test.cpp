#include <gtest/gtest.h>

#include <string>

#include "platform/scene/enum_name.h"

namespace Testing {

enum class Mood { Calm = 0, Cross = 3, Unnamed = 7 };

}  // namespace Testing

ENGINE_ENUM(Testing::Mood, {{"Calm", Testing::Mood::Calm}, {"Cross", Testing::Mood::Cross}});

TEST(EnumName, GivesTheTablesNameAndNothingForAValueItLacks) {
    EXPECT_EQ(std::string(Engine::EnumName(Testing::Mood::Calm)), "Calm");
    EXPECT_EQ(std::string(Engine::EnumName(Testing::Mood::Cross)), "Cross");
    EXPECT_EQ(std::string(Engine::EnumName(Testing::Mood::Unnamed)), "");
    EXPECT_EQ(std::string(Engine::EnumName(static_cast<Testing::Mood>(1))), "");
}
