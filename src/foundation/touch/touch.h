#pragma once

#include <cstdint>

#include "platform/math/types.h"

namespace KavoTouch {

enum class TouchPhase : int32_t { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Cancelled = 4 };
constexpr int TOUCH_PHASE_COUNT = 5;

/// What everyone may read of a touch.
class ITouch {
public:
    virtual ~ITouch() = default;
    virtual TouchPhase Phase() const = 0;
    virtual Engine::Vector2 Position() const = 0;
};

/// One tracked finger, or the mouse, from the frame it began to the frame after it ended. Shared by identity:
/// the dispatcher owns the list of current touches, holders keep them while they track them.
class Touch final : public ITouch {
public:
    /// The mouse's identifier.
    static constexpr int MOUSE_IDENTIFIER = -1;

    Touch(int identifier, float timestamp) : m_Identifier(identifier), m_Timestamp(timestamp) {}

    TouchPhase Phase() const override { return m_Phase; }
    /// Screen pixels, clamped to the screen.
    Engine::Vector2 Position() const override { return m_Position; }
    Engine::Vector2 PreviousPosition() const { return m_PreviousPosition; }
    Engine::Vector2 InitialPosition() const { return m_InitialPosition; }
    /// Pixels per second over the last frame.
    Engine::Vector2 Velocity() const { return m_Velocity; }
    int Identifier() const { return m_Identifier; }
    float Timestamp() const { return m_Timestamp; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool IsBound() const { return m_IsBound; }
    bool HasEverBeenBound() const { return m_HasEverBeenBound; }

    /// The largest distance from where it began, so far.
    float DistanceMovedInPixels() const { return m_DistanceMovedInPixels; }
    float MaxDistanceFromInitialPosition() const { return m_DistanceMovedInPixels; }
    /// Inches by the screen's density (at least 72); -1, with an error logged, when the screen reports none.
    float DistanceMovedInInches() const;
    /// Seconds since it began, never below 0.
    float Duration() const;
    bool IsTap() const;

    bool IsBegan() const { return m_Phase == TouchPhase::Began; }
    bool IsMoved() const { return m_Phase == TouchPhase::Moved; }
    bool IsStationary() const { return m_Phase == TouchPhase::Stationary; }
    bool IsEnded() const { return m_Phase == TouchPhase::Ended; }
    bool IsCancelled() const { return m_Phase == TouchPhase::Cancelled; }
    bool IsBeganOrMoved() const { return IsBegan() || IsMoved(); }
    bool IsMovedOrStationary() const { return IsMoved() || IsStationary(); }
    bool IsCancelledOrEnded() const { return IsEnded() || IsCancelled(); }

private:
    friend class TouchDispatcher;
    friend class SingleTouchHandler;

    void SetPhase(TouchPhase phase) { m_Phase = phase; }
    /// Clamps to the screen; the first update also fixes where the touch began.
    void UpdatePosition(Engine::Vector2 position);
    /// Velocity over a frame of this length; a frame of no length gives none.
    void UpdateVelocity(float deltaTime);
    void Bind() { m_IsBound = m_HasEverBeenBound = true; }
    void Unbind() { m_IsBound = false; }
    void MarkEverBound() { m_HasEverBeenBound = true; }

    Engine::Vector2 m_Position{0.0f};
    float m_DistanceMovedInPixels = 0;
    bool m_HasEverBeenBound = false;
    int m_Identifier = 0;
    Engine::Vector2 m_InitialPosition{0.0f};
    bool m_IsBound = false;
    bool m_IsInitialized = false;
    TouchPhase m_Phase = TouchPhase::Began;
    Engine::Vector2 m_PreviousPosition{0.0f};
    float m_Timestamp = 0;  // frame time in seconds when the record was made
    Engine::Vector2 m_Velocity{0.0f};
};

}  // namespace KavoTouch
