#pragma once

// A hidden window for the overlay's tests to draw into.

#include <gtest/gtest.h>

#include <string>

#include "platform/render/display.h"
#include "platform/scene/world.h"
#include "support/hidden_window.h"

namespace DevtoolsTesting {

using Testing::OpenHiddenWindow;

/// Each test in a hidden 1280 x 720 window, closed after it.
class WindowTest : public ::testing::Test {
protected:
    static constexpr int WIDTH = 1280;  // pixels
    static constexpr int HEIGHT = 720;  // pixels

    void SetUp() override { OpenHiddenWindow(WIDTH, HEIGHT); }
    void TearDown() override { Engine::Display::Close(); }
    static void Frame(float delta = 1.0f / 60) { Engine::World::Get().Frame(delta); }
};

}  // namespace DevtoolsTesting
