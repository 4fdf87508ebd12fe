#include "tools/pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Pack {

namespace {

constexpr size_t MAX_THREADS = 4;

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    size_t threads = std::min<size_t>(count, std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MAX_THREADS));
    std::vector<std::thread> helpers;
    for (size_t t = 1; t < threads; ++t)
        helpers.emplace_back(run);
    run();
    for (std::thread& helper : helpers)
        helper.join();
}

}  // namespace Pack
