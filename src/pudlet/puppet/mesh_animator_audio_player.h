#pragma once

#include "animation/mesh/mesh_animator_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
}
namespace KavoAudio {
class AudioPlayer;
}

namespace Pudlet::Audio {

/// Plays the sound clips stored in a mesh animation's frames as they are shown, quieter as the animation leaves
/// the camera's view.
class MeshAnimatorAudioPlayer : public Engine::Component, public KavoMesh::IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshAnimatorAudioPlayer>& schema);

    static constexpr float VISIBLE_VOLUME = 0.75f;

    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator&) override {}
    virtual Engine::Camera* Camera();
    virtual float FadeDistance() const { return m_FadeDistance; }
    virtual bool UpdateAfterPlaying() const { return m_UpdateAfterPlaying; }
    /// 0.75 in view, falling to 0 at three quarters of the fade distance outside it, and below beyond.
    virtual float CalcVolume(KavoMesh::MeshAnimator& animator);

private:
    void PlayFrame(KavoMesh::MeshAnimator& animator);
    Engine::Routine FollowVolumeAsync(Engine::Ref<KavoMesh::MeshAnimator> animator,
                                      Engine::Ref<KavoAudio::AudioPlayer> player);

    float m_FadeDistance = 2;  // units beyond the view
    bool m_UpdateAfterPlaying = false;
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Pudlet::Audio
