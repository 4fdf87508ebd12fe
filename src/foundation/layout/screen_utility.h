#pragma once

#include "platform/math/types.h"

/// The screen metrics that layout works in: pixels, points and device classes.
namespace KavoLayout::ScreenUtility {

constexpr float PHONE_WIDTH_IN_POINTS = 480;
constexpr float PHONE_HEIGHT_IN_POINTS = 320;
constexpr float PAD_WIDTH_IN_POINTS = 1024;
constexpr float PAD_HEIGHT_IN_POINTS = 768;
constexpr float KINDLE_WIDTH_IN_POINTS = 1280;
constexpr float KINDLE_HEIGHT_IN_POINTS = 800;
constexpr float STANDARD_DPI = 167;
constexpr float STANDARD_KINDLE_DPI = 216;

/// Pixels.
Engine::Vector2 Size();
float Aspect();
float AspectFromSize(Engine::Vector2 size);
bool IsLandscape();
bool IsEditor();
/// The platform's own tablets: every device of this platform.
bool IsKindle();
bool IsPhone();
bool IsRetina();
bool IsPhoneSize(Engine::Vector2 size);
/// Pixels to a point: 1 on screens of standard density.
float PointsToPixelsRatio();
float HeightInPoints();
float CalculateHeightInPoints();
float WidthInPoints();
Engine::Vector2 SizeInPoints();

}  // namespace KavoLayout::ScreenUtility
