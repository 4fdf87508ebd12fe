// The drink's shuffle bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/device/random.h"
#include "pudlet/activities/drink/random_array_index.h"

using Pudlet::Drink::RandomArrayIndex;

TEST(DrinkRandomArrayIndex, DealsEveryIndexOnceARoundAndNeverTwiceInARow) {
    Engine::Random::SetSeed(7);
    // A count of 1 is the one size where a repeat can't be avoided, so it gets its own expectation
    // below.
    for (int count : {1, 2, 3, 7}) {
        RandomArrayIndex bag(count);
        // Current is already the first deal of the first round, so the loop counts draws from 1.
        int previous = bag.Current();
        std::set<int> round = {previous};
        for (int draw = 1; draw < count * 40; ++draw) {
            int next = bag.Next();
            if (count > 1) {
                EXPECT_NE(next, previous) << count;
            } else {
                EXPECT_EQ(next, 0);
            }
            // With a count of 3, draws 0, 1 and 2 make a round. At draw 3 the set must hold three
            // indices, and it is cleared before the new one goes in.
            if (draw % count == 0) {
                EXPECT_EQ(static_cast<int>(round.size()), count);
                round.clear();
            }
            round.insert(next);
            previous = next;
        }
    }
}

TEST(DrinkRandomArrayIndex, SwapShuffleKeepsEveryElement) {
    Engine::Random::SetSeed(3);
    std::vector<int> items = {4, 0, 3, 1, 2};
    Pudlet::Drink::SwapShuffle(items);
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4}));
}
