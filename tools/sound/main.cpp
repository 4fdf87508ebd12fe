// pudlet-sound: renders sound sources to files for listening, and checks them as the packer does.
#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "sound.h"

namespace {

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

int RenderCommand(const std::string& in, const std::string& out) {
    std::string error;
    const Sound::Pcm pcm = Sound::Render(in, &error);
    if (!error.empty()) {
        fmt::print(stderr, "{}\n", error);
        return 1;
    }
    const std::vector<uint8_t> bytes = EndsWith(out, ".wav") ? Sound::EncodeWav(pcm) : Sound::EncodeOgg(pcm);
    std::ofstream file(out, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (bytes.empty() || !file) {
        fmt::print(stderr, "{}: cannot write\n", out);
        return 1;
    }
    return 0;
}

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
        fmt::print("{}: {:.2f} s, loudness {:.1f} dB, peak {:.1f} dBFS{}\n", source, pcm.Seconds(),
                   Sound::Loudness(pcm), 20.0 * std::log10(std::max(peak, 1e-9f)), pcm.loops ? ", loops" : "");
    }
    return failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Renders and checks Pudlet's sound sources (*.sound.yaml recipes, *.music.yaml scores)."};
    app.require_subcommand(1);
    std::string in, out;
    CLI::App* render = app.add_subcommand("render", "render a source to OUT.ogg or OUT.wav");
    render->add_option("source", in, "the source file")->required();
    render->add_option("output", out, "the clip to write")->required();
    std::vector<std::string> sources;
    CLI::App* check = app.add_subcommand("check", "render sources and report their problems");
    check->add_option("sources", sources, "the source files")->required();
    CLI11_PARSE(app, argc, argv);
    if (render->parsed()) {
        return RenderCommand(in, out);
    }
    return CheckCommand(sources);
}
