#pragma once

#include <memory>

#include "shell/scenes/base_scene_controller.h"

namespace Engine {
class AudioClip;
}

namespace KavoAudio {
class AudioPlayer;
}

namespace KavoMesh {
class MeshAnimator;
}

namespace KavoApp {

/// The brand animation with its sound at a chosen frame; it leaves for the title when the animation stops, and a
/// touch anywhere skips it.
class IntroSceneController : public BaseSceneController {
public:
    static void Describe(Engine::Schema<IntroSceneController>& schema);

    const std::shared_ptr<Engine::AudioClip>& BrandAudio() const { return m_BrandAudio; }
    void SetBrandAudio(std::shared_ptr<Engine::AudioClip> clip) { m_BrandAudio = std::move(clip); }
    int BrandAudioFrame() const { return m_BrandAudioFrame; }
    /// Clamped to the brand animation's frames (0 without an animator).
    void SetBrandAudioFrame(int frame);
    KavoMesh::MeshAnimator* IntroAnimator() const;
    void SetIntroAnimator(KavoMesh::MeshAnimator* animator);
    KavoAudio::AudioPlayer* BrandAudioPlayer() const;

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;

protected:
    void OnStart() override;
    void Reset() override;

private:
    void StartBrandAudio();
    static Engine::Routine NavigateToNextSceneAsync(Engine::Ref<IntroSceneController> self);

    std::shared_ptr<Engine::AudioClip> m_BrandAudio;
    int32_t m_BrandAudioFrame = 0;
    Engine::Ref<KavoMesh::MeshAnimator> m_IntroAnimator;
    Engine::Ref<KavoAudio::AudioPlayer> m_BrandAudioPlayer;
};

}  // namespace KavoApp
