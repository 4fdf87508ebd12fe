#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/math/types.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// One finger (or the mouse, standing in for one) as the device reports it this frame.
/// Positions are in window pixels from the bottom left.
struct TouchState {
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position{0.0f};
    Vector2 DeltaPosition{0.0f};
    float DeltaTime = 0;  // seconds since this touch last changed
    int TapCount = 1;
};

/// Raw pointer events from a window or a script, in the order they happened.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Cancel };
    Kind Type = Kind::Down;
    int FingerId = 0;        // the source's own id for the finger; ignored for the mouse
    Vector2 Position{0.0f};  // pixels from the bottom left
    bool FromMouse = false;
    int Button = 0;  // mouse button: 0 left, 1 right, 2 middle. Only the left one touches.
};

/// The device's touches, keys and motion, rebuilt once a frame from the events fed to it. A press and release
/// within one frame are spread over two; a finger id is not re-used in the frame after it ended; a pointer is a
/// mouse or a finger, never both.
class Input {
public:
    /// Called by the window or a script driver as events arrive.
    static void Feed(const PointerEvent& event);
    static void FeedKey(int key, bool down);
    /// Turns the events fed since the last frame into this frame's touches. Runs in the frame's input step.
    static void BeginFrame();

    /// Touch positions in the frame's order; fingers held still are Stationary every frame, and an ended finger
    /// is reported Ended (or Canceled) for exactly one frame.
    static int TouchCount();
    static const TouchState& GetTouch(int index);
    static std::span<const TouchState> Touches();
    /// Fingers on the screen as the device counts them, whoever dispatches touches: this frame's touches plus
    /// any faked ones.
    static int RawTouchCount();
    /// Pretends that many more fingers rest on the screen, for testing gestures without a touch screen.
    /// Holding F3 fakes three.
    static void SetFakeFingerCount(int count);

    static bool MousePresent();
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);

    /// Keys by SDL keycode. Escape is the back key.
    static bool GetKey(int key);
    static bool GetKeyDown(int key);
    static bool GetKeyUp(int key);
    static bool BackPressed();

    /// Device acceleration in g, settable from outside.
    static Vector3 Acceleration();
    static void SetAcceleration(Vector3 acceleration);
    static Vector3 UserAcceleration();
    static void SetUserAcceleration(Vector3 acceleration);

    /// Cancels every touch and lets go of every key, as when the window loses the user's attention: what was
    /// held then never sees its release.
    static void CancelAll();

    /// Forgets every finger and key; for tests.
    static void Reset();

    static constexpr int KEY_ESCAPE = 27;
    static constexpr int KEY_F3 = 0x4000003C;
    static constexpr int FAKE_FINGERS = 3;  // how many fingers F3 stands for
};

}  // namespace Engine
