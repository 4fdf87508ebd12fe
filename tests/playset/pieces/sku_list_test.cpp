// SKU lists drawn in turn or at random, and maps from one kind to another.
#include <set>

#include "pieces_fixture.h"
#include "platform/device/random.h"
#include "support/log_capture.h"

using namespace KavoPlayset::Pieces;
using namespace PieceTesting;

TEST(PieceSKUList, IndicesWrapBothWays) {
    PieceSKUList& list = MakeList("List", {"A", "B", "C", "D", "E"});
    struct Case {
        int index, wrapped;
    };
    // Wrapping has to give a result from 0 to 4 for negative indices too, where a bare % would
    // not. With five items, 7 - 5 = 2 and -6 + 10 = 4.
    for (Case c : {Case{-1, 4}, Case{7, 2}, Case{5, 0}, Case{-6, 4}, Case{3, 3}})
        EXPECT_EQ(list.WrappedIndex(c.index), c.wrapped) << c.index;
    EXPECT_EQ(list.GetSKUAt(-1), "E");
}

TEST(PieceSKUList, EmptyAndSingleListsAnswerPlainly) {
    PieceSKUList& empty = MakeList("Empty", {});
    EXPECT_EQ(empty.GetNext(), std::nullopt);
    EXPECT_EQ(empty.GetRandom(), std::nullopt);
    // With no items there is no length to wrap by, so an index that would wrap in a filled list
    // has to give nullopt here.
    EXPECT_EQ(empty.GetSKUAt(3), std::nullopt);
    EXPECT_EQ(empty.CurrentIndex(), 0);

    PieceSKUList& one = MakeList("One", {"A"});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(one.GetNext(), "A");
        // With a single item the rule against repeats has to give way, or nothing would be left to
        // draw.
        EXPECT_EQ(one.GetRandom(), "A");
    }
}

TEST(PieceSKUList, CyclingStartsAtTheFirstItemAndRandomDrawsSkipTheLastAndTheOneBeforeIt) {
    PieceSKUList& list = MakeList("List", {"A", "B", "C", "D"});
    EXPECT_EQ(list.GetNext(), "A");
    EXPECT_EQ(list.GetNext(), "B");
    Engine::Random::SetSeed(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        // GetRandom moves the current index itself, so it is put back before each draw. With index
        // 1 last and index 0 before it, A and B are both barred and only C and D remain. Over 200
        // draws both are practically certain to turn up, and the fixed seed keeps the run
        // repeatable.
        list.SetCurrentIndex(1);  // B was returned last
        seen.insert(*list.GetRandom());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"C", "D"}));

    PieceSKUList& pair = MakeList("Pair", {"A", "B"});
    std::vector<std::string> drawn;
    for (int i = 0; i < 4; ++i)
        drawn.push_back(*pair.GetRandom());
    // Barring both earlier items would empty a pair, so only the last one is barred. That leaves
    // one choice per draw and a strict alternation, whatever the seed.
    EXPECT_EQ(drawn, (std::vector<std::string>{"A", "B", "A", "B"}));
    EXPECT_TRUE(pair.Contains("B"));
    EXPECT_FALSE(pair.Contains("b"));
}

TEST(PieceSKUMap, TheFirstMappingOfAnInputWinsAndAMissingInputListGivesNothing) {
    auto log = Testing::LogCapture::Install();
    Engine::Node& node = Engine::Node::Create("Map");
    // The node stays inactive while its children are built, so the mappings have their inputs and
    // outputs before the map is switched on.
    node.SetActive(false);
    PieceSKUList& fruit = MakeList("Fruit", {"Apple", "Pear"}, &node);
    auto& fruitToSeed = Engine::Node::Create("FruitToSeed", &node).AddComponent<PieceSKUMapping>();
    fruitToSeed.SetInputList(&fruit);
    fruitToSeed.SetOutput("Seed");
    auto& pearToJam = Engine::Node::Create("PearToJam", &node).AddComponent<PieceSKUMapping>();
    // Pear is already covered by the Fruit list of the mapping above. This second claim loses and
    // causes the one warning expected at the end.
    pearToJam.SetInput("Pear");
    pearToJam.SetOutput("Jam");
    auto& listless = Engine::Node::Create("Listless", &node).AddComponent<PieceSKUMapping>();
    listless.SetInputList(nullptr);
    auto& map = node.AddComponent<PieceSKUMap>();
    node.SetActive(true);

    EXPECT_TRUE(listless.GetInput().empty());
    EXPECT_EQ(map.GetMapping("Pear"), &fruitToSeed);
    EXPECT_EQ(map.GetMapping("Apple"), &fruitToSeed);
    EXPECT_EQ(map.GetMapping("Plum"), nullptr);
    // The size counts mapped inputs, not mapping components: Apple and Pear make two, the second
    // claim on Pear adds none, and the mapping without a list adds none.
    EXPECT_EQ(map.Mappings().size(), 2u);
    // The SKU names no registered kind here, so the warning names none.
    EXPECT_EQ(log->Texts(Engine::LogType::Warning), (std::vector<std::string>{" is already mapped"}));
}
