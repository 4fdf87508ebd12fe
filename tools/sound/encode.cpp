// Clips to file bytes through libsndfile: Ogg Vorbis for the bundles, WAV for listening.
#include <ogg/ogg.h>
#include <sndfile.h>

#include <algorithm>
#include <cstring>

#include "sound.h"

namespace Sound {

namespace {

constexpr double VORBIS_QUALITY = 0.4;           // 0 .. 1: about 96 kbit/s for stereo music
constexpr uint32_t STREAM_SERIAL = 0x50756431u;  // fixed, where the encoder would pick one at random
constexpr size_t PAGE_HEADER = 27;               // bytes before an Ogg page's segment table
constexpr sf_count_t WRITE_FRAMES = 4096;        // frames handed to the encoder at a time

/// A growing byte buffer that libsndfile writes into as if it were a file.
struct MemoryFile {
    std::vector<uint8_t> bytes;
    sf_count_t position = 0;

    static sf_count_t Length(void* self) { return static_cast<sf_count_t>(Get(self).bytes.size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        MemoryFile& file = Get(self);
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? file.position : Length(self);
        file.position = std::max<sf_count_t>(0, base + offset);
        return file.position;
    }
    static sf_count_t Read(void* out, sf_count_t count, void* self) {
        MemoryFile& file = Get(self);
        const sf_count_t available = std::max<sf_count_t>(0, Length(self) - file.position);
        const sf_count_t n = std::min(count, available);
        std::memcpy(out, file.bytes.data() + file.position, static_cast<size_t>(n));
        file.position += n;
        return n;
    }
    static sf_count_t Write(const void* in, sf_count_t count, void* self) {
        MemoryFile& file = Get(self);
        const size_t end = static_cast<size_t>(file.position + count);
        if (file.bytes.size() < end) {
            file.bytes.resize(end);
        }
        std::memcpy(file.bytes.data() + file.position, in, static_cast<size_t>(count));
        file.position += count;
        return count;
    }
    static sf_count_t Tell(void* self) { return Get(self).position; }
    static MemoryFile& Get(void* self) { return *static_cast<MemoryFile*>(self); }
};

std::vector<uint8_t> Encode(const Pcm& pcm, int format, bool setQuality) {
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, &MemoryFile::Write, &MemoryFile::Tell};
    MemoryFile file;
    SF_INFO info{};
    info.samplerate = SAMPLE_RATE;
    info.channels = pcm.channels;
    info.format = format;
    SNDFILE* out = sf_open_virtual(&io, SFM_WRITE, &info, &file);
    if (out == nullptr) {
        return {};
    }
    if (setQuality) {
        double quality = VORBIS_QUALITY;
        sf_command(out, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof(quality));
    }
    // In blocks: the encoder shifts what it has not yet analysed after every block it takes, so one call with a
    // whole tune moves that tune through memory hundreds of times.
    const auto frames = static_cast<sf_count_t>(pcm.Frames());
    bool written = true;
    for (sf_count_t at = 0; written && at < frames; at += WRITE_FRAMES) {
        const sf_count_t count = std::min<sf_count_t>(WRITE_FRAMES, frames - at);
        written = sf_writef_float(out, pcm.samples.data() + at * pcm.channels, count) == count;
    }
    sf_close(out);
    return written ? file.bytes : std::vector<uint8_t>{};
}

/// Gives every page of the Ogg stream one fixed serial number and fixes each page's checksum to match.
bool FixSerial(std::vector<uint8_t>* bytes) {
    size_t at = 0;
    while (at + PAGE_HEADER <= bytes->size()) {
        uint8_t* page = bytes->data() + at;
        if (std::memcmp(page, "OggS", 4) != 0) {
            return false;
        }
        const size_t segments = page[26];
        const size_t headerLength = PAGE_HEADER + segments;
        if (at + headerLength > bytes->size()) {
            return false;
        }
        size_t bodyLength = 0;
        for (size_t i = 0; i < segments; ++i) {
            bodyLength += page[PAGE_HEADER + i];
        }
        if (at + headerLength + bodyLength > bytes->size()) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            page[14 + i] = static_cast<uint8_t>(STREAM_SERIAL >> (8 * i));
        }
        ogg_page view{page, static_cast<long>(headerLength), page + headerLength, static_cast<long>(bodyLength)};
        ogg_page_checksum_set(&view);
        at += headerLength + bodyLength;
    }
    return at == bytes->size();
}

}  // namespace

std::vector<uint8_t> EncodeOgg(const Pcm& pcm) {
    std::vector<uint8_t> bytes = Encode(pcm, SF_FORMAT_OGG | SF_FORMAT_VORBIS, true);
    if (bytes.empty() || !FixSerial(&bytes)) {
        return {};
    }
    return bytes;
}

std::vector<uint8_t> EncodeWav(const Pcm& pcm) {
    return Encode(pcm, SF_FORMAT_WAV | SF_FORMAT_PCM_16, false);
}

}  // namespace Sound
