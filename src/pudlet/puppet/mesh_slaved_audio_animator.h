/*
 * Declares a mesh animator observer whose virtual steps, from picking cues to tracking players,
 * can be overridden one at a time.
 */
#pragma once

#include <memory>
#include <vector>

#include "animation/mesh/mesh_animator_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoAudio {
class AudioAnimation;
class AudioPlayer;
struct AudioAnimationElement;
}  // namespace KavoAudio

namespace Pudlet::Utils {

/// Plays the cues of an audio animation at the frames of the mesh animator beside it.
class MeshSlavedAudioAnimator : public Engine::Component, public KavoMesh::IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshSlavedAudioAnimator>& schema);

    std::shared_ptr<KavoAudio::AudioAnimation> CurrentAudio;
    // Set when an animator starts playing; it is not part of the schema.
    Engine::Ref<KavoMesh::MeshAnimator> MeshAnimator;

    const std::vector<Engine::Ref<KavoAudio::AudioPlayer>>& AudioPlayers() const { return m_AudioPlayers; }
    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) override;
    // Stopping the mesh does nothing here, so sounds already started stay listed until they
    // complete.
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator&) override {}
    virtual void PlayElementsAtIndex(int index);
    virtual void PlayElement(const KavoAudio::AudioAnimationElement& element);
    // An override that skips this version leaves the player out of AudioPlayers().
    virtual void OnPlaybackStart(KavoAudio::AudioPlayer& player);
    virtual void OnPlaybackComplete(KavoAudio::AudioPlayer* player);

private:
    std::vector<Engine::Ref<KavoAudio::AudioPlayer>> m_AudioPlayers;
};

}  // namespace Pudlet::Utils
