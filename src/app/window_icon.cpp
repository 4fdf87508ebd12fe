/*
 * Builds a 32 by 32 BMP in memory from a picture held as text and writes it into the given folder.
 * Each character picks a colour through Argb, and EncodeBmp lays the colours out behind the
 * headers, with Put writing every number. The sizes in the headers and the pixels that follow must
 * agree, so both are worked out from ICON_SIDE.
 */
#include "app/window_icon.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <vector>

namespace Pudlet {
namespace {

constexpr int ICON_SIDE = 32;  // pixels

// The picture, top row first: lagoon tile (b), cocoa head and its shade (c, d), cream muzzle (m), rose cheeks (r),
// ink eyes, nose and mouth (k), a glint in each eye (w).
constexpr std::array<std::string_view, ICON_SIDE> PICTURE = {
    "................................", "................................", "................................",
    ".......bbbbbbbbbbbbbbbbbb.......", "......bbbbbbbbbbbbbbbbbbbb......", ".....bbbbbbbbbbbbbbbbbbbbbb.....",
    "....bbbbbcbbbbbbbbbbbbcbbbbb....", "...bbbbcccccbbbbbbbbcccccbbbb...", "...bbbccccccccccccccccccccbbb...",
    "...bbbccddccccccccccccddccbbb...", "...bbbccdccccccccccccccdccbbb...", "...bbbccccccccccccccccccccbbb...",
    "...bbbbccccccccccccccccccbbbb...", "...bbbccccccccccccccccccccbbb...", "...bbbccccckcccccccckcccccbbb...",
    "...bbbcccckkwcccccckkwccccbbb...", "...bbbcccckkkcccccckkkccccbbb...", "...bbdcccckkkmmmmmmkkkccccdbb...",
    "...bbbccccckmmmkkmmmkcccccbbb...", "...bbbccrrcmmmkkkkmmmcrrccbbb...", "...bbbdrrrrmmmmmmmmmmrrrrdbbb...",
    "...bbbdcrrmmmmmmmmmmmmrrcdbbb...", "...bbbbdcccmmkmmmmkmmcccdbbbb...", "...bbbbbdcccmmkkkkmmcccdbbbbb...",
    "...bbbbbbddccmmmmmmccddbbbbbb...", "....bbbbbbddddccccddddbbbbbb....", ".....bbbbbbbbddddddbbbbbbbb.....",
    "......bbbbbbbbbbbbbbbbbbbb......", ".......bbbbbbbbbbbbbbbbbb.......", "................................",
    "................................", "................................",
};

// Colours are 0xAARRGGBB. A character without a colour of its own, such as the dots round the
// tile, gives 0, which is fully transparent.
uint32_t Argb(char key) {
    switch (key) {
        case 'b':
            return 0xFF2FA9B8;
        case 'c':
            return 0xFF8A5A3B;
        case 'd':
            return 0xFF6B432B;
        case 'm':
            return 0xFFFFF4E0;
        case 'r':
            return 0xFFF08FB1;
        case 'k':
            return 0xFF3B2F45;
        case 'w':
            return 0xFFFFFFFF;
        default:
            return 0;
    }
}

// Adds the low size bytes of value, least significant first, as BMP needs on a machine of either
// byte order. The colour 0xFF2FA9B8 goes out as B8 A9 2F FF: blue, green, red, alpha.
void Put(std::vector<uint8_t>& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A 32-bit uncompressed BMP, rows bottom first, with the alpha in the top byte of each pixel.
std::vector<uint8_t> EncodeBmp() {
    // The 14-byte file header and the 40-byte info header, 54 bytes in all.
    constexpr uint32_t headers = 14 + 40;
    constexpr uint32_t pixels = ICON_SIDE * ICON_SIDE * 4;
    std::vector<uint8_t> bytes;
    bytes.push_back('B');
    bytes.push_back('M');
    // The size of the whole file: 54 + 4096 = 4150 bytes.
    Put(bytes, headers + pixels, 4);
    Put(bytes, 0, 4);
    // Where the pixels start: right after the headers, as there is no colour table.
    Put(bytes, headers, 4);
    Put(bytes, 40, 4);
    Put(bytes, ICON_SIDE, 4);
    // A positive height tells readers that the bottom row comes first, so it goes together with
    // the downward loop below.
    Put(bytes, ICON_SIDE, 4);
    Put(bytes, 1, 2);   // planes
    Put(bytes, 32, 2);  // bits per pixel
    Put(bytes, 0, 4);   // uncompressed
    Put(bytes, pixels, 4);
    Put(bytes, 2835, 4);  // 72 dpi
    Put(bytes, 2835, 4);
    Put(bytes, 0, 4);
    Put(bytes, 0, 4);
    // A row takes 32 * 4 = 128 bytes, already a multiple of 4, so BMP's row padding is not needed.
    // Each string in PICTURE must have ICON_SIDE characters, or the pixels after it shift.
    for (int row = ICON_SIDE - 1; row >= 0; --row) {
        for (char key : PICTURE[static_cast<size_t>(row)])
            Put(bytes, Argb(key), 4);
    }
    return bytes;
}

}  // namespace

std::string WriteWindowIcon(const std::string& folder) {
    std::filesystem::path path = std::filesystem::path(folder) / "window-icon.bmp";
    std::vector<uint8_t> bytes = EncodeBmp();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A stream that failed to open stays failed through the write, so one test here covers both.
    return file ? path.string() : std::string();
}

}  // namespace Pudlet
