#pragma once

#include <string>

namespace Pudlet {

/// What the command line asks of the app.
struct Options {
    bool Fullscreen = false;
    bool Hidden = false;  // a window nobody sees, for the script driver
    int Width = 1136;     // window size in screen points
    int Height = 640;
    std::string DataFolder;                                                    // empty: the user's XDG folders
    std::string SettingsFile;                                                  // empty: no hosts, tokens or keys
    std::string FirstScene = "Assets/Builtin/Project/Scenes/Bootstrap.scene";  // empty: the caller loads one
};

/// Reads the command line. Returns -1 when the app should run, else the exit code: 0 after --help or
/// --version, non-zero after an error, which names the option at fault.
int ParseOptions(int argc, char** argv, Options& options);

}  // namespace Pudlet
