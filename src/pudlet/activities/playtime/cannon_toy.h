#pragma once

#include "platform/render/color32.h"
#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/playtime/cannon_state.h"
#include "pudlet/activities/playtime/toy.h"

namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Play {

class CannonBall;
class CannonParticleSystem;

/// A toy cannon with two mouths: once put down it fires its two balls in turn, left first, each bursting in its
/// colour when it hits a toy, lands beyond the screen, is tapped or has flown 3 s; the next follows 2 s later.
class CannonToy final : public Toy {
public:
    static void Describe(Engine::Schema<CannonToy>& schema);

    static constexpr float MUZZLE = 0.2f;              // units from the middle to where a ball leaves
    static constexpr float SHOT_IMPULSE = 10;          // in the ball's own frame
    static constexpr float RECOIL_SHARE = -0.2f;       // of the shot's impulse, on the cannon
    static constexpr float SHOT_FRAME_SECONDS = 0.4f;  // s the firing frame shows
    static constexpr float FLIGHT_SECONDS = 3;         // s before a ball that hit nothing bursts
    static constexpr float RELOAD_SECONDS = 2;         // s from a burst to the next shot
    static constexpr float BURST_DRIFT_SECONDS = 0.2f;
    static constexpr float BURST_DRIFT_SHARE = 0.2f;  // of the ball's speed

    /// The layers a ball is on while it ignores its cannon, and after it has left the mouth.
    static int IgnoreCannonLayer();
    static int ToyLayer();

    /// The bursts' colours, 8 bits a channel as written.
    Engine::Color LeftBallColor = Engine::Color32{255, 140, 71, 255}.ToColor();
    Engine::Color RightBallColor = Engine::Color32{237, 96, 86, 255}.ToColor();
    KavoMesh::MeshAnimator* Animator();
    CannonBall* LeftBall() const { return m_LeftBall.Get(); }
    CannonBall* RightBall() const { return m_RightBall.Get(); }
    CannonParticleSystem* ParticleSystem() const { return m_ParticleSystem.Get(); }
    Engine::Ref<CannonBall> CurrentBall;
    CannonState State = CannonState::Unknown;

    void TurnOff();
    void TurnOn();
    void ExplodeBall(CannonBall& ball);
    void ResetBall(CannonBall& ball);
    void OnCannonBallCollisionEnter2D(CannonBall& ball, const Engine::Collision2D& collision);
    void OnCannonBallTouchBegan(CannonBall& ball, const std::shared_ptr<KavoTouch::Touch>& touch);
    Engine::Routine FireAsync(float delay);
    Engine::Routine ExplodeAsync(Engine::Ref<CannonBall> ball);
    Engine::Routine ResetAnimationAsync(float delay);

    void OnDragEnded2D(Utils::RigidbodyDrag2D& drag) override;

private:
    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;
    void StartFiring(float delay);

    Engine::Ref<KavoMesh::MeshAnimator> m_Animator;
    Engine::Ref<CannonBall> m_LeftBall;
    Engine::Ref<CannonParticleSystem> m_ParticleSystem;
    Engine::Ref<CannonBall> m_RightBall;
};

}  // namespace Pudlet::Play
