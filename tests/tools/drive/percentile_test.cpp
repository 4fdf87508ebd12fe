#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "drive/percentile.h"

namespace {

std::vector<double> OneToHundredShuffled() {
    std::vector<double> values(100);
    std::iota(values.begin(), values.end(), 1.0);
    // Any order: the rank does not depend on it.
    for (size_t i = 0; i < values.size(); i += 7)
        std::swap(values[i], values[values.size() - 1 - i]);
    return values;
}

}  // namespace

// The driver's logic figure and the bench's share this rank: nearest rank, never past either end.
TEST(Percentile, NearestRank) {
    struct Case {
        std::vector<double> Values;
        double Share;
        double Expected;
    } cases[] = {
        {{}, 0.99, 0},
        {{4.5}, 0.99, 4.5},
        {OneToHundredShuffled(), 0.99, 99},
        {OneToHundredShuffled(), 0.5, 50},
        {OneToHundredShuffled(), 1.0, 100},
        {OneToHundredShuffled(), 0.0, 1},
        {{3, 1, 2}, 0.99, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Drive::Percentile(c.Values, c.Share), c.Expected) << c.Share << " of " << c.Values.size();
}

TEST(Percentile, ReadsFrameTimesKeptAsFloats) {
    std::vector<float> frames(1000, 0.25f);
    frames[10] = 9.0f;
    EXPECT_EQ(Drive::Percentile(frames, 0.99), 0.25);
    EXPECT_EQ(Drive::Percentile(frames, 1.0), 9.0);
}
