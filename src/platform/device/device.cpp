/*
 * Answers questions about the screen, network and disk, mostly in the same order: a value set from
 * outside wins, then what the machine reports, then a fixed default where there is one. The set
 * values live in the optionals below, and an empty one means "ask the machine". Nothing is cached,
 * so each call sees the current state.
 */
#include "platform/device/device.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "platform/render/display.h"
#include "platform/storage/paths.h"

namespace Engine {
namespace {

constexpr Vector2Int DEFAULT_SCREEN{1136, 640};  // the default window's size
constexpr float DESKTOP_DPI = 96.0f;             // what a desktop monitor reports when the display cannot say

std::optional<Vector2Int> s_ScreenSize;
std::optional<float> s_Dpi;
std::optional<Rect> s_SafeArea;
std::optional<NetworkReachability> s_Reachability;

// Gives an empty string when the file cannot be read, which AnyInterfaceUp takes as "not up".
std::string ReadLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

// An interface other than loopback that is up, or whose state is unknown but carries a link.
bool AnyInterfaceUp() {
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception, and so "not reachable".
    for (const auto& entry : std::filesystem::directory_iterator("/sys/class/net", error)) {
        if (entry.path().filename() == "lo")
            continue;
        std::string state = ReadLine(entry.path() / "operstate");
        if (state == "up" || (state == "unknown" && ReadLine(entry.path() / "carrier") == "1"))
            return true;
    }
    return false;
}

std::filesystem::space_info DataDiskSpace() {
    std::error_code error;
    auto space = std::filesystem::space(Paths::PersistentData(), error);
    // The data folder may not exist yet, so the temporary folder's disk stands in. If that query
    // fails too, the sizes are all ones, which the callers' casts turn into -1.
    if (error)
        space = std::filesystem::space(std::filesystem::temp_directory_path(), error);
    return space;
}

}  // namespace

Vector2Int Device::ScreenSize() {
    if (s_ScreenSize)
        return *s_ScreenSize;
    if (Display::IsOpen())
        return Display::PixelSize();
    return DEFAULT_SCREEN;
}

void Device::SetScreenSize(std::optional<Vector2Int> size) {
    s_ScreenSize = size;
}

float Device::Dpi() {
    if (s_Dpi)
        return *s_Dpi;
    float dpi = 0;
    // The display is asked only once SDL's video is running, and a reported 0 counts as no answer.
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0)
        return dpi;
    return DESKTOP_DPI;
}

void Device::SetDpi(std::optional<float> dpi) {
    s_Dpi = dpi;
}

Rect Device::SafeArea() {
    if (s_SafeArea)
        return *s_SafeArea;
    // Goes through ScreenSize, so a size set from outside also shapes the default safe area.
    Vector2Int size = ScreenSize();
    return {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
}

void Device::SetSafeArea(std::optional<Rect> area) {
    s_SafeArea = area;
}

NetworkReachability Device::Reachability() {
    if (s_Reachability)
        return *s_Reachability;
    // A connection of any kind counts as local; ViaCarrierDataNetwork comes only from
    // SetReachability.
    return AnyInterfaceUp() ? NetworkReachability::ViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Device::SetReachability(std::optional<NetworkReachability> reachability) {
    s_Reachability = reachability;
}

int64_t Device::FreeDiskBytes() {
    // The space open to an ordinary user, which can be less than all that is free.
    return static_cast<int64_t>(DataDiskSpace().available);
}

int64_t Device::TotalDiskBytes() {
    return static_cast<int64_t>(DataDiskSpace().capacity);
}

void Device::Reset() {
    // Emptying the optionals sends the getters back to the machine. The values assigned after them
    // repeat the initializers in the header, so the two must change together.
    s_ScreenSize.reset();
    s_Dpi.reset();
    s_SafeArea.reset();
    s_Reachability.reset();
    s_Orientation = ScreenOrientation::LandscapeLeft;
    s_AutorotateToPortrait = false;
    s_AutorotateToPortraitUpsideDown = false;
    s_AutorotateToLandscapeLeft = true;
    s_AutorotateToLandscapeRight = true;
    s_OsVersion = DESKTOP_OS_VERSION;
}

}  // namespace Engine
