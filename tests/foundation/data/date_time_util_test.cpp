/*
 * Checks date formatting and parsing, type lookup by name and component search in a node tree.
 * Fixed date forms do not depend on a language; localised ones first map a language identifier to
 * a culture, which supplies names, order and separators, and then expand the format in it.
 * Failures surface in different ways: strict conversions throw, the Try forms return false,
 * ToDateTime falls back to a minimum date and lookups give null.
 */
#include <gtest/gtest.h>

#include "foundation/data/component_extensions.h"
#include "foundation/data/date_time_util.h"
#include "foundation/data/type_util.h"
#include "foundation/touch/touch_area.h"
#include "platform/scene/node.h"

using namespace Engine;
using namespace KavoUtils;

TEST(DateTimeUtil, FixedFormsRoundTrip) {
    DateTime moment{2024, 5, 1, 13, 45, 0, 123};
    // This form has no milliseconds, so the 123 is lost; parsing the same text further down gives
    // 0 in its place.
    EXPECT_EQ(DateTimeUtil::ToString(moment), "2024-05-01 13:45:00Z");
    EXPECT_EQ(DateTimeUtil::ToIso8601String(moment), "2024-05-01T13:45:00.123Z");
    EXPECT_EQ(DateTimeUtil::Iso8601StringToDateTime("2024-05-01T13:45:00.123Z"), moment);
    // The ISO reader is strict: a space instead of T and missing milliseconds make it throw, while
    // TryParse accepts the same text.
    EXPECT_THROW(DateTimeUtil::Iso8601StringToDateTime("2024-05-01 13:45:00Z"), DateTimeUtil::FormatError);
    DateTime parsed;
    EXPECT_FALSE(DateTimeUtil::TryParseIso8601StringToDateTime("2024-13-01T13:45:00.123Z", parsed));
    EXPECT_TRUE(DateTimeUtil::TryParse("2024-05-01 13:45:00Z", parsed));
    EXPECT_EQ(parsed, (DateTime{2024, 5, 1, 13, 45, 0, 0}));
    EXPECT_TRUE(DateTimeUtil::TryParse("2024-05-01", parsed));
    EXPECT_EQ(DateTimeUtil::ToDateTime("yesterday"), DateTimeUtil::MIN_DATE_TIME);
    EXPECT_EQ(DateTimeUtil::ToUtcMillisecondsSinceEpoch(DateTimeUtil::ToUtcDateTime(1500.0)), 1500.0);
}

TEST(DateTimeUtil, LocalisedDatesUseExactlyMappedCultures) {
    EXPECT_EQ(DateTimeUtil::CultureFor("de"), "de-DE");
    // Lookup is by exact identifier: de is mapped, while de-DE is not and falls back to en-US, so
    // its dates come out in English.
    EXPECT_EQ(DateTimeUtil::CultureFor("de-DE"), "en-US");
    EXPECT_EQ(DateTimeUtil::CultureFor("zh-Hant"), "zh-HK");
    DateTime moment{2024, 5, 1, 13, 5, 9, 0};  // a Wednesday
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "de", "dddd, d. MMMM yyyy", false), "Mittwoch, 1. Mai 2024");
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "fr", "dddd d MMMM", true), "Mercredi 1 mai");
    // An unmapped language uses the English culture. In the format one quoted part closes and the
    // next opens at once, so the text is o followed by clock, with no apostrophe.
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "xx", "MMM d, h:mm tt 'o''clock'", false),
              "May 1, 1:05 PM oclock");
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "ja", "yyyy'年'M'月'd'日'", false), "2024年5月1日");
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "es", "", true), "");
}

TEST(DateTimeUtil, EachLanguageOfTheStringTablesWritesDatesInItsCulture) {
    // The 40 milliseconds tell the fraction forms apart: fff prints 040 and FF the first two
    // digits, 04.
    DateTime moment{2024, 5, 1, 13, 5, 9, 40};  // a Wednesday afternoon
    struct Case {
        const char* language;
        const char* format;
        bool capitalize;
        const char* expected;
    };
    // A lone letter names a whole pattern of the culture, so d is a full date there; longer
    // formats are built piece by piece. The percent sign in %d makes the single d a day number, 1.
    const Case cases[] = {
        {"en", "D", false, "Wednesday, May 1, 2024"},
        {"en", "g", false, "5/1/2024 1:05 PM"},
        {"en", "ddd d MMM", false, "Wed 1 May"},
        {"de", "D", false, "Mittwoch, 1. Mai 2024"},
        {"de", "d", false, "01.05.2024"},
        {"de", "ddd, d. MMM", false, "Mi., 1. Mai"},
        {"de", "dd/MM", false, "01.05"},  // "/" is the culture's date separator
        {"fr", "D", true, "Mercredi 1 mai 2024"},
        {"fr", "ddd d MMM", false, "mer. 1 mai"},
        {"fr", "t", false, "13:05"},
        {"es", "D", true, "Miércoles, 1 de mayo de 2024"},
        {"es", "h:mm tt", false, "1:05 p. m."},
        {"pt-BR", "D", false, "quarta-feira, 1 de maio de 2024"},
        {"pt-BR", "ddd, MMM", false, "qua., mai."},
        {"ru", "D", false, "1 мая 2024 г."},  // after a day number, the genitive
        {"ru", "MMMM yyyy", true, "Май 2024"},
        {"ru", "dddd", true, "Среда"},
        {"ja", "D", false, "2024年5月1日"},
        {"ja", "dddd tt h:mm", false, "水曜日 午後 1:05"},
        {"zh-Hans", "D", false, "2024年5月1日"},
        {"zh-Hans", "MMMM ddd", false, "五月 周三"},
        {"zh-Hant", "d", false, "1/5/2024"},
        {"zh-Hant", "ddd", false, "週三"},
        {"de-DE", "D", false, "Wednesday, May 1, 2024"},  // exact identifiers only
        {"ru", "s", false, "2024-05-01T13:05:09"},        // culture-free forms stay so
        {"ru", "r", false, "Wed, 01 May 2024 13:05:09 GMT"},
        {"en", "HH:mm:ss.fff FF %d", false, "13:05:09.040 04 1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, c.language, c.format, c.capitalize), c.expected)
            << c.language << " " << c.format;
    // A lone letter that names no pattern is logged, and fails again in the device's culture.
    EXPECT_THROW(DateTimeUtil::ToLocalizedString(moment, "fr", "q", false), DateTimeUtil::FormatError);
}

TEST(TypeUtil, FindsRegisteredTypesByFullName) {
    EXPECT_EQ(TypeUtil::GetType(""), nullptr);
    const TypeInfo* area = TypeUtil::GetType("KavoTouch.TouchArea");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Name, "KavoTouch.TouchArea");
    EXPECT_EQ(TypeUtil::GetType("KavoTouch.TouchArea"), area);
    EXPECT_EQ(TypeUtil::GetType("Nobody.Knows"), nullptr);
}

TEST(ComponentExtensions, BreadthFirstFindsTheShallowestAndSkipsInactiveSubtrees) {
    Node& root = Node::Create("Root");
    // Deep sits under A, which is added before B, so a depth-first search meets Deep first
    // although B lies nearer to the root.
    Node& deep = Node::Create("Deep", &Node::Create("A", &root));
    Node& shallow = Node::Create("B", &root);
    Node& off = Node::Create("Off", &root);
    off.SetActive(false);
    auto& onDeep = deep.AddComponent<KavoTouch::TouchArea>();
    auto& onShallow = shallow.AddComponent<KavoTouch::TouchArea>();
    Node::Create("Under", &off).AddComponent<KavoTouch::TouchAreaObserver>();
    auto& host = root.AddComponent<Component>();
    // The first flag admits inactive nodes, the second asks for breadth-first order.
    EXPECT_EQ(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(host, false, false), &onDeep);
    EXPECT_EQ(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(host, false, true), &onShallow);
    Node& other = Node::Create("Other");
    auto& otherHost = other.AddComponent<Component>();
    Node::Create("Under", &Node::Create("Off", &other)).AddComponent<KavoTouch::TouchArea>();
    // Off is switched off while Under itself stays active; the search still skips Under, because
    // an inactive node hides its whole subtree unless the first flag admits it.
    other.Child(0).SetActive(false);
    EXPECT_EQ(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(otherHost, false, true), nullptr);
    EXPECT_NE(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(otherHost, true, true), nullptr);
}
