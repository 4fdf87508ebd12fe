#include <gtest/gtest.h>

#include <string>

#include "platform/scene/enum_name.h"

// A name of its own: the scene data tests of this binary have a Testing::Mood with a table of its own, and two
// tables for one type would be one definition too many.
namespace EnumNameTesting {

enum class Light { Dim = 0, Bright = 3, Unnamed = 7 };

}  // namespace EnumNameTesting

ENGINE_ENUM(EnumNameTesting::Light, {{"Dim", EnumNameTesting::Light::Dim}, {"Bright", EnumNameTesting::Light::Bright}});

TEST(EnumName, GivesTheTablesNameAndNothingForAValueItLacks) {
    EXPECT_EQ(std::string(Engine::EnumName(EnumNameTesting::Light::Dim)), "Dim");
    EXPECT_EQ(std::string(Engine::EnumName(EnumNameTesting::Light::Bright)), "Bright");
    EXPECT_EQ(std::string(Engine::EnumName(EnumNameTesting::Light::Unnamed)), "");
    EXPECT_EQ(std::string(Engine::EnumName(static_cast<EnumNameTesting::Light>(1))), "");
}
