#include "foundation/audio/volume_fade.h"

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/math/math.h"

namespace KavoAudio {

constexpr int DEFAULT_FRAME_RATE = 60;  // frames per second, when no target is set

Engine::Routine RunFadeVolumeAsync(VolumeFadeParameters parameters, std::function<void(float)> setVolume,
                                   AudioPlayer* player) {
    int target = Engine::Time::TargetFrameRate();
    float frameRate = static_cast<float>(target > 0 ? target : DEFAULT_FRAME_RATE);
    // A duration of 0 gives an infinite step: From now, To in the next frame.
    float step = 1.0f / (frameRate * parameters.Duration);
    float t = 0;
    setVolume(parameters.From);
    while (t < 1.0f) {
        co_await Engine::NextFrame();
        t = Engine::Math::Clamp(t + step, 0.0f, 1.0f);
        // The curve's arithmetic can miss the end by a rounding step; the last step lands on To itself.
        setVolume(t < 1.0f ? KavoEasing::Quadratic::EaseInOut(parameters.From, parameters.To, t) : parameters.To);
    }
    if (parameters.Completion)
        parameters.Completion(player);
}

}  // namespace KavoAudio
