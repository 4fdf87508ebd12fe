#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/math/types.h"

namespace Engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    AutoRotation = 5
};
enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };
enum class RuntimePlatform { Android = 11 };

/// Facts about the screen and the device that the app reads, each settable from outside so that a script runs
/// the same anywhere.
class Device {
public:
    /// The drawable's size in pixels: what was set, else the open window's, else the default window's.
    static Vector2Int ScreenSize();
    static void SetScreenSize(std::optional<Vector2Int> size);
    /// Dots per inch: what was set, else the display's own, else a desktop monitor's.
    static float Dpi();
    static void SetDpi(std::optional<float> dpi);
    /// The part of the screen clear of notches and bars, in pixels from the bottom left; the whole screen unless set.
    static Rect SafeArea();
    static void SetSafeArea(std::optional<Rect> area);

    static ScreenOrientation Orientation() { return s_Orientation; }
    static void SetOrientation(ScreenOrientation orientation) { s_Orientation = orientation; }
    static bool AutorotateToPortrait() { return s_AutorotateToPortrait; }
    static void SetAutorotateToPortrait(bool allowed) { s_AutorotateToPortrait = allowed; }
    static bool AutorotateToPortraitUpsideDown() { return s_AutorotateToPortraitUpsideDown; }
    static void SetAutorotateToPortraitUpsideDown(bool allowed) { s_AutorotateToPortraitUpsideDown = allowed; }
    static bool AutorotateToLandscapeLeft() { return s_AutorotateToLandscapeLeft; }
    static void SetAutorotateToLandscapeLeft(bool allowed) { s_AutorotateToLandscapeLeft = allowed; }
    static bool AutorotateToLandscapeRight() { return s_AutorotateToLandscapeRight; }
    static void SetAutorotateToLandscapeRight(bool allowed) { s_AutorotateToLandscapeRight = allowed; }

    /// The app is written for one mobile platform and the desktop stands in for it.
    static RuntimePlatform Platform() { return RuntimePlatform::Android; }
    static const char* PlatformName() { return "Android"; }
    /// The platform's API level as the app judges devices by it.
    static int OsVersion() { return s_OsVersion; }
    static void SetOsVersion(int level) { s_OsVersion = level; }

    /// Whether a network is up, judged from the machine's own interfaces without sending anything, unless set.
    static NetworkReachability Reachability();
    static void SetReachability(std::optional<NetworkReachability> reachability);

    /// Free and total bytes of the disk that holds the data folder.
    static int64_t FreeDiskBytes();
    static int64_t TotalDiskBytes();

    /// Puts every setting back to its default; for tests.
    static void Reset();

    static constexpr int DESKTOP_OS_VERSION = 34;  // a current API level: the desktop is no old, slow device

private:
    static inline ScreenOrientation s_Orientation = ScreenOrientation::LandscapeLeft;
    static inline bool s_AutorotateToPortrait = false;
    static inline bool s_AutorotateToPortraitUpsideDown = false;
    static inline bool s_AutorotateToLandscapeLeft = true;
    static inline bool s_AutorotateToLandscapeRight = true;
    static inline int s_OsVersion = DESKTOP_OS_VERSION;
};

}  // namespace Engine
