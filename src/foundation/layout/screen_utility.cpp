/*
 * Reports the screen in pixels and in points and sorts the device into classes. No measurement is
 * stored here, so each call reads the current screen. The sizes in points rest on
 * PointsToPixelsRatio, which on dense screens fixes how many points the short side has for each
 * device class.
 */
#include "foundation/layout/screen_utility.h"

#include <algorithm>

#include "foundation/layout/device_type_detection.h"
#include "platform/device/device.h"

namespace KavoLayout::ScreenUtility {

constexpr float KINDLE_POINTS_SHORT_SIDE = 800;  // points along the smaller side of this platform's screens
constexpr float PHONE_POINTS_SHORT_SIDE = 320;
constexpr float PAD_POINTS_SHORT_SIDE = 768;

namespace {
bool IsAndroid() {
    return Engine::Device::Platform() == Engine::RuntimePlatform::Android;
}
float RetinaDpi() {
    return IsAndroid() ? STANDARD_KINDLE_DPI : STANDARD_DPI;
}
}  // namespace

Engine::Vector2 Size() {
    return Engine::Vector2(Engine::Device::ScreenSize());
}

float Aspect() {
    return AspectFromSize(Size());
}

float AspectFromSize(Engine::Vector2 size) {
    return size.x / size.y;
}

bool IsLandscape() {
    return Size().x > Size().y;
}

bool IsEditor() {
    return false;  // the app has no editor build
}

bool IsKindle() {
    return IsAndroid();
}

bool IsPhone() {
    // An Android device is never a phone here, however small, while IsPhoneSize judges the size
    // alone.
    return !IsAndroid() && IsPhoneSize(Size());
}

bool IsRetina() {
    return Engine::Device::Dpi() > RetinaDpi();
}

bool IsPhoneSize(Engine::Vector2 size) {
    return DeviceTypeDetection::IsPhoneSize(size);
}

float PointsToPixelsRatio() {
    // This is the threshold of IsRetina, so a screen that is not retina has one pixel to a point.
    if (Engine::Device::Dpi() <= RetinaDpi())
        return 1.0f;
    float shortSide = std::min(Size().x, Size().y);
    if (IsAndroid())
        return shortSide / KINDLE_POINTS_SHORT_SIDE;
    // A 1136x640 phone at 326 dpi gets 640 / 320 = 2 pixels to a point.
    return shortSide / (IsPhone() ? PHONE_POINTS_SHORT_SIDE : PAD_POINTS_SHORT_SIDE);
}

float CalculateHeightInPoints() {
    return Size().y / PointsToPixelsRatio();
}

float HeightInPoints() {
    return CalculateHeightInPoints();
}

float WidthInPoints() {
    // One ratio serves both axes: 320 points high at an aspect of 1.775 is 568 points wide.
    return HeightInPoints() * Aspect();
}

Engine::Vector2 SizeInPoints() {
    return {HeightInPoints() * Aspect(), HeightInPoints()};
}

}  // namespace KavoLayout::ScreenUtility
