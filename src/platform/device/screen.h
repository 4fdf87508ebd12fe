#pragma once

#include "platform/math/types.h"

namespace Engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

/// The facts of the screen that scenes lay themselves out by. The window keeps size in step; a driver or a
/// test may set any of them to stand in for another device.
class Screen {
public:
    /// Pixels.
    static int Width() { return s_Width; }
    static int Height() { return s_Height; }
    static void SetSize(int width, int height);
    /// Dots per inch; 0 when the device does not say.
    static float Dpi() { return s_Dpi; }
    static void SetDpi(float dpi) { s_Dpi = dpi; }
    /// The part of the screen not covered by notches or rounded corners, in pixels from the bottom left.
    /// Follows the size until set.
    static Rect SafeArea();
    static void SetSafeArea(const Rect& area);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation) { s_Orientation = orientation; }
    /// Which orientations the screen may turn to by itself.
    static bool AutorotateToPortrait() { return s_AutorotateToPortrait; }
    static bool AutorotateToPortraitUpsideDown() { return s_AutorotateToPortraitUpsideDown; }
    static bool AutorotateToLandscapeLeft() { return s_AutorotateToLandscapeLeft; }
    static bool AutorotateToLandscapeRight() { return s_AutorotateToLandscapeRight; }
    static void SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight);

private:
    static inline int s_Width = 1136;
    static inline int s_Height = 640;
    static inline float s_Dpi = 160.0f;
    static inline bool s_HasSafeArea = false;
    static inline Rect s_SafeArea;
    static inline ScreenOrientation s_Orientation = ScreenOrientation::Unknown;
    static inline bool s_AutorotateToPortrait = false;
    static inline bool s_AutorotateToPortraitUpsideDown = false;
    static inline bool s_AutorotateToLandscapeLeft = true;
    static inline bool s_AutorotateToLandscapeRight = true;
};

}  // namespace Engine
