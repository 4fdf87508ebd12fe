#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

class AudioClip;
class AudioSource;
class AudioStream;

/// Where mixed sound goes.
enum class AudioOutput {
    None,      // no mixer at all: sources keep time by the simulated clock and stay silent
    Speakers,  // a real device, mixing in real time
    Loopback,  // mixed by the frame, by the simulated clock, into memory (and a WAV file while capturing)
};

/// The app's one sound output, on OpenAL Soft. It opens on first use. Headless runs, and machines with no sound
/// device, mix through the loopback device, so that clips end by simulated time and the mix can be written out.
class Audio {
public:
    /// Asks for the loopback output. Read when the output opens; SDL_AUDIODRIVER=dummy asks for it too.
    static void SetHeadless(bool headless);
    static AudioOutput Output();
    /// Output frames per second.
    static int OutputRate();
    static int OutputChannels();
    /// Frames mixed so far by the loopback output.
    static int64_t MixedFrames();

    /// Writes everything the loopback output mixes from now on to a 16-bit WAV file. Fails, saying why, on
    /// speakers or when the file cannot be opened.
    static bool StartCapture(const std::string& path, std::string* error = nullptr);
    /// Finishes the WAV file. Harmless when not capturing.
    static void StopCapture();
    static bool IsCapturing();

    /// Seconds of sound time so far: what the mixer has been asked to play.
    static double Clock();

    // Used by sources.
    static void Track(AudioSource& source);
    static void Untrack(AudioSource& source);
    /// Takes over a voice that is sounding and fades it to silence within a few milliseconds, then stops and
    /// deletes it: cut off in the middle of a wave, a sound clicks. The clip and the stream it plays are kept
    /// until then.
    static void FadeOut(unsigned voice, std::shared_ptr<AudioClip> clip, std::unique_ptr<AudioStream> stream);
    /// Changes whenever the output is reopened, so that clips know their buffers are stale.
    static uint64_t Generation();
    static void ApplyListenerVolume(float volume);
    /// False when sound plays on no mixer at all.
    static bool HasMixer();
    /// Starts what was asked to play, mixes up to the frame's time and reports clips that ended. Runs at the
    /// end of every frame once the output is open.
    static void Mix();
};

}  // namespace Engine
