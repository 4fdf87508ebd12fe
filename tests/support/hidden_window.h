#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/render/display.h"

namespace Testing {

/// Opens the display as a hidden window of that size, with that multisampling (0 for none). Failing to open is a
/// fatal failure: a test body behind a set-up that calls it does not run, and a test that calls it wraps the call in
/// ASSERT_NO_FATAL_FAILURE.
inline void OpenHiddenWindow(int width, int height, int samples = 0) {
    Engine::DisplayOptions options;
    options.Hidden = true;
    options.Width = width;
    options.Height = height;
    options.Samples = samples;
    std::string error;
    ASSERT_TRUE(Engine::Display::Open(options, &error)) << error;
}

}  // namespace Testing
