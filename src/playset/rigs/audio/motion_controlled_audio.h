#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoAudio {
class AudioPlayer;
}

namespace KavoPlayset::Core {
class Moveable;
class Rotatable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Audio {

/// A looping sound whose volume and pitch follow how fast a body goes, quieter the farther the body is from the
/// falloff origin's x. The two named kinds below differ only in which body they read.
class ControlledAudio : public Engine::Component {
public:
    static void Describe(Engine::Schema<ControlledAudio>& schema);

    /// The held player, started and set looping on first use; a sound that cannot start is tried again next time.
    KavoAudio::AudioPlayer* AudioPlayer();
    KavoAudio::AudioPlayer* CreateAudioPlayer();
    /// One frame's move of volume and pitch toward the body's speed.
    void UpdateAudio();

    float BaseVolume() const { return m_BaseVolume; }
    void SetAudio(Engine::Node* audio) { m_Audio = audio; }
    void SetRotatable(Core::Rotatable* rotatable) { m_Rotatable = rotatable; }
    void SetSpeedRange(float min, float max);
    void SetVolumeRange(float min, float max);
    void SetPitchRange(float min, float max);
    void SetVolumeResponse(float response) { m_VolumeResponse = response; }
    void SetPitchResponse(float response) { m_PitchResponse = response; }
    void SetVolumeFalloff(float distance, Engine::Vector2 origin);

protected:
    /// The body's world x and its speed in units per frame; false when there is no live body to read.
    virtual bool ReadBody(float& x, float& speed) const = 0;

    Engine::Ref<Core::Rotatable> m_Rotatable;

private:
    void OnUpdate() override;

    Engine::Ref<Engine::Node> m_Audio;
    float m_MinSpeed = 0.0f;  // units per frame
    float m_MaxSpeed = 1.0f;
    float m_MinVolume = 0.0f;
    float m_MaxVolume = 1.0f;
    float m_VolumeResponse = 0.3f;         // fraction of the remaining change made per frame
    float m_VolumeFalloffDistance = 0.0f;  // units from the origin's x heard without falloff
    Engine::Vector2 m_VolumeFalloffOrigin{0.0f};
    float m_MinPitch = 1.0f;
    float m_MaxPitch = 1.0f;
    float m_PitchResponse = 0.3f;
    Engine::Ref<KavoAudio::AudioPlayer> m_AudioPlayer;
    float m_BaseVolume = 0.0f;  // the player's own volume when it was made
};

/// Follows a moving body, plus a turning one when set; placed by the moving body, else the turning one.
class MotionControlledAudio final : public ControlledAudio {
public:
    static void Describe(Engine::Schema<MotionControlledAudio>& schema);

    void SetMoveable(Core::Moveable* moveable) { m_Moveable = moveable; }

private:
    bool ReadBody(float& x, float& speed) const override;

    Engine::Ref<Core::Moveable> m_Moveable;
};

/// Follows the rim speed of a turning body.
class RotationControlledAudio final : public ControlledAudio {
public:
    static void Describe(Engine::Schema<RotationControlledAudio>& schema);

private:
    bool ReadBody(float& x, float& speed) const override;
};

}  // namespace KavoPlayset::Audio
