#pragma once

#include <string>

namespace Engine {

/// Where the app keeps its files: data and cache in the user's XDG folders (or one folder given on the command
/// line), and the resources found from the executable's own place, so that it runs from any working directory.
class Paths {
public:
    /// Data that lasts: preferences, saved photos, crash records.
    static std::string PersistentData();
    /// Downloads that can be fetched again.
    static std::string Cache();
    /// Scratch files, inside the cache.
    static std::string Temporary();
    /// The packed resources that ship with the app.
    static std::string Resources();
    /// The user's pictures folder.
    static std::string Pictures();

    /// Puts data in this folder and the cache in its "cache" subfolder (the --data-dir option); empty undoes it.
    static void SetDataFolder(std::string folder);
    static void SetResources(std::string folder);
    /// Creates the data, cache and temporary folders; false with a reason when one cannot be made.
    static bool CreateFolders(std::string* error = nullptr);

    static constexpr const char* APP_FOLDER = "pudlet";
};

}  // namespace Engine
