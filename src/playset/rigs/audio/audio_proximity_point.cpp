/*
 * Holds the settings that place a mixed sound, registers them with the scene schema, and checks a
 * point before MusicManager mixes it.
 */
#include "playset/rigs/audio/audio_proximity_point.h"

#include "platform/math/math.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Audio {

ENGINE_REGISTER(AudioProximityPoint, "KavoPlayset.Audio.AudioProximityPoint");

void AudioProximityPoint::Describe(Engine::Schema<AudioProximityPoint>& schema) {
    schema.Field("m_Moveable", &AudioProximityPoint::m_Moveable);
    schema.Field("m_AudioRolloffDistance", &AudioProximityPoint::m_AudioRolloffDistance);
    schema.Field("m_RolloffCurve", &AudioProximityPoint::m_RolloffCurve);
    schema.Field("m_Volume", &AudioProximityPoint::m_Volume);
}

// A null point gives false without being dereferenced; MusicManager::MixEntry dereferences the
// body unchecked and relies on this test.
bool AudioProximityPoint::IsValid(const IAudioProximityPoint* point) {
    return point && point->GetMoveable();
}

void AudioProximityPoint::SetVolume(float volume) {
    m_Volume = Engine::Math::Clamp01(volume);
}

}  // namespace KavoPlayset::Audio
