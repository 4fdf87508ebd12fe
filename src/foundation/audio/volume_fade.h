#pragma once

#include <functional>

#include "platform/routines/routine.h"

namespace KavoAudio {

class AudioPlayer;

/// Called with the player whose sound or fade ended; none for the global volume's fade.
using AudioPlayerDelegate = std::function<void(AudioPlayer* player)>;

/// One fade of a volume.
struct VolumeFadeParameters {
    AudioPlayerDelegate Completion;
    float Duration = 0;  // seconds at the target frame rate
    float From = 0;
    float To = 0;
};

/// The name that a host's one running fade goes by.
inline constexpr const char* FADE_ROUTINE_NAME = "RunFadeVolume";

/// Eases a volume from From to To by a fixed step each rendered frame, so that it lasts Duration seconds at
/// the frame-rate target (60 when none is set), then calls Completion with the given player.
Engine::Routine RunFadeVolumeAsync(VolumeFadeParameters parameters, std::function<void(float)> setVolume,
                                   AudioPlayer* player);

}  // namespace KavoAudio
