#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace Drive {

/// The value below which the given share (0 to 1) of the values lie, by the nearest rank: the 0.99 of a hundred
/// frame times is the 99th smallest. 0 for no values.
template <class Value>
double Percentile(std::vector<Value> values, double share) {
    if (values.empty())
        return 0;
    auto rank = static_cast<size_t>(std::ceil(std::clamp(share, 0.0, 1.0) * static_cast<double>(values.size())));
    size_t index = std::max<size_t>(rank, 1) - 1;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(index), values.end());
    return static_cast<double>(values[index]);
}

}  // namespace Drive
