// Counts heap allocations around the dispatcher's update, with this file's replacement of operator new
// (every plain and nothrow form, so that each pairs with its delete).
// g++ cannot see that the replaced new and delete below are a pair.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

#include <atomic>
#include <cstdlib>
#include <new>

#include "touch_fixture.h"

namespace {
std::atomic<bool> g_Counting{false};
std::atomic<int> g_Allocations{0};
}  // namespace

// Under the address sanitizer the allocator is the sanitizer's own: replacing it there would make every other test
// of this binary mix two allocators, so the counts are taken in ordinary builds only.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool COUNTING_ALLOCATIONS = false;
#else
constexpr bool COUNTING_ALLOCATIONS = true;

void* operator new(std::size_t size) {
    if (g_Counting.load(std::memory_order_relaxed))
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_Counting.load(std::memory_order_relaxed))
        g_Allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
#endif

using namespace TouchTesting;

namespace {

/// Takes every touch it is offered and does nothing with it.
class Holder final : public KavoTouch::ISingleTouchObserver {
public:
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) override { return true; }
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) override {}
};

constexpr int OBSERVERS = 500;
constexpr int FINGERS = 10;

class TouchAllocationTest : public TouchTest {
protected:
    /// Allocations made by one update in which every finger moves.
    int CountMovingFrame() {
        AdvanceTime(FRAME_SECONDS);
        for (int i = 0; i < FINGERS; ++i) {
            m_Fingers[static_cast<size_t>(i)].Phase = Engine::TouchPhase::Moved;
            m_Fingers[static_cast<size_t>(i)].Position.x += 1.0f;
        }
        KavoTouch::DeviceTouches device;
        device.Fingers = m_Fingers;
        g_Allocations = 0;
        g_Counting = true;
        Dispatcher().Step(device);
        g_Counting = false;
        return g_Allocations;
    }

    void PutFingersDown() {
        for (int i = 0; i < FINGERS; ++i)
            m_Fingers.push_back(Finger(i, Engine::TouchPhase::Began, {10.0f * static_cast<float>(i), 10}));
        KavoTouch::DeviceTouches device;
        device.Fingers = m_Fingers;
        AdvanceTime(FRAME_SECONDS);
        Dispatcher().Step(device);
        ASSERT_EQ(Dispatcher().TouchCount(), FINGERS);
    }

    std::vector<Holder> m_Holders = std::vector<Holder>(OBSERVERS);
    std::vector<Engine::TouchState> m_Fingers;
};

}  // namespace

TEST_F(TouchAllocationTest, SwallowedTouchesCostNothingPerFrame) {
    if (!COUNTING_ALLOCATIONS)
        GTEST_SKIP() << "allocations are counted in builds without the address sanitizer";
    for (int i = 0; i < OBSERVERS; ++i)
        Dispatcher().Add(&m_Holders[static_cast<size_t>(i)], i % 7, true);
    PutFingersDown();
    CountMovingFrame();  // settles any first-use growth
    EXPECT_EQ(CountMovingFrame(), 0);
}

TEST_F(TouchAllocationTest, UnswallowedTouchesCostOnlyTheReturnedList) {
    if (!COUNTING_ALLOCATIONS)
        GTEST_SKIP() << "allocations are counted in builds without the address sanitizer";
    for (int i = 0; i < OBSERVERS; ++i)
        Dispatcher().Add(&m_Holders[static_cast<size_t>(i)], i % 7, false);
    PutFingersDown();
    CountMovingFrame();
    // One list comes back from the one phase that has touches; no multi-touch observer wants a copy.
    EXPECT_EQ(CountMovingFrame(), 1);
}
