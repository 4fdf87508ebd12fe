/*
 * Turns one stream of random numbers into touches, fed to the driver frame by frame. Play runs
 * Tick once a frame. A tick either counts down a background pause, or rolls for a new pause and a
 * back press, moves the fingers that are down, lands new ones in free slots and steps the driver.
 * NextBits is the single source of chance, so the number and order of draws shape all that
 * follows: an added, dropped or reordered draw changes the play of a given seed.
 */
#include "drive/monkey.h"

#include <algorithm>
#include <cmath>

#include "drive/driver.h"
#include "drive/scene_view.h"
#include "platform/render/display.h"

namespace Drive {
namespace {

// Chances a frame.
constexpr float NEW_FINGER_CHANCE = 0.12f;
constexpr float BURST_CHANCE = 0.01f;  // a whole hand lands at once
constexpr float BACK_CHANCE = 1.0f / 1500;
constexpr float PAUSE_CHANCE = 1.0f / 3000;
constexpr float AIMED_SHARE = 0.5f;  // of new fingers, those aimed at something that takes touches

// Lengths in frames.
constexpr int TAP_FRAMES_MAX = 3;
constexpr int HOLD_FRAMES_MIN = 20;
constexpr int HOLD_FRAMES_MAX = 120;
constexpr int DRAG_FRAMES_MIN = 10;
constexpr int DRAG_FRAMES_MAX = 90;
constexpr int FLING_FRAMES_MIN = 3;
constexpr int FLING_FRAMES_MAX = 8;
constexpr int PAUSE_FRAMES_MIN = 5;
constexpr int PAUSE_FRAMES_MAX = 60;

constexpr float DRAG_SPEED_MAX = 12.0f;   // pixels a frame
constexpr float FLING_SPEED_MAX = 90.0f;  // pixels a frame
constexpr float JITTER = 1.5f;            // pixels a frame of a held finger's wobble

}  // namespace

Monkey::Monkey(Driver& driver, uint64_t seed) : m_Driver(driver), m_State(seed ^ 0x9e3779b97f4a7c15ull) {}

// SplitMix64: tiny, fast and the same everywhere.
uint64_t Monkey::NextBits() {
    // The sum wraps modulo 2^64 by design; the odd step takes the state through every 64-bit value
    // before it repeats.
    uint64_t z = (m_State += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Keeps the top 24 bits, as many as a float holds exactly, so the largest result is (2^24 - 1) /
// 2^24. With more bits the conversion could round up to 1.
float Monkey::Value() {
    return static_cast<float>(NextBits() >> 40) / static_cast<float>(1ull << 24);
}

// Range(2, 10) takes the draw modulo 9 and adds 2. high must not be below low: one below would
// divide by zero.
int Monkey::Range(int low, int high) {
    return low + static_cast<int>(NextBits() % static_cast<uint64_t>(high - low + 1));
}

void Monkey::Play(int frames) {
    for (int i = 0; i < frames; ++i)
        Tick();
    // The script goes on with no monkey finger down and the app in the foreground.
    if (m_PausedFramesLeft > 0) {
        m_PausedFramesLeft = 0;
        m_Driver.Resume();
    }
    // LiftAll steps the driver once more, so a play that ends with fingers down takes one frame
    // beyond those asked for.
    if (std::any_of(m_Fingers.begin(), m_Fingers.end(), [](const Finger& finger) { return finger.Down; }))
        LiftAll();
}

void Monkey::Tick() {
    if (m_PausedFramesLeft > 0) {
        // With 5 frames left, four ticks just count and the fifth resumes; touches start again on
        // the tick after that. The driver is not stepped meanwhile.
        if (--m_PausedFramesLeft == 0)
            m_Driver.Resume();
        return;
    }
    if (Value() < PAUSE_CHANCE) {
        // LiftAll has to come before Pause. It also steps the driver, in place of the Step that
        // the return below skips.
        LiftAll();  // going to the background cancels every touch
        m_Driver.Pause();
        m_PausedFramesLeft = Range(PAUSE_FRAMES_MIN, PAUSE_FRAMES_MAX);
        return;
    }
    if (Value() < BACK_CHANCE)
        m_Driver.PressBack();
    // A burst brings 2 to 10 fingers. Those that find no free slot are dropped: a burst of 6 with
    // 7 fingers down lands 3.
    int landing = Value() < BURST_CHANCE ? Range(2, FINGERS) : (Value() < NEW_FINGER_CHANCE ? 1 : 0);
    // Each slot is visited once, so a finger that lifts in this tick cannot land again before a
    // later one.
    for (int slot = 0; slot < FINGERS; ++slot) {
        if (m_Fingers[slot].Down)
            Advance(slot);
        else if (landing > 0) {
            Press(slot);
            --landing;
        }
    }
    m_Driver.Step();
}

Engine::Vector2 Monkey::PickPoint() {
    Engine::Vector2Int size = Engine::Display::PixelSize();
    if (Value() < AIMED_SHARE) {
        std::vector<Engine::Rect> targets = SceneView::TouchableRects();
        if (!targets.empty()) {
            const Engine::Rect& rect = targets[static_cast<size_t>(Range(0, static_cast<int>(targets.size()) - 1))];
            // Braced values are evaluated left to right, so x is drawn before y with every
            // compiler.
            return {rect.X + Value() * rect.Width, rect.Y + Value() * rect.Height};
        }
    }
    return {Value() * static_cast<float>(size.x), Value() * static_cast<float>(size.y)};
}

void Monkey::Press(int slot) {
    Finger& finger = m_Fingers[slot];
    finger.Down = true;
    // The range must span the Gesture values exactly; a new gesture needs a higher bound here and
    // a case below.
    finger.Kind = static_cast<Gesture>(Range(0, 4));
    finger.Position = PickPoint();
    float angle = Value() * 6.2831853f;
    Engine::Vector2 direction{std::cos(angle), std::sin(angle)};
    switch (finger.Kind) {
        case Gesture::Tap:
            finger.FramesLeft = Range(1, TAP_FRAMES_MAX);
            finger.Velocity = {};
            break;
        case Gesture::Hold:
        case Gesture::Cancel:
            finger.FramesLeft = Range(HOLD_FRAMES_MIN, HOLD_FRAMES_MAX);
            finger.Velocity = {};
            break;
        case Gesture::Drag:
            finger.FramesLeft = Range(DRAG_FRAMES_MIN, DRAG_FRAMES_MAX);
            finger.Velocity = direction * (Value() * DRAG_SPEED_MAX);
            break;
        case Gesture::Fling:
            finger.FramesLeft = Range(FLING_FRAMES_MIN, FLING_FRAMES_MAX);
            // Between 30% and 100% of the top speed, so 27 to 90 pixels a frame: a fling is never
            // slow.
            finger.Velocity = direction * (FLING_SPEED_MAX * (0.3f + 0.7f * Value()));
            break;
    }
    m_Driver.Feed(Engine::PointerEvent::Kind::Down, FIRST_FINGER_ID + slot, finger.Position);
}

void Monkey::Advance(int slot) {
    Finger& finger = m_Fingers[slot];
    // Counted before moving, so a tap given 1 frame lifts on the tick after it landed, without a
    // move.
    if (--finger.FramesLeft <= 0) {
        Lift(slot);
        return;
    }
    Engine::Vector2 wobble{(Value() - 0.5f) * 2 * JITTER, (Value() - 0.5f) * 2 * JITTER};
    Engine::Vector2 next =
        finger.Position + finger.Velocity + (finger.Kind == Gesture::Tap ? Engine::Vector2(0.0f) : wobble);
    // Fingers may slide off the window's edge; the window reports them clamped to it.
    Engine::Vector2Int size = Engine::Display::PixelSize();
    // The last pixel is size - 1: in a window 1920 wide, x stops at 1919.
    next = glm::clamp(next, Engine::Vector2(0.0f), Engine::Vector2(size) - 1.0f);
    if (next != finger.Position) {
        finger.Position = next;
        m_Driver.Feed(Engine::PointerEvent::Kind::Move, FIRST_FINGER_ID + slot, next);
    }
}

void Monkey::Lift(int slot) {
    Finger& finger = m_Fingers[slot];
    auto kind = finger.Kind == Gesture::Cancel ? Engine::PointerEvent::Kind::Cancel : Engine::PointerEvent::Kind::Up;
    m_Driver.Feed(kind, FIRST_FINGER_ID + slot, finger.Position);
    finger.Down = false;
}

// Cancels whatever the gesture was, where Lift would end most of them with an Up.
void Monkey::LiftAll() {
    for (int slot = 0; slot < FINGERS; ++slot) {
        if (m_Fingers[slot].Down) {
            m_Driver.Feed(Engine::PointerEvent::Kind::Cancel, FIRST_FINGER_ID + slot, m_Fingers[slot].Position);
            m_Fingers[slot].Down = false;
        }
    }
    m_Driver.Step();
}

}  // namespace Drive
