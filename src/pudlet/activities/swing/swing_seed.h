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
class MeshAnimator;
}

namespace Pudlet::Swing {

/// A pinecone that hangs still until the seat knocks it flying; once it has left the garden it waits far away
/// and comes back to its spot only while the camera does not show it.
class SwingSeed final : public SwingKnockable {
public:
    static void Describe(Engine::Schema<SwingSeed>& schema);

    static constexpr float IMPULSE_SHARE = 0.5f;

    SwingSeedState State() const { return m_State; }
    void Respawn() override;
    Engine::Bounds AnimatorBounds();
    Engine::Bounds FlightBounds() override { return AnimatorBounds(); }
    Engine::Bounds RespawnBounds() override;

private:
    void OnTriggerEnter2D(Engine::Collider2D& other) override;
    void OnParked() override { m_State = SwingSeedState::Respawn; }
    Engine::Routine UpdateAsync() { return ReturnAsync(); }
    KavoMesh::MeshAnimator* Animator();

    SwingSeedState m_State = SwingSeedState::Unknown;
    Engine::Ref<KavoMesh::MeshAnimator> m_Animator;
};

}  // namespace Pudlet::Swing
