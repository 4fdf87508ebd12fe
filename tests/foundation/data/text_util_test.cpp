/*
 * Checks that lowering changes only ASCII letters and that trimming strips spaces, tabs and line
 * ends around the text but never inside it.
 */
#include <gtest/gtest.h>

#include "foundation/data/text_util.h"

using namespace KavoUtils;

TEST(TextUtil, LowersAsciiLettersAndTrimsOnlyTheEnds) {
    EXPECT_EQ(TextUtil::ToLower("Organic-ID_9 ÄB"), "organic-id_9 Äb");  // bytes above ASCII stay
    struct Case {
        const char* text;
        const char* trimmed;
    };
    for (Case c : {Case{" 0\n", "0"}, Case{"\t a b \r\n", "a b"}, Case{" \n\t", ""}, Case{"", ""}, Case{"x", "x"}})
        EXPECT_EQ(TextUtil::Trimmed(c.text), c.trimmed) << '"' << c.text << '"';
}
