#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "animation/mesh/mesh_animator_observers.h"
#include "foundation/data/random_array_index.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoAudio {
class AudioAnimation;
class AudioPlayer;
struct AudioAnimationElement;
}  // namespace KavoAudio

namespace KavoApp::Projects {

/// Plays the sound cues of the frame a title animation shows, from one audio animation picked at random from a
/// list each time the animation starts; it can silence everything under it when the animation stops.
class MeshAudioAnimator : public Engine::Component, public KavoMesh::IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshAudioAnimator>& schema);

    const std::vector<std::shared_ptr<KavoAudio::AudioAnimation>>& AudioAnimations() const { return m_AudioAnimations; }
    void SetAudioAnimations(std::vector<std::shared_ptr<KavoAudio::AudioAnimation>> animations);
    const std::shared_ptr<KavoAudio::AudioAnimation>& Animation() const { return m_Animation; }

    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator& animator) override;

protected:
    bool StopAudioWithAnimation() const { return m_StopAudioWithAnimation; }
    KavoUtils::RandomArrayIndex& RandomIndex();
    std::shared_ptr<KavoAudio::AudioAnimation> GetNextAudioAnimation();
    void PlayElement(const KavoAudio::AudioAnimationElement& element);

    std::shared_ptr<KavoAudio::AudioAnimation> m_Animation;

private:
    std::vector<std::shared_ptr<KavoAudio::AudioAnimation>> m_AudioAnimations;
    bool m_StopAudioWithAnimation = false;
    std::optional<KavoUtils::RandomArrayIndex> m_RandomIndex;
    size_t m_RandomIndexCount = 0;  // the list size the sequence was made for
};

/// Plays the sound cues of one audio animation at the frames its animation shows.
class MeshAnimatorAudioPlayer : public Engine::Component, public KavoMesh::IMeshAnimatorObserver {
public:
    static void Describe(Engine::Schema<MeshAnimatorAudioPlayer>& schema);
    const std::shared_ptr<KavoAudio::AudioAnimation>& AudioAnimation() const { return m_AudioAnimation; }
    void SetAudioAnimation(std::shared_ptr<KavoAudio::AudioAnimation> animation);
    Engine::Node& Transform() const { return GetNode(); }

    void OnMeshAnimatorJump(KavoMesh::MeshAnimator& animator) override;
    void OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) override { OnMeshAnimatorJump(animator); }
    void OnMeshAnimatorStop(KavoMesh::MeshAnimator& animator) override {}

private:
    KavoAudio::AudioPlayer* PlayElement(const KavoAudio::AudioAnimationElement& element);
    std::shared_ptr<KavoAudio::AudioAnimation> m_AudioAnimation;
};

}  // namespace KavoApp::Projects

/// Declares one project's thin named sound type of a family.
#define KAVO_TITLE_SOUND(Namespace, Name, Family)           \
    namespace Namespace {                                   \
    class Name final : public ::KavoApp::Projects::Family { \
    public:                                                 \
        static void Describe(Engine::Schema<Name>& schema); \
    };                                                      \
    }

KAVO_TITLE_SOUND(Branding::Lumbo::MeshAudio, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Branding::Ombly, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Branding::Vorbel, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Branding::Zindle, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Branding::Yarrup, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Quellip::MeshAudio, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Quazel, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Dobrin::MeshAudio, MeshAudioAnimator, MeshAudioAnimator)
KAVO_TITLE_SOUND(Branding::Caddow, MeshAnimatorAudioPlayer, MeshAnimatorAudioPlayer)
