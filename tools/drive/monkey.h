#pragma once

#include <array>
#include <cstdint>

#include "platform/math/types.h"

namespace Drive {

class Driver;

/// Seeded random play, as a small child storms a screen: up to ten fingers at once that tap, hold, drag, fling
/// and cancel, half of them aimed at things that take touches, with a rare back key and a rare trip to the
/// background. The same seed gives the same play.
class Monkey {
public:
    Monkey(Driver& driver, uint64_t seed);

    /// Plays for that many frames, stepping the driver; frames spent in the background count too.
    void Play(int frames);

private:
    enum class Gesture { Tap, Hold, Drag, Fling, Cancel };
    struct Finger {
        bool Down = false;
        Gesture Kind = Gesture::Tap;
        int FramesLeft = 0;
        Engine::Vector2 Position{0.0f};
        Engine::Vector2 Velocity{0.0f};  // pixels a frame
    };

    void Tick();
    void Press(int slot);
    void Advance(int slot);
    void Lift(int slot);
    void LiftAll();
    Engine::Vector2 PickPoint();

    uint64_t NextBits();
    float Value();                 // in [0, 1)
    int Range(int low, int high);  // in [low, high]

    static constexpr int FINGERS = 10;
    static constexpr int FIRST_FINGER_ID = 1001;  // above the script's own fingers

    Driver& m_Driver;
    uint64_t m_State;
    std::array<Finger, FINGERS> m_Fingers;
    int m_PausedFramesLeft = 0;
};

}  // namespace Drive
