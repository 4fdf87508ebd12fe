#pragma once

#include <utility>
#include <vector>

#include "foundation/data/random_array_index.h"
#include "platform/device/random.h"

namespace Pudlet::Drink {

/// The drink's shuffle bag over the indices of an array: every index once a round, never the same one twice
/// in a row across rounds. It deals templates and milk colours.
class RandomArrayIndex final : public KavoUtils::RandomArrayIndex {
public:
    explicit RandomArrayIndex(int count) : KavoUtils::RandomArrayIndex(count) {}
};

/// Swaps every position with one drawn from the whole list: the bag's own swap rule, for lists of anything.
template <class T>
void SwapShuffle(std::vector<T>& items) {
    int count = static_cast<int>(items.size());
    for (int i = 0; i < count; ++i) {
        int j = Engine::Random::Range(0, count);
        if (j != i)
            std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(j)]);
    }
}

}  // namespace Pudlet::Drink
