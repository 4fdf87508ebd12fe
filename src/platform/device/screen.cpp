/*
 * Holds the screen's facts as shared static state and derives the safe area and orientation from
 * the size until they are set.
 */
#include "platform/device/screen.h"

namespace Engine {

void Screen::SetSize(int width, int height) {
    s_Width = width;
    s_Height = height;
}

Rect Screen::SafeArea() {
    // Nothing here clears the flag, so an area once set outlasts later calls of SetSize.
    if (s_HasSafeArea)
        return s_SafeArea;
    return {0.0f, 0.0f, static_cast<float>(s_Width), static_cast<float>(s_Height)};
}

void Screen::SetSafeArea(const Rect& area) {
    s_SafeArea = area;
    s_HasSafeArea = true;
}

ScreenOrientation Screen::Orientation() {
    // Setting Unknown brings back the answer by shape, where a square counts as landscape.
    if (s_Orientation != ScreenOrientation::Unknown)
        return s_Orientation;
    // Without a sensor the window's shape says which way up it is.
    return s_Width >= s_Height ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
}

void Screen::SetAutorotation(bool portrait, bool portraitUpsideDown, bool landscapeLeft, bool landscapeRight) {
    s_AutorotateToPortrait = portrait;
    s_AutorotateToPortraitUpsideDown = portraitUpsideDown;
    s_AutorotateToLandscapeLeft = landscapeLeft;
    s_AutorotateToLandscapeRight = landscapeRight;
}

}  // namespace Engine
