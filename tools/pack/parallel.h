#pragma once

#include <cstddef>
#include <functional>

namespace Pack {

/// Runs work(0) .. work(count - 1) on a few threads; each index once. The build compiles beside the pack, so the
/// pack takes a few cores, not all: calls inside one another share those few threads.
void ParallelFor(size_t count, const std::function<void(size_t)>& work);

}  // namespace Pack
