#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// Small values the app keeps between runs, by key: whole numbers, floats and texts. They live in one JSON file
/// in the data folder, read on first use and written by Save (and when the app quits).
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetString(std::string_view key, std::string_view value);

    /// Whether the key holds a value of any kind.
    static bool Has(std::string_view key);
    static void Delete(std::string_view key);
    static void DeleteAll();

    /// Writes every value to a temporary file and renames it over the old one, so that a crash mid-write
    /// leaves the last good file. False when the folder cannot be written; the reason is logged. A file that
    /// was there but could not be read (nor, when corrupt, set aside) is never saved over: the app then runs on
    /// the defaults and Save is false.
    static bool Save();

    /// The file's full path.
    static std::string FilePath();
    /// Forgets what was read so that the next call reads the file again; for tests.
    static void Reload();

    static constexpr const char* FILE_NAME = "preferences.json";
    /// A larger file is not read: it is set aside as a corrupt one would be.
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;
};

}  // namespace Engine
