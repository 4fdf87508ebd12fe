#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Core {
class Rotatable;
class RotationSpring;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Rigs {
class RigDriver;
}

namespace KavoPlayset::Rigs::Bird {

/// Beats a wing through a sine between rest and twice its range, as strongly as an amount that eases towards
/// its target; pieces make a bird flap by raising the target.
class BirdWingFlapper final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BirdWingFlapper>& schema);

    /// One frame: the amount eases, the beat advances one frame and the wing takes the beat's angle.
    void UpdateFlapper();

    float Amount() const { return m_Amount; }
    void SetAmount(float amount);
    float TargetAmount() const { return m_TargetAmount; }
    void SetTargetAmount(float amount);
    int FrameCount() const { return m_FrameCount; }
    void SetFrameCount(int frame) { m_FrameCount = frame; }
    void SetBeat(float rangeDegrees, int periodFrames, float amountResponse, bool inverted);
    /// The one set, else the nearest on this node or above, kept once found.
    Core::Rotatable* GetRotatable();

private:
    Engine::Ref<Core::Rotatable> m_Rotatable;
    float m_Amount = 0;          // 0..1
    float m_TargetAmount = 0;    // 0..1
    bool m_IsInverted = false;   // flaps to negative angles: the wing on the other side
    float m_AmountResponse = 0;  // 0..1 of the gap to the target closed per frame
    float m_Range = 0;           // degrees, 0..120: half the span at full strength
    int m_Period = 0;            // frames per beat, 1..15; below 1 the wing does not beat

    int m_FrameCount = 0;
};

/// The part driver of a wing: its flapper, then its rotation spring.
class BirdWingDriver final : public Engine::Component, public IPartDriver {
public:
    static void Describe(Engine::Schema<BirdWingDriver>& schema);

    int DriverPriority() const override { return m_DriverPriority; }
    void UpdateDriver() override;

    /// Each: the one set, else the one on this node, kept once found.
    BirdWingFlapper* GetFlapper();
    Core::RotationSpring* GetSpring();

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<BirdWingFlapper> m_Flapper;
    Engine::Ref<Core::RotationSpring> m_Spring;
    int m_DriverPriority = 0;  // -10..10, higher first

    Engine::Ref<RigDriver> m_RigDriver;
};

}  // namespace KavoPlayset::Rigs::Bird
