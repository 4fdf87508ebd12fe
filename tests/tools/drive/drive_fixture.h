#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "drive/driver.h"

namespace DriveTesting {

/// Serves the fixture scene, "Assets/Tests/Fixture.scene": a main camera (64 pixels a unit at 640 high) looking at
/// a coral box two units right of and one above the centre, with a collider, that jiggles by the engine's random
/// numbers and notes the touches that begin on it.
void ServeFixtureScene();

/// The box's toy: how many touches began on it, and where the last one was.
struct ToyNotes {
    int Began = 0;
    Engine::Vector2 LastBegan{0.0f};
};
const ToyNotes& Notes();

/// The box's centre on a 1136 x 640 screen, in pixels.
inline const Engine::Vector2 BOX_ON_SCREEN{568.0f + 2 * 64.0f, 320.0f + 64.0f};

/// Opens a driver on the fixture scene.
inline std::unique_ptr<Drive::Driver> OpenOnFixture(Drive::Options options = {}) {
    ServeFixtureScene();
    options.Scene = "Fixture";
    std::string error;
    std::unique_ptr<Drive::Driver> driver = Drive::Driver::Open(options, error);
    EXPECT_TRUE(driver) << error;
    return driver;
}

inline Drive::Result RunScript(Drive::Driver& driver, const std::string& script, std::string* printed = nullptr) {
    std::ostringstream out;
    Drive::Result result = driver.Run(Drive::Script::Parse(script), out);
    if (printed)
        *printed = out.str();
    return result;
}

}  // namespace DriveTesting
