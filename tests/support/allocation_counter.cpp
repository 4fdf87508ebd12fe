// The global operators new and delete of a test binary that counts allocations. Every plain, array and non-throwing
// form is replaced, so that each delete here pairs with a new from here; they count only between a start and a stop.
// g++ cannot see that the replaced new and delete below are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> s_Counting{false};
std::atomic<int> s_Allocations{0};

void* Allocate(std::size_t size) {
    if (s_Counting.load(std::memory_order_relaxed))
        s_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

}  // namespace

namespace Testing {

void StartCountingAllocations() {
    s_Allocations = 0;
    s_Counting = true;
}

int StopCountingAllocations() {
    s_Counting = false;
    return s_Allocations.load();
}

}  // namespace Testing

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
