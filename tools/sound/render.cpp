// Render: a source file, by its ending, to a levelled and checked clip.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "dsp.h"
#include "recipe.h"
#include "score.h"
#include "score_renderer.h"
#include "sound.h"
#include "source_error.h"

namespace Sound {

namespace {

constexpr double PEAK_LIMIT_DB = -1.5;  // dBFS: a little under the check's ceiling, for the encoder's overshoot
constexpr double EDGE_FADE_SECONDS = 0.005;

bool EndsWith(const std::string& text, const std::string& ending) {
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

/// Brings a clip to its kind's loudness, unless that would push its peak past the limit.
void Level(Pcm* pcm, double level) {
    const double loudness = Loudness(*pcm);
    float peak = 0;
    for (float x : pcm->samples) {
        peak = std::max(peak, std::abs(x));
    }
    if (peak <= 0) {
        return;
    }
    const double wanted = TargetLoudness(pcm->kind) + level - loudness;
    const double allowed = PEAK_LIMIT_DB - Dsp::GainToDecibels(peak);
    const float gain = static_cast<float>(Dsp::DecibelsToGain(std::min(wanted, allowed)));
    for (float& x : pcm->samples) {
        x *= gain;
    }
}

/// A short raised-cosine fade at either end, so that a clip that stops mid-sound still stops softly.
void FadeEdges(Pcm* pcm) {
    const size_t frames = pcm->Frames();
    const size_t fade = std::min(frames / 2, static_cast<size_t>(EDGE_FADE_SECONDS * SAMPLE_RATE));
    for (size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(
            0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / static_cast<double>(fade)));
        for (int c = 0; c < pcm->channels; ++c) {
            pcm->samples[i * static_cast<size_t>(pcm->channels) + static_cast<size_t>(c)] *= gain;
            pcm->samples[(frames - 1 - i) * static_cast<size_t>(pcm->channels) + static_cast<size_t>(c)] *= gain;
        }
    }
}

Pcm RenderSource(const std::string& path) {
    if (EndsWith(path, ".music.yaml")) {
        const Score score = LoadScore(path);
        Pcm pcm = RenderScore(score, path);
        pcm.inputs = {path};
        Level(&pcm, score.level);
        return pcm;
    }
    if (!EndsWith(path, ".sound.yaml")) {
        throw SourceError(path, "a sound source ends in .sound.yaml (a recipe) or .music.yaml (a score)");
    }
    const Recipe recipe = LoadRecipe(path);
    Pcm pcm;
    pcm.kind = recipe.kind;
    pcm.samples = MixRecipe(recipe);
    pcm.inputs = recipe.inputs;
    Level(&pcm, recipe.level);
    FadeEdges(&pcm);
    return pcm;
}

}  // namespace

Pcm Render(const std::string& sourcePath, std::string* error) {
    try {
        Pcm pcm = RenderSource(sourcePath);
        const std::vector<std::string> problems = Check(pcm, pcm.kind);
        if (!problems.empty()) {
            std::string all = problems.front();
            for (size_t i = 1; i < problems.size(); ++i) {
                all += "; " + problems[i];
            }
            throw SourceError(sourcePath, all);
        }
        return pcm;
    } catch (const std::exception& e) {
        if (error != nullptr) {
            *error = e.what();
        }
        return {};
    }
}

}  // namespace Sound
