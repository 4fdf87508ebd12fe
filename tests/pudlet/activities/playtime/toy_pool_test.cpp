// The pool of toy templates: a shuffle bag, and at most one copy at a time of a toy that allows no more.
#include <gtest/gtest.h>

#include <set>

#include "foundation/scene_fixture.h"
#include "playtime_fixture.h"

using namespace PlaytimeTesting;
using Pudlet::Play::Toy;

TEST(ToyPool, TemplatesStayOutOfPlayAndCopiesTakeTheirNameAndPlace) {
    PlayScene play = LoadPlayScene(ToyJson("Duck", "[1, 2, 0]"));
    ASSERT_EQ(play.pool->AllToys().size(), 1u);
    EXPECT_FALSE(play.pool->AllToys()[0]->GetNode().ActiveSelf());
    EXPECT_FALSE(play.pool->AnyToyAllowsMultipleInstances);
    Toy* copy = play.pool->CreateToy();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetNode().Name(), "Duck");
    EXPECT_TRUE(copy->GetNode().ActiveInHierarchy());
    EXPECT_EQ(copy->GetNode().Parent(), play.root);
    EXPECT_FLOAT_EQ(copy->GetNode().Position().x, 1.0f);
    EXPECT_FLOAT_EQ(copy->GetNode().Position().y, 2.0f);
    EXPECT_EQ(play.scene->ToyCount(), 0) << "a copy counts once it is free or on a rope";
}

TEST(ToyPool, UniqueToysComeBackOnlyOnceTheirCopyIsGone) {
    PlayScene play = LoadPlayScene(ToyJson("A") + ", " + ToyJson("B") + ", " + ToyJson("C"));
    std::set<std::string> names;
    std::vector<Toy*> copies;
    for (int i = 0; i < 3; ++i) {
        Toy* toy = play.pool->CreateToy();
        ASSERT_NE(toy, nullptr);
        names.insert(toy->GetNode().Name());
        copies.push_back(toy);
    }
    EXPECT_EQ(names.size(), 3u) << "one pass of the bag holds each template once";
    EXPECT_EQ(play.pool->CreateToy(), nullptr) << "all three are in play";

    // A copy destroyed this frame no longer counts, though it is freed only at the frame's end.
    Engine::Node::Destroy(copies[1]->GetNode());
    Toy* again = nullptr;
    for (int i = 0; i < 10 && !again; ++i)
        again = play.pool->CreateToy();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetNode().Name(), copies[1]->GetNode().Name());
}

TEST(ToyPool, ComesInPassesAndAlwaysGivesACopyOfAToyThatAllowsMany) {
    PlayScene play = LoadPlayScene(ToyJson("A", "[0, 0, 0]", true) + ", " + ToyJson("B", "[0, 0, 0]", true));
    EXPECT_TRUE(play.pool->AnyToyAllowsMultipleInstances);
    for (int pass = 0; pass < 20; ++pass) {
        Toy* first = play.pool->CreateToy();
        Toy* second = play.pool->CreateToy();
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first->GetNode().Name(), second->GetNode().Name()) << "pass " << pass;
    }
}

// One unique toy in play beside one that allows many: the draws go on until the many-copies one comes.
TEST(ToyPool, AUniqueToyInPlayDoesNotStopAPoolThatHasAToyAllowingMany) {
    PlayScene mixed = LoadPlayScene(ToyJson("Unique") + ", " + ToyJson("Many", "[0, 0, 0]", true));
    for (int i = 0; i < 20; ++i)
        EXPECT_NE(mixed.pool->CreateToy(), nullptr);
}
