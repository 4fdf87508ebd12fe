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
    EXPECT_EQ(DateTimeUtil::ToString(moment), "2024-05-01 13:45:00Z");
    EXPECT_EQ(DateTimeUtil::ToIso8601String(moment), "2024-05-01T13:45:00.123Z");
    EXPECT_EQ(DateTimeUtil::Iso8601StringToDateTime("2024-05-01T13:45:00.123Z"), moment);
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
    EXPECT_EQ(DateTimeUtil::CultureFor("de-DE"), "en-US");
    EXPECT_EQ(DateTimeUtil::CultureFor("zh-Hant"), "zh-HK");
    DateTime moment{2024, 5, 1, 13, 5, 9, 0};  // a Wednesday
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "de", "dddd, d. MMMM yyyy", false), "Mittwoch, 1. Mai 2024");
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "fr", "dddd d MMMM", true), "Mercredi 1 mai");
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "xx", "MMM d, h:mm tt 'o''clock'", false),
              "May 1, 1:05 PM oclock");
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "ja", "yyyy'年'M'月'd'日'", false), "2024年5月1日");
    EXPECT_EQ(DateTimeUtil::ToLocalizedString(moment, "es", "", true), "");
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
    Node& deep = Node::Create("Deep", &Node::Create("A", &root));
    Node& shallow = Node::Create("B", &root);
    Node& off = Node::Create("Off", &root);
    off.SetActive(false);
    auto& onDeep = deep.AddComponent<KavoTouch::TouchArea>();
    auto& onShallow = shallow.AddComponent<KavoTouch::TouchArea>();
    Node::Create("Under", &off).AddComponent<KavoTouch::TouchAreaObserver>();
    auto& host = root.AddComponent<Component>();
    EXPECT_EQ(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(host, false, false), &onDeep);
    EXPECT_EQ(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(host, false, true), &onShallow);
    Node& other = Node::Create("Other");
    auto& otherHost = other.AddComponent<Component>();
    Node::Create("Under", &Node::Create("Off", &other)).AddComponent<KavoTouch::TouchArea>();
    other.Child(0).SetActive(false);
    EXPECT_EQ(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(otherHost, false, true), nullptr);
    EXPECT_NE(ComponentExtensions::GetComponentInChildren<KavoTouch::TouchArea>(otherHost, true, true), nullptr);
}
