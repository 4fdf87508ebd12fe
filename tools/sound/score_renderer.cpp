#include "score_renderer.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "source_error.h"

namespace Sound {

namespace {

constexpr const char* DEFAULT_SOUNDFONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3";
constexpr double RING_SECONDS = 4.0;  // how long notes and reverb may ring on after the last note ends
constexpr float SILENCE = 0.0004f;    // about -68 dBFS: below this a piece that ends has ended
constexpr double END_FADE_SECONDS = 0.03;
constexpr int BLOCK_FRAMES = 512;
constexpr double SYNTH_GAIN = 0.3;  // keeps a full arrangement well inside full scale before levelling
constexpr int CC_VOLUME = 7, CC_PAN = 10, CC_REVERB = 91;

struct Event {
    size_t frame;
    int order;  // note-offs before note-ons at one instant, so that a repeated key sounds again
    int channel, key, velocity;
};

using SettingsPtr = std::unique_ptr<fluid_settings_t, decltype(&delete_fluid_settings)>;
using SynthPtr = std::unique_ptr<fluid_synth_t, decltype(&delete_fluid_synth)>;

/// What one instrument plays, on a synthesizer of its own, reverb included.
struct Part {
    std::vector<float> left, right;
    std::string error;
};

void Quiet(int, const char*, void*) {}

SettingsPtr MakeSettings() {
    SettingsPtr settings(new_fluid_settings(), &delete_fluid_settings);
    fluid_settings_setnum(settings.get(), "synth.sample-rate", SAMPLE_RATE);
    // Only the samples of the presets chosen are read and decoded, not the whole soundfont.
    fluid_settings_setint(settings.get(), "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(settings.get(), "synth.cpu-cores", 1);
    fluid_settings_setint(settings.get(), "synth.polyphony", 256);
    fluid_settings_setnum(settings.get(), "synth.gain", SYNTH_GAIN);
    fluid_settings_setint(settings.get(), "synth.chorus.active", 0);
    fluid_settings_setint(settings.get(), "synth.reverb.active", 1);
    fluid_settings_setnum(settings.get(), "synth.reverb.room-size", 0.45);
    fluid_settings_setnum(settings.get(), "synth.reverb.damp", 0.5);
    fluid_settings_setnum(settings.get(), "synth.reverb.width", 0.9);
    fluid_settings_setnum(settings.get(), "synth.reverb.level", 0.7);
    return settings;
}

/// The synthesizer's library sets up its tables and log hooks the first time; that must not race.
void SetUpSynthesizerOnce() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG}) {
            fluid_set_log_function(level, level <= FLUID_ERR ? fluid_default_log_function : Quiet, nullptr);
        }
        const SettingsPtr settings = MakeSettings();
        const SynthPtr first(new_fluid_synth(settings.get()), &delete_fluid_synth);
    });
}

size_t FrameAt(const Score& score, double beat) {
    return static_cast<size_t>(std::llround(score.Seconds(beat) * SAMPLE_RATE));
}

/// The note-ons and note-offs of one channel, in the order they are played.
std::vector<Event> Events(const Score& score, int channel) {
    std::vector<Event> events;
    for (const Note& note : score.notes) {
        if (note.channel != channel) {
            continue;
        }
        events.push_back({FrameAt(score, note.start), 1, note.channel, note.pitch, note.velocity});
        events.push_back({FrameAt(score, note.start + note.length), 0, note.channel, note.pitch, 0});
    }
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.order < b.order;
    });
    return events;
}

void Play(fluid_synth_t* synth, const std::vector<Event>& events, size_t frames, std::vector<float>* left,
          std::vector<float>* right) {
    left->assign(frames, 0.0f);
    right->assign(frames, 0.0f);
    size_t next = 0;
    for (size_t frame = 0; frame < frames;) {
        while (next < events.size() && events[next].frame <= frame) {
            const Event& e = events[next++];
            if (e.order == 0) {
                fluid_synth_noteoff(synth, e.channel, e.key);
            } else {
                fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
            }
        }
        size_t until = std::min(frames, frame + BLOCK_FRAMES);
        if (next < events.size()) {
            until = std::min(until, events[next].frame);
        }
        const int count = static_cast<int>(until - frame);
        fluid_synth_write_float(synth, count, left->data() + frame, 0, 1, right->data() + frame, 0, 1);
        frame = until;
    }
}

/// Plays one instrument's notes on a synthesizer that loads only that instrument's samples. The reverb is a
/// linear filter, so the instruments played apart and summed sound as they would played together.
Part PlayInstrument(const Instrument& instrument, const std::vector<Event>& events, size_t frames,
                    const std::string& soundfont) {
    Part part;
    const SettingsPtr settings = MakeSettings();
    const SynthPtr synth(new_fluid_synth(settings.get()), &delete_fluid_synth);
    // Without resetting the presets, loading reads no samples: only the one program chosen below is decoded.
    if (!synth || fluid_synth_sfload(synth.get(), soundfont.c_str(), 0) == FLUID_FAILED) {
        part.error = "the synthesizer cannot load " + soundfont;
        return part;
    }
    const int pan = std::clamp(static_cast<int>(std::lround(64 + instrument.pan * 63)), 0, 127);
    fluid_synth_program_change(synth.get(), instrument.channel, instrument.drums ? 0 : instrument.program);
    fluid_synth_cc(synth.get(), instrument.channel, CC_VOLUME, instrument.volume);
    fluid_synth_cc(synth.get(), instrument.channel, CC_PAN, pan);
    fluid_synth_cc(synth.get(), instrument.channel, CC_REVERB, instrument.reverb);
    Play(synth.get(), events, frames, &part.left, &part.right);
    return part;
}

/// Plays every instrument at once, each on a thread of its own, and mixes them in the score's order, so that the
/// sum never depends on which thread ends first.
void PlayScore(const Score& score, size_t frames, const std::string& soundfont, const std::string& sourcePath,
               std::vector<float>* left, std::vector<float>* right) {
    SetUpSynthesizerOnce();
    const size_t count = score.instruments.size();
    std::vector<std::vector<Event>> events(count);
    for (size_t i = 0; i < count; ++i) {
        events[i] = Events(score, score.instruments[i].channel);
    }
    std::vector<Part> parts(count);
    std::vector<std::thread> players;
    for (size_t i = 0; i < count; ++i) {
        if (!events[i].empty()) {
            players.emplace_back(
                [&, i] { parts[i] = PlayInstrument(score.instruments[i], events[i], frames, soundfont); });
        }
    }
    for (std::thread& player : players) {
        player.join();
    }
    left->assign(frames, 0.0f);
    right->assign(frames, 0.0f);
    for (const Part& part : parts) {
        if (!part.error.empty()) {
            throw SourceError(sourcePath, part.error);
        }
        for (size_t i = 0; i < part.left.size(); ++i) {
            (*left)[i] += part.left[i];
            (*right)[i] += part.right[i];
        }
    }
}

/// Folds everything past the loop's end back onto its start, round and round if the ringing outlasts the loop.
void FoldLoop(std::vector<float>* channel, size_t loopFrames) {
    for (size_t i = loopFrames; i < channel->size(); ++i) {
        (*channel)[i % loopFrames] += (*channel)[i];
    }
    channel->resize(loopFrames);
}

/// Cuts a piece that ends after its last audible sample, with a short fade so that it ends at zero.
void TrimEnd(std::vector<float>* left, std::vector<float>* right) {
    size_t end = left->size();
    while (end > 0 && std::abs((*left)[end - 1]) < SILENCE && std::abs((*right)[end - 1]) < SILENCE) {
        --end;
    }
    const size_t fade = std::min(end, static_cast<size_t>(END_FADE_SECONDS * SAMPLE_RATE));
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        (*left)[end - 1 - i] *= gain;
        (*right)[end - 1 - i] *= gain;
    }
    left->resize(end);
    right->resize(end);
}

}  // namespace

std::string SoundfontPath() {
    const char* custom = std::getenv("PUDLET_SOUNDFONT");
    return custom != nullptr && *custom != '\0' ? custom : DEFAULT_SOUNDFONT;
}

Pcm RenderScore(const Score& score, const std::string& sourcePath) {
    const std::string soundfont = SoundfontPath();
    if (!std::filesystem::exists(soundfont)) {
        throw SourceError(sourcePath, "no soundfont at " + soundfont + " (install fluidr3mono-gm-soundfont)");
    }
    const size_t loopFrames = FrameAt(score, score.beats);
    size_t lastFrame = loopFrames;
    for (const Note& note : score.notes) {
        lastFrame = std::max(lastFrame, FrameAt(score, note.start + note.length));
    }
    std::vector<float> left, right;
    PlayScore(score, lastFrame + static_cast<size_t>(RING_SECONDS * SAMPLE_RATE), soundfont, sourcePath, &left, &right);
    if (score.loops) {
        FoldLoop(&left, loopFrames);
        FoldLoop(&right, loopFrames);
    } else {
        TrimEnd(&left, &right);
    }
    Pcm pcm;
    pcm.channels = 2;
    pcm.loops = score.loops;
    pcm.kind = Kind::Music;
    pcm.samples.resize(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        pcm.samples[2 * i] = left[i];
        pcm.samples[2 * i + 1] = right[i];
    }
    return pcm;
}

}  // namespace Sound
