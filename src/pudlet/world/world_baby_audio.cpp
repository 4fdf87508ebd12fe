/*
 * Picks the sound track for each start of a baby's animation and sets how loud it plays. The track
 * is chosen before the base class handles the start, so the base already finds the new
 * CurrentAudio. The volume is scaled after the base's own playback start, so it multiplies
 * whatever volume the player has by then.
 */
#include "pudlet/world/world_baby_audio.h"

#include <algorithm>
#include <cmath>

#include "animation/mesh/mesh_animator.h"
#include "foundation/audio/audio_animation.h"
#include "foundation/audio/audio_player.h"
#include "foundation/math/easing.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace Pudlet::World {

ENGINE_REGISTER(WorldBabyAudio, "Pudlet.World.WorldBabyAudio");

void WorldBabyAudio::Describe(Engine::Schema<WorldBabyAudio>& schema) {
    schema.Base<Utils::MeshSlavedAudioAnimator>();
    schema.Field("Audio", &WorldBabyAudio::Audio);
    schema.Field("FadeDistance", &WorldBabyAudio::FadeDistance);
}

Engine::Camera* WorldBabyAudio::Camera() {
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

std::shared_ptr<KavoAudio::AudioAnimation> WorldBabyAudio::NextAudio() {
    if (Audio.empty())
        return nullptr;
    std::shared_ptr<KavoAudio::AudioAnimation> next = Audio[static_cast<size_t>(AudioIndex) % Audio.size()];
    // Wraps at the end of the list: with three tracks the index runs 0, 1, 2, 0.
    AudioIndex = static_cast<int>((static_cast<size_t>(AudioIndex) + 1) % Audio.size());
    return next;
}

void WorldBabyAudio::OnMeshAnimatorPlay(KavoMesh::MeshAnimator& animator) {
    if (!Audio.empty())
        CurrentAudio = NextAudio();
    MeshSlavedAudioAnimator::OnMeshAnimatorPlay(animator);
}

void WorldBabyAudio::OnPlaybackStart(KavoAudio::AudioPlayer& player) {
    MeshSlavedAudioAnimator::OnPlaybackStart(player);
    player.SetVolume(player.Volume() * CalculateVolume());
}

float WorldBabyAudio::CalculateVolume() {
    KavoMesh::MeshAnimator* animator = MeshAnimator.Get();
    if (!animator)
        return 0.0f;
    if (animator->IsVisible())
        return 1.0f;
    Engine::Camera* camera = Camera();
    if (!camera)
        return 1.0f;
    float viewLeft = camera->ViewportToWorldPoint({0, 0, 0}).x;
    float viewRight = camera->ViewportToWorldPoint({1, 1, 0}).x;
    Engine::Bounds bounds = animator->Bounds();
    // The gap to the nearer screen edge. With a view from -5 to 5 and a baby from 6 to 7 the gaps
    // are 12 and 1, so d is 1, which is 0.4 of the default fade.
    float d = std::min(std::abs(viewLeft - bounds.Max().x), std::abs(bounds.Min().x - viewRight));
    return KavoEasing::Sine::EaseInOut(1.0f, 0.0f, Engine::Math::Clamp01(d / FadeDistance));
}

}  // namespace Pudlet::World
