// Counts heap allocations around the dispatcher's update.
#include "support/allocation_counter.h"
#include "touch_fixture.h"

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
        Testing::StartCountingAllocations();
        Dispatcher().Step(device);
        return Testing::StopCountingAllocations();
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
    for (int i = 0; i < OBSERVERS; ++i)
        Dispatcher().Add(&m_Holders[static_cast<size_t>(i)], i % 7, true);
    PutFingersDown();
    CountMovingFrame();  // settles any first-use growth
    EXPECT_EQ(CountMovingFrame(), 0);
}

TEST_F(TouchAllocationTest, UnswallowedTouchesCostOnlyTheReturnedList) {
    for (int i = 0; i < OBSERVERS; ++i)
        Dispatcher().Add(&m_Holders[static_cast<size_t>(i)], i % 7, false);
    PutFingersDown();
    CountMovingFrame();
    // One list comes back from the one phase that has touches; no multi-touch observer wants a copy.
    EXPECT_EQ(CountMovingFrame(), 1);
}
