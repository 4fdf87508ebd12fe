/*
 * Checks a sequence that hands out the indices from 0 to count minus one in shuffled passes. It
 * keeps an order and a position in it: Advance moves the position and shuffles anew between
 * passes, Resize changes the order while holding on to the current value where it can, and the
 * JSON form stores both. Random parts are tested over several seeds or many passes, the rest with
 * an order set by hand.
 */
#include <gtest/gtest.h>

#include <set>

#include "foundation/data/random_array_index.h"
#include "platform/device/random.h"

using KavoUtils::RandomArrayIndex;
using Mode = RandomArrayIndex::ResizeExtrasMode;

namespace {

/// Opens up the protected parts, so that a test can set up a known order.
class Sequence : public RandomArrayIndex {
public:
    using RandomArrayIndex::RandomArrayIndex;
    void Set(std::vector<int> indices, int current) {
        SetIndices(std::move(indices));
        SetCurrentIndex(current);
    }
};

std::vector<int> Pass(RandomArrayIndex& sequence) {
    std::vector<int> values;
    for (int i = 0; i < sequence.Count(); ++i)
        values.push_back(sequence.Advance());
    return values;
}

}  // namespace

TEST(RandomArrayIndex, EveryPassIsAPermutationAndNeverRepeatsAcrossTheBoundary) {
    for (int count : {1, 2, 3, 7}) {
        Engine::Random::SetSeed(static_cast<uint32_t>(count));
        RandomArrayIndex sequence(count);
        // No index is -1, so the first pass has no earlier value to clash with. With one element a
        // repeat is unavoidable, which is why the check below is limited to larger counts.
        int last = -1;
        for (int pass = 0; pass < 200; ++pass) {
            std::vector<int> values = Pass(sequence);
            ASSERT_EQ(std::set<int>(values.begin(), values.end()).size(), static_cast<size_t>(count));
            if (count > 1) {
                ASSERT_NE(values.front(), last) << "count " << count << " pass " << pass;
            }
            last = values.back();
        }
    }
}

TEST(RandomArrayIndex, ShuffleIsAnnouncedAndEmptySequenceIsMisuse) {
    RandomArrayIndex sequence(3);
    int shuffles = 0;
    sequence.DidShuffle.Subscribe([&shuffles](RandomArrayIndex&) { ++shuffles; });
    Pass(sequence);
    EXPECT_EQ(shuffles, 1);
    RandomArrayIndex empty(0);
    EXPECT_THROW(empty.Current(), std::out_of_range);
    EXPECT_THROW(empty.Next(), std::out_of_range);
}

TEST(RandomArrayIndex, ReadsBackItsPersistedFormAndRepairsIt) {
    RandomArrayIndex repaired = RandomArrayIndex::FromJson(R"({"current": 7, "indices": [2, 2, 5]})");
    // The list has three entries, so valid values are 0 to 2: the first 2 stays, the second is a
    // duplicate, 5 is out of range, and the missing 0 and 1 are appended. Position 7 is cut to the
    // last one, 2.
    EXPECT_EQ(repaired.Indices(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(repaired.CurrentIndex(), 2);
    EXPECT_EQ(RandomArrayIndex::FromJson(R"({"current": 7, "indices": [1, 0]})").CurrentIndex(), 1);
    EXPECT_EQ(RandomArrayIndex::FromJson(R"({"current": 3})").Count(), 0);

    Sequence original(0);
    original.Set({3, 1, 0, 2}, 2);
    RandomArrayIndex copy = RandomArrayIndex::FromJson(original.ToJsonString(true));
    EXPECT_EQ(copy.Indices(), original.Indices());
    EXPECT_EQ(copy.CurrentIndex(), 2);
    EXPECT_EQ(original.ToJsonString(), R"({"current":2,"indices":[3,1,0,2]})");
}

// Shrinking drops the values from the new count upwards and keeps the others in order: cutting 3,
// 1, 4, 0, 2 to three leaves 1, 0, 2. Going to zero empties the order and sets the position to 0.
TEST(RandomArrayIndex, ShrinkingKeepsTheCurrentValuesPlaceInThePass) {
    struct Case {
        std::vector<int> indices;
        int current, newCount;
        std::vector<int> expected;
        int expectedCurrent;
    };
    const Case cases[] = {
        {{3, 1, 4, 0, 2}, 3, 3, {1, 0, 2}, 1},  // current 0 survives and keeps its place
        {{3, 1, 4, 0, 2}, 2, 3, {1, 0, 2}, 1},  // current 4 is cut; one survivor preceded it
        {{3, 1, 4, 0, 2}, 4, 2, {1, 0}, 0},     // 2 is cut; two survivors preceded it, modulo 2
        {{1, 0}, 1, 0, {}, 0},
    };
    for (const Case& c : cases) {
        Sequence sequence(0);
        sequence.Set(c.indices, c.current);
        sequence.Resize(c.newCount, Mode::Unused);
        EXPECT_EQ(sequence.Indices(), c.expected);
        EXPECT_EQ(sequence.CurrentIndex(), c.expectedCurrent);
    }
}

TEST(RandomArrayIndex, GrowingPlacesExtrasAsUsedOrStillToCome) {
    Sequence used(0);
    used.Set({2, 0, 1}, 1);
    used.Resize(5, Mode::Used);
    // Extras go in front of the current position, where they count as handed out. Inserting two
    // moves the position from 1 to 3, so Current still gives 0.
    EXPECT_EQ(used.Indices(), (std::vector<int>{4, 3, 2, 0, 1}));
    EXPECT_EQ(used.Current(), 0);

    // The place of the new 3 is random, so twenty seeds are tried. With 2 current it may land on
    // either side of 0 but not after the closing 1.
    for (int seed = 0; seed < 20; ++seed) {
        Engine::Random::SetSeed(static_cast<uint32_t>(seed));
        Sequence unused(0);
        unused.Set({2, 0, 1}, 0);
        unused.Resize(4, Mode::Unused);
        auto at = std::find(unused.Indices().begin(), unused.Indices().end(), 3) - unused.Indices().begin();
        EXPECT_TRUE(at == 1 || at == 2) << "never before the current value, never appended";
        EXPECT_EQ(unused.Current(), 2);
    }
}

TEST(RandomArrayIndex, GrowingFromNothingStartsAtTheFirstValue) {
    for (Mode mode : {Mode::Used, Mode::Unused, Mode::Random}) {
        RandomArrayIndex sequence(0);
        sequence.Resize(3, mode);
        ASSERT_EQ(sequence.Count(), 3);
        EXPECT_GE(sequence.CurrentIndex(), 0);
        EXPECT_LT(sequence.CurrentIndex(), 3);
        // The starting order may be shuffled, so a sorted copy is compared.
        std::vector<int> sorted = sequence.Indices();
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
    }
    RandomArrayIndex single(0);
    single.Resize(1, Mode::Used);
    EXPECT_EQ(single.CurrentIndex(), 0);
    EXPECT_EQ(single.Current(), 0);
}
