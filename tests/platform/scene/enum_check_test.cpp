#include <gtest/gtest.h>

#include <cstdint>

#include "platform/scene/schema.h"

namespace {

enum class Plain { First, Second, Later = 11 };
enum class Small : uint8_t { Zero, One };

}  // namespace

// Enumerations without names are judged by their enumerators as the compiler sees them.
TEST(EnumCheck, OnlyTheValuesOfEnumeratorsAreEnumerators) {
    using Engine::Detail::IsEnumerator;
    for (double yes : {0.0, 1.0, 11.0})
        EXPECT_TRUE(IsEnumerator<Plain>(yes)) << yes;
    for (double no : {2.0, 10.0, 12.0, -1.0, 0.5, 1e6, -1e6, 1e300})
        EXPECT_FALSE(IsEnumerator<Plain>(no)) << no;
    EXPECT_TRUE(IsEnumerator<Small>(1.0));
    for (double no : {-1.0, 2.0, 255.0, 256.0})
        EXPECT_FALSE(IsEnumerator<Small>(no)) << no;
}
