// The sorted registry and the map of points sorted by x.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/scene/node.h"
#include "playset/motion/proximity_point_map.h"
#include "playset/motion/sorted_set.h"

using namespace Engine;
using KavoPlayset::Proximity::IProximityPoint;
using KavoPlayset::Proximity::ProximityPointMap;
using KavoPlayset::Utils::Collections::SortedSet;

namespace {

struct Item {
    std::string Name;
    int Priority;
};

/// Descending priority, as the socket manager sorts its acceptors.
SortedSet<Item*> ByPriority() {
    // A positive result places x after y, which happens when y has the higher priority. Equal
    // priorities give 0, and then the order depends on where the search lands. The set holds
    // pointers, so the items must outlive it.
    return SortedSet<Item*>([](Item* const& x, Item* const& y) {
        int difference = y->Priority - x->Priority;
        return difference > 0 ? 1 : (difference < 0 ? -1 : 0);
    });
}

std::string Names(const std::vector<Item*>& items) {
    std::string names;
    for (const Item* item : items)
        names += item->Name;
    return names;
}

class Point final : public Component, public IProximityPoint {
public:
    // Depth is dropped: points are compared in the plane.
    Vector2 Position() const override { return Vector2(GetNode().Position()); }
};

class PointMap final : public ProximityPointMap<Point> {};

Point& MakePoint(float x) {
    Point& point = Node::Create("Point").AddComponent<Point>();
    point.GetNode().SetPosition({x, 0.0f, 0.0f});
    return point;
}

std::vector<float> Xs(const std::vector<Point*>& points) {
    std::vector<float> xs;
    for (const Point* point : points)
        xs.push_back(point->Position().x);
    return xs;
}

}  // namespace

TEST(SortedSet, EqualItemsGoWhereTheBinarySearchMeetsThem) {
    Item a{"A", 5}, b{"B", 1}, c{"C", 5}, d{"D", 5};
    SortedSet<Item*> set = ByPriority();
    // A new item is inserted in front of the equal one that the search hits. A and B give "AB"; C
    // then meets A in the first slot and goes before it, giving "CAB".
    for (Item* item : {&a, &b, &c})
        set.Add(item);
    EXPECT_EQ(Names(set.Contents()), "CAB");

    Item e{"A", 2}, f{"B", 2}, g{"C", 2}, h{"D", 2};
    SortedSet<Item*> equals = ByPriority();
    // With all priorities equal the middle slot decides. Three adds give "CBA"; D then meets B in
    // the middle and is put before it, giving "CDBA". Equal items thus follow neither the order of
    // adding nor its reverse.
    for (Item* item : {&e, &f, &g, &h})
        equals.Add(item);
    EXPECT_EQ(Names(equals.Contents()), "CDBA");
    (void)d;
}

TEST(SortedSet, AMemberIsHeldOnceAndReSortedOnlyByRemoveAndAdd) {
    Item a{"A", 5}, b{"B", 1};
    SortedSet<Item*> set = ByPriority();
    set.Add(&a);
    set.Add(&b);
    b.Priority = 10;
    // B is already a member, so this add does nothing, even though its new priority of 10 belongs
    // in front.
    set.Add(&b);
    EXPECT_EQ(Names(set.Contents()), "AB");
    // Removal finds B although its place no longer fits its priority. The add that follows sorts
    // it by the new value.
    set.Remove(&b);
    EXPECT_FALSE(set.Contains(&b));
    set.Add(&b);
    EXPECT_EQ(Names(set.Contents()), "BA");
    Item stranger{"X", 0};
    // Removing an item that is not a member changes nothing.
    set.Remove(&stranger);
    EXPECT_EQ(set.Contents().size(), 2u);
    EXPECT_TRUE(set.Contains(&a));
}

TEST(ProximityPointMap, QueriesReturnThePointsBetweenTwoXsInOrder) {
    PointMap& map = Node::Create("Map").AddComponent<PointMap>();
    Point& three = MakePoint(3.0f);
    Point& one = MakePoint(1.0f);
    Point& two = MakePoint(2.0f);
    for (Point* point : {&three, &one, &two})
        map.AddPoint(point);
    // The second add of the same point is ignored, which is why 1.0 appears only once in the full
    // query below.
    map.AddPoint(&one);
    Point& low = MakePoint(1.5f);
    Point& high = MakePoint(2.5f);
    // The two arguments only supply the x bounds; they are not in the map themselves and do not
    // appear in the result.
    EXPECT_EQ(map.GetPoints(low, high), std::vector<Point*>{&two});
    Point& left = MakePoint(0.0f);
    Point& right = MakePoint(10.0f);
    EXPECT_EQ(Xs(map.GetPoints(left, right)), (std::vector<float>{1.0f, 2.0f, 3.0f}));
    // The bounds must come in ascending order of x; swapped ones throw instead of giving an empty
    // result.
    EXPECT_THROW(map.GetPoints(high, low), std::invalid_argument);

    map.RemovePoint(&two);
    EXPECT_FALSE(map.Contains(&two));
    EXPECT_TRUE(map.GetPoints(low, high).empty());
}

TEST(ProximityPointMap, AMovedPointIsFoundAnewOnlyAfterItsUpdate) {
    PointMap& map = Node::Create("Map").AddComponent<PointMap>();
    Point& mover = MakePoint(1.0f);
    Point& stay = MakePoint(2.0f);
    map.AddPoint(&mover);
    map.AddPoint(&stay);
    Point& low = MakePoint(0.5f);
    Point& high = MakePoint(1.5f);
    ASSERT_EQ(map.GetPoints(low, high), std::vector<Point*>{&mover});

    // Moved without an update, it keeps its old place in the order.
    mover.GetNode().SetPosition({3.0f, 0.0f, 0.0f});
    Point& left = MakePoint(0.0f);
    Point& right = MakePoint(10.0f);
    // Both points lie inside the bounds, but the mover at x = 3 is still listed before the one at
    // x = 2.
    EXPECT_EQ(map.GetPoints(left, right), (std::vector<Point*>{&mover, &stay}));
    // The update sorts the point in again by its present x, so the narrow range around 1 is empty
    // and the wide one is in order.
    map.UpdatePoint(&mover);
    EXPECT_TRUE(map.Contains(&mover));
    EXPECT_TRUE(map.GetPoints(low, high).empty());
    EXPECT_EQ(map.GetPoints(left, right), (std::vector<Point*>{&stay, &mover}));

    Point& stranger = MakePoint(1.0f);
    map.UpdatePoint(&stranger);  // not in the map: not added
    EXPECT_FALSE(map.Contains(&stranger));
}
