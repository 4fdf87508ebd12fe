#pragma once

#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/swing/swing_knockable.h"
#include "pudlet/activities/swing/swing_piece_state.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
}  // namespace Engine
namespace KavoMesh {
class MeshAnimatorMultiplexer;
class MeshAnimator;
}  // namespace KavoMesh

namespace Pudlet::Swing {

/// A squirrel that sits beside its spot, alternately left and right of it, until the seat flings it into the air
/// head first along its flight; it comes back only while the camera does not show its spot.
class SwingSquirrel final : public SwingKnockable {
public:
    static void Describe(Engine::Schema<SwingSquirrel>& schema);

    static constexpr float FALL_SPEED_UP = 1.05f;  // per physics step while falling
    static constexpr float POP_IN_TIME = 0.2f;     // s

    int Direction = 0;

    SwingSquirrelState State() const { return m_State; }
    void Respawn() override;
    void ToggleDirection();
    /// The impulse for a hit in a direction, at a sideways strength of 3 to 5.
    static Engine::Vector2 HitImpulse(int direction, float sideways);
    /// One physics step of the flight: faster when falling, head along the path.
    void StepFlight();
    Engine::Bounds HitBounds();
    Engine::Bounds IdleBounds();
    Engine::Bounds FlightBounds() override { return HitBounds(); }
    Engine::Bounds RespawnBounds() override;

private:
    void OnFixedStep() override;
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnParked() override { m_State = SwingSquirrelState::Respawn; }
    /// The pop-in, then the way back.
    Engine::Routine UpdateAsync();
    Engine::Routine ScaleAsync();
    Engine::Bounds BoundsOf(const char* key);
    KavoMesh::MeshAnimatorMultiplexer* Mux();

    SwingSquirrelState m_State = SwingSquirrelState::Unknown;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Mux;
};

}  // namespace Pudlet::Swing
