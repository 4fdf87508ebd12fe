// pudlet-sound: renders sound sources to files for listening, and checks them as the packer does.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "meter.h"
#include "sound.h"

namespace {

// The size test comes first because the subtraction after it would wrap for a text shorter than
// the ending. The comparison is case-sensitive.
bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

// Success is judged by the error string alone, so it has to start out empty. The return value
// becomes the exit code of the process.
int RenderCommand(const std::string& in, const std::string& out) {
    std::string error;
    const Sound::Pcm pcm = Sound::Render(in, &error);
    if (!error.empty()) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    // Only an exact ".wav" ending selects WAV. Any other name, "clip.WAV" or one without an
    // extension included, gets Ogg bytes.
    const std::vector<uint8_t> bytes = EndsWith(out, ".wav") ? Sound::EncodeWav(pcm) : Sound::EncodeOgg(pcm);
    // Opening truncates the file, so it waits until the source has rendered: a source with an
    // error leaves an earlier output as it was.
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open or to write stays in its failed state, so one test after the
    // write covers both, along with an encoder that returned nothing.
    if (bytes.empty() || !file) {
        fmt::print(stderr, "{}: cannot write\n", out);
        return 1;
    }
    return 0;
}

// Goes on past a bad source so that one run reports them all. Only a render error counts as a
// failure; the loudness and peak are printed for reading and do not change the exit code.
int CheckCommand(const std::vector<std::string>& sources) {
    int failed = 0;
    for (const std::string& source : sources) {
        std::string error;
        const Sound::Pcm pcm = Sound::Render(source, &error);
        if (!error.empty()) {
            fmt::print(stderr, "{}\n", error);
            ++failed;
            continue;
        }
        float peak = 0;
        for (float x : pcm.samples) {
            peak = std::max(peak, std::abs(x));
        }
        // The floor of 1e-9 keeps the logarithm finite: a silent clip prints a peak of -180 dBFS.
        fmt::print("{}: {:.2f} s, loudness {:.1f} dB, peak {:.1f} dBFS{}\n", source, pcm.Seconds(),
                   Sound::Loudness(pcm), 20.0 * std::log10(std::max(peak, 1e-9f)), pcm.loops ? ", loops" : "");
    }
    return failed == 0 ? 0 : 1;
}

// Measure leaves minus infinity where it has no window to report, so a recording shorter than 3 s
// shows "silent" under "max 3s" even when it can be heard.
std::string Lufs(double value) {
    return std::isfinite(value) ? fmt::format("{:.1f}", value) : "silent";
}

constexpr double MOSTLY_SILENT = 0.5;  // of its 400 ms blocks

/// One line a recording, then whether they all pass: no clipped sample, no click, and integrated loudness within
/// spread of each other (none when spread is not above 0) for those that are not mostly silence.
int MeterCommand(const std::vector<std::string>& recordings, double spread) {
    // Counts failures of three sorts: one for an unreadable file, one for a recording with
    // clipping or clicks, and one for too wide a spread.
    int failed = 0;
    // Starting at opposite infinities lets the first compared recording set both ends. If none is
    // compared, loudest stays infinite and the spread is skipped below.
    double quietest = std::numeric_limits<double>::infinity();
    double loudest = -quietest;
    fmt::print("{:<28} {:>6} {:>10} {:>10} {:>10} {:>9} {:>7} {:>6} {:>6}\n", "recording", "s", "LUFS", "max 400ms",
               "max 3s", "peak dBFS", "clipped", "silent", "clicks");
    for (const std::string& path : recordings) {
        Sound::Recording recording;
        std::string error;
        if (!Sound::ReadRecording(path, &recording, &error)) {
            fmt::print(stderr, "{}\n", error);
            ++failed;
            continue;
        }
        const Sound::Reading reading = Sound::Measure(recording);
        // The full count comes first, then at most five times: seven clicks print as "7" and the
        // first five.
        std::string clicks = std::to_string(reading.clickTimes.size());
        for (size_t i = 0; i < std::min<size_t>(reading.clickTimes.size(), 5); ++i)
            clicks += fmt::format(" {:.3f}", reading.clickTimes[i]);
        fmt::print("{:<28} {:>6.1f} {:>10} {:>10} {:>10} {:>9.1f} {:>7} {:>5.0f}% {:>6}\n", path, recording.Seconds(),
                   Lufs(reading.integratedLufs), Lufs(reading.momentaryMaxLufs), Lufs(reading.shortTermMaxLufs),
                   reading.peakDbfs, reading.clippedSamples, 100.0 * reading.silentShare, clicks);
        // The conditional binds more loosely than ||, so a recording that both clips and clicks
        // adds one failure, not two.
        failed += reading.clippedSamples > 0 || !reading.clickTimes.empty() ? 1 : 0;
        // A scene of short sounds in silence (no music under them) is not compared: its figure is that of the
        // sounds alone.
        if (reading.silentShare > MOSTLY_SILENT) {
            // Only the spread ignores this recording; its clipping and clicks have already been
            // counted above.
            fmt::print("{}: mostly silence, left out of the spread\n", path);
        } else if (std::isfinite(reading.integratedLufs)) {
            quietest = std::min(quietest, reading.integratedLufs);
            loudest = std::max(loudest, reading.integratedLufs);
        }
    }
    if (std::isfinite(loudest)) {
        fmt::print("spread {:.1f} LU, from {:.1f} to {:.1f} LUFS\n", loudest - quietest, quietest, loudest);
        // With readings of -18.0 and -15.5 LUFS the distance is 2.5 LU, which fails a --spread of
        // 2 and passes one of 3.
        if (spread > 0 && loudest - quietest > spread) {
            fmt::print(stderr, "the recordings are more than {:.1f} LU apart\n", spread);
            ++failed;
        }
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders and checks Pudlet's sound sources (*.sound.yaml recipes, *.music.yaml scores)."};
    app.require_subcommand(1);
    // The options below bind to these variables by reference and fill them during parsing, so they
    // must live as long as the app object is used.
    std::string in, out;
    CLI::App* render = app.add_subcommand("render", "render a source to OUT.ogg or OUT.wav");
    render->add_option("source", in, "the source file")->required();
    render->add_option("output", out, "the clip to write")->required();
    std::vector<std::string> sources;
    CLI::App* check = app.add_subcommand("check", "render sources and report their problems");
    check->add_option("sources", sources, "the source files")->required();
    std::vector<std::string> recordings;
    double spread = 0;
    CLI::App* meter = app.add_subcommand(
        "meter", "measure recordings (pudlet-drive --wav): loudness in LUFS, peaks, clipping and clicks");
    meter->add_option("recordings", recordings, "the recordings, WAV")->required();
    meter->add_option("--spread", spread, "fail when their loudness lies more than this many LU apart")
        ->type_name("LU");
    // The macro returns from main on a bad command line and on --help, so the code after it runs
    // only with complete arguments.
    CLI11_PARSE(app, argc, argv);
    if (render->parsed()) {
        return RenderCommand(in, out);
    }
    if (meter->parsed()) {
        return MeterCommand(recordings, spread);
    }
    // Exactly one subcommand is required, so with render and meter ruled out this can only be
    // check.
    return CheckCommand(sources);
}
