#pragma once

#include <memory>
#include <vector>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/math/types.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/birthday/balloon_mesh_pair.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoAudio {
class AudioSet;
}
namespace KavoMesh {
class MeshAnimationSource;
class MeshAnimatorMultiplexer;
}  // namespace KavoMesh

namespace Pudlet::Birthday {

class PuppetMaster;

/// A balloon out of a balloon gift: it drifts to its place beside the baby, then floats up and away faster and
/// faster; a tap pops it. It cannot be dragged.
class Balloon final : public Engine::Component, public KavoTouch::ITouchAreaObserver {
public:
    static void Describe(Engine::Schema<Balloon>& schema);

    static constexpr float Gravity = 0.00035f;  // upward, units per frame, added each frame
    static constexpr float DriftResponse = 0.04f;
    static constexpr float ArriveDistance = 0.03f;
    static constexpr float FlyAwayHeight = 4;
    static constexpr float PoppedTime = 1;  // s from a pop until the balloon counts as gone
    static constexpr const char* IDLE = "Idle";
    static constexpr const char* POP = "Pop";

    std::vector<BalloonMeshPair> Meshes;
    float AdjustedGravity = Gravity;
    bool IsAlive = false;
    bool Popped = false;
    Engine::Vector2 Velocity{0.0f};
    Engine::Vector2 TargetPosition{0.0f};

    KavoMesh::MeshAnimationSource* IdleMeshAnimation() const { return m_IdleMeshAnimation.Get(); }
    KavoMesh::MeshAnimationSource* PopMeshAnimation() const { return m_PopMeshAnimation.Get(); }
    const std::shared_ptr<KavoTouch::Touch>& GetTouch() const { return m_Touch; }
    KavoMesh::MeshAnimatorMultiplexer* Multiplexer();
    /// Reached through the party's scene controller above the balloon.
    PuppetMaster* GetPuppetMaster();
    KavoAudio::AudioSet* Sounds();

    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 position);

    void SetTargetPosition(Engine::Vector2 offset);
    void ShowAndFloat();
    void Grab(const std::shared_ptr<KavoTouch::Touch>& touch);
    /// A tap pops the balloon; any other touch only lets go.
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch);

    Engine::Routine MoveAndHoverAsync();
    Engine::Routine RemoveAsync();

    // KavoTouch::ITouchAreaObserver
    void OnTouchCancelled(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchDown(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnter(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchExit(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchUp(KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void ShowAnimator(const char* key);

    Engine::Ref<KavoMesh::MeshAnimationSource> m_IdleMeshAnimation;
    Engine::Ref<KavoMesh::MeshAnimationSource> m_PopMeshAnimation;
    Engine::Ref<KavoMesh::MeshAnimatorMultiplexer> m_Multiplexer;
    Engine::Ref<PuppetMaster> m_PuppetMaster;
    Engine::Ref<KavoAudio::AudioSet> m_Sounds;
    std::shared_ptr<KavoTouch::Touch> m_Touch;
};

}  // namespace Pudlet::Birthday
