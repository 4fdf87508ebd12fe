#include "tools/pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace Pack {

namespace {

constexpr size_t MAX_THREADS = 4;

/// Helper threads running in every ParallelFor at once. One inside another (the frames of an animation among the
/// bakes) takes only the helpers the outer one leaves free, so the pack never runs more than a few threads.
std::atomic<size_t> g_Helpers{0};

/// Takes up to `wanted` helpers from what is free; gives how many it took.
size_t TakeHelpers(size_t wanted) {
    size_t taken = 0;
    size_t running = g_Helpers.load();
    while (taken < wanted && running < MAX_THREADS - 1)
        if (g_Helpers.compare_exchange_weak(running, running + 1)) {
            ++taken;
            ++running;
        }
    return taken;
}

}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next{0};
    auto run = [&] {
        for (size_t i = next++; i < count; i = next++)
            work(i);
    };
    size_t threads = std::min<size_t>(count, std::clamp<size_t>(std::thread::hardware_concurrency(), 1, MAX_THREADS));
    size_t helpers = threads > 1 ? TakeHelpers(threads - 1) : 0;
    std::vector<std::thread> running;
    for (size_t t = 0; t < helpers; ++t)
        running.emplace_back(run);
    run();
    for (std::thread& helper : running)
        helper.join();
    g_Helpers -= helpers;
}

}  // namespace Pack
