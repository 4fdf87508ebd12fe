/*
 * Drives the volume and pitch of a looping sound from a body's speed. Each update asks the
 * subclass's ReadBody for a position and a speed, then fetches or starts the player, then eases
 * both values part of the way to their targets. CreateAudioPlayer records the base volume that
 * scales every later volume target, so it has to run before any mixing, which AudioPlayer sees to.
 */
#include "playset/rigs/audio/motion_controlled_audio.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/audio_player.h"
#include "platform/math/math.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/rigs/audio/audio_util.h"

namespace KavoPlayset::Audio {

ENGINE_REGISTER(ControlledAudio, "KavoPlayset.Audio.ControlledAudio");
ENGINE_REGISTER(MotionControlledAudio, "KavoPlayset.Audio.MotionControlledAudio");
ENGINE_REGISTER(RotationControlledAudio, "KavoPlayset.Audio.RotationControlledAudio");

void ControlledAudio::Describe(Engine::Schema<ControlledAudio>& schema) {
    schema.Field("m_Audio", &ControlledAudio::m_Audio);
    schema.Field("m_Rotatable", &ControlledAudio::m_Rotatable);
    schema.Field("m_MinSpeed", &ControlledAudio::m_MinSpeed);
    schema.Field("m_MaxSpeed", &ControlledAudio::m_MaxSpeed);
    schema.Field("m_MinVolume", &ControlledAudio::m_MinVolume);
    schema.Field("m_MaxVolume", &ControlledAudio::m_MaxVolume);
    schema.Field("m_VolumeResponse", &ControlledAudio::m_VolumeResponse);
    schema.Field("m_VolumeFalloffDistance", &ControlledAudio::m_VolumeFalloffDistance);
    schema.Field("m_VolumeFalloffOrigin", &ControlledAudio::m_VolumeFalloffOrigin);
    schema.Field("m_MinPitch", &ControlledAudio::m_MinPitch);
    schema.Field("m_MaxPitch", &ControlledAudio::m_MaxPitch);
    schema.Field("m_PitchResponse", &ControlledAudio::m_PitchResponse);
}

void MotionControlledAudio::Describe(Engine::Schema<MotionControlledAudio>& schema) {
    schema.Base<ControlledAudio>();
    schema.Field("m_Moveable", &MotionControlledAudio::m_Moveable);
}

void RotationControlledAudio::Describe(Engine::Schema<RotationControlledAudio>& schema) {
    schema.Base<ControlledAudio>();
}

void ControlledAudio::SetSpeedRange(float min, float max) {
    m_MinSpeed = min;
    m_MaxSpeed = max;
}

void ControlledAudio::SetVolumeRange(float min, float max) {
    m_MinVolume = min;
    m_MaxVolume = max;
}

void ControlledAudio::SetPitchRange(float min, float max) {
    m_MinPitch = min;
    m_MaxPitch = max;
}

void ControlledAudio::SetVolumeFalloff(float distance, Engine::Vector2 origin) {
    m_VolumeFalloffDistance = distance;
    m_VolumeFalloffOrigin = origin;
}

KavoAudio::AudioPlayer* ControlledAudio::CreateAudioPlayer() {
    KavoAudio::AudioPlayer* player = AudioUtil::PlayAudio(m_Audio.Get());
    if (player) {
        // Read before the player is silenced below; taken afterwards it would be 0 and hold every
        // volume target at 0.
        m_BaseVolume = player->Volume();
        player->Source().SetLoop(true);
        player->SetVolume(0.0f);
    }
    // Stored even when null, which makes the next AudioPlayer call try again.
    m_AudioPlayer = player;
    return player;
}

KavoAudio::AudioPlayer* ControlledAudio::AudioPlayer() {
    // A player destroyed since reads as none, so it is made again, looping, like the first.
    if (KavoAudio::AudioPlayer* held = m_AudioPlayer.Get())
        return held;
    return CreateAudioPlayer();
}

void ControlledAudio::OnUpdate() {
    UpdateAudio();
}

void ControlledAudio::UpdateAudio() {
    float x = 0.0f;
    float speed = 0.0f;
    // Without a body no player is started, and one already running keeps its last volume and
    // pitch.
    if (!ReadBody(x, speed))
        return;
    KavoAudio::AudioPlayer* player = AudioPlayer();
    if (!player)
        return;
    // Only x counts: with origin 0 and distance 4, a body at x = -6 is 2 beyond, and the volume
    // target below is divided by 2 * 2 + 1 = 5.
    float beyond = std::max(0.0f, std::abs(x - m_VolumeFalloffOrigin.x) - m_VolumeFalloffDistance);
    float range = m_MaxSpeed - m_MinSpeed;
    // Equal speed limits would divide by zero, so they give 0 and hold the minimum volume and
    // pitch.
    float s = range != 0.0f ? Engine::Math::Clamp01((speed - m_MinSpeed) / range) : 0.0f;
    float volumeTarget = m_BaseVolume * (m_MinVolume + (m_MaxVolume - m_MinVolume) * s) / (beyond * beyond + 1.0f);
    // Each frame closes a share of the gap: from 0 toward 0.8 at a response of 0.3, the volume
    // goes to 0.24, then 0.408.
    player->SetVolume(player->Volume() + m_VolumeResponse * (volumeTarget - player->Volume()));
    float pitchTarget = m_MinPitch + (m_MaxPitch - m_MinPitch) * s;
    Engine::AudioSource& source = player->Source();
    source.SetPitch(source.Pitch() + m_PitchResponse * (pitchTarget - source.Pitch()));
}

bool MotionControlledAudio::ReadBody(float& x, float& speed) const {
    Core::Moveable* moveable = m_Moveable.Get();
    Core::Rotatable* rotatable = m_Rotatable.Get();
    if (!moveable && !rotatable)
        return false;
    x = moveable ? moveable->Position().x : rotatable->Position().x;
    // The two speeds add up: moving at 0.3 while the rim turns at 0.2 reads as 0.5.
    speed = 0.0f;
    if (moveable)
        speed += glm::length(moveable->Velocity());
    if (rotatable)
        speed += glm::length(rotatable->LinearVelocity());
    return true;
}

bool RotationControlledAudio::ReadBody(float& x, float& speed) const {
    Core::Rotatable* rotatable = m_Rotatable.Get();
    if (!rotatable)
        return false;
    x = rotatable->Position().x;
    // Taking the length drops the direction, so turning either way at the same rate sounds the
    // same.
    speed = glm::length(rotatable->LinearVelocity());
    return true;
}

}  // namespace KavoPlayset::Audio
