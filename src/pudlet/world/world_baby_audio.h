#pragma once

#include <memory>
#include <vector>

#include "pudlet/puppet/mesh_slaved_audio_animator.h"

namespace Engine {
class Camera;
}

namespace Pudlet::World {

/// A hub baby's voice for one animation: each start of the animation takes the next of its sound tracks, and a
/// baby off screen sounds softer the farther it is.
class WorldBabyAudio : public Utils::MeshSlavedAudioAnimator {
public:
    static void Describe(Engine::Schema<WorldBabyAudio>& schema);

    std::vector<std::shared_ptr<KavoAudio::AudioAnimation>> Audio;
    float FadeDistance = 2.5f;  // units beyond the screen edge at which the voice is silent
    int AudioIndex = 0;

    std::shared_ptr<KavoAudio::AudioAnimation> NextAudio();
    float CalculateVolume();
    Engine::Camera* Camera();

    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) override;
    void OnPlaybackStart(KavoAudio::AudioPlayer& player) override;

    void Reset() override { FadeDistance = 2.5f; }

private:
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Pudlet::World
