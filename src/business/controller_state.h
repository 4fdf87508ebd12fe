#pragma once

#include <cstdint>

namespace KavoBiz {

/// Where the business module is in its one-time start and the title scene's appear and disappear calls.
enum class ControllerState : int32_t {
    Unknown = 0,             // created, one-time start not yet run
    Started = 1,             // one-time start done, no scene call yet
    SceneWillAppear = 2,     // the title is about to appear
    SceneDidAppear = 3,      // the title shows: the only state in which tiles are turned on
    SceneWillDisappear = 4,  // the title is about to go
    SceneDidDisappear = 5,   // the title has gone
};

}  // namespace KavoBiz
