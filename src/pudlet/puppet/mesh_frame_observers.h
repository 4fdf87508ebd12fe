#pragma once

#include <memory>
#include <vector>

#include "animation/mesh/mesh_animator_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
}
namespace KavoAudio {
class AudioAnimation;
class AudioPlayer;
struct AudioAnimationElement;
}  // namespace KavoAudio
namespace KavoMesh {
class MarkerAnimation;
class MeshAnimator;
}  // namespace KavoMesh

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

namespace Pudlet::Utils {

/// Plays the cues of an audio animation at the frames of the mesh animator beside it.
class MeshSlavedAudioAnimator : public Engine::Component, public KavoMesh::IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshSlavedAudioAnimator>& schema);

    std::shared_ptr<KavoAudio::AudioAnimation> CurrentAudio;
    Engine::Ref<KavoMesh::MeshAnimator> MeshAnimator;

    const std::vector<Engine::Ref<KavoAudio::AudioPlayer>>& AudioPlayers() const { return m_AudioPlayers; }
    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator&) override {}
    virtual void PlayElementsAtIndex(int index);
    virtual void PlayElement(const KavoAudio::AudioAnimationElement& element);
    virtual void OnPlaybackStart(KavoAudio::AudioPlayer& player);
    virtual void OnPlaybackComplete(KavoAudio::AudioPlayer* player);

private:
    std::vector<Engine::Ref<KavoAudio::AudioPlayer>> m_AudioPlayers;
};

/// Moves a node along a marker animation recorded with the mesh animation beside it.
class MarkerAnimator : public Engine::Component, public KavoMesh::IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MarkerAnimator>& schema);

    virtual Engine::Node* AnimatedTransform() const { return m_AnimatedTransform.Get(); }
    virtual void SetAnimatedTransform(Engine::Node* node) { m_AnimatedTransform = node; }
    virtual const std::shared_ptr<KavoMesh::MarkerAnimation>& GetMarkerAnimation() const { return m_MarkerAnimation; }
    virtual void SetMarkerAnimation(std::shared_ptr<KavoMesh::MarkerAnimation> marker) {
        m_MarkerAnimation = std::move(marker);
    }
    virtual Engine::Node& Transform() const { return GetNode(); }
    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator&) override {}
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator&) override {}

private:
    std::shared_ptr<KavoMesh::MarkerAnimation> m_MarkerAnimation;
    Engine::Ref<Engine::Node> m_AnimatedTransform;
};

}  // namespace Pudlet::Utils
