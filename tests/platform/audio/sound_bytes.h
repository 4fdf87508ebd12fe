/*
 * Makes encoded sound bytes for the audio tests by letting libsndfile write a temporary file and
 * reading that back.
 */
#pragma once

#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace Testing {

/// Interleaved samples in -1..1 packed as a sound file of the given libsndfile format, as a bundle holds it.
inline std::vector<uint8_t> EncodeSound(int format, const std::vector<float>& samples, int channels, int rate) {
    // The process id keeps test runs side by side apart, but calls within one process share the
    // name and must not overlap.
    auto path = std::filesystem::temp_directory_path() / ("clip-" + std::to_string(::getpid()) + ".snd");
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (!file)
        return {};
    // libsndfile counts frames here, so 600 values in 6 channels are written as 100.
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()) / channels);
    // Closing completes the file, so it must come before the read.
    sf_close(file);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace Testing
