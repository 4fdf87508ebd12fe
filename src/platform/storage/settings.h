#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

/// The service settings of this build: hosts, tokens and keys by name, read from a JSON file of the form
/// {"hosts": {...}, "tokens": {...}, "keys": {...}}. Nothing is built in: a host that is not set is empty, and
/// an empty host means that no request is made.
class Settings {
public:
    /// A larger file is refused.
    static constexpr size_t MAX_FILE_BYTES = 16u << 20;

    /// Reads a settings file over the current values. On failure nothing changes and error names the file and
    /// what is wrong with it.
    static bool Load(const std::string& path, std::string* error);
    /// The same from JSON text; name stands for the file in messages.
    static bool LoadText(std::string_view text, std::string_view name, std::string* error);

    /// A base address such as "https://example.org", or empty.
    static std::string Host(std::string_view name);
    static std::string Token(std::string_view name);
    static std::string Key(std::string_view name);
    static void SetHost(std::string_view name, std::string_view value);
    static void SetToken(std::string_view name, std::string_view value);
    static void SetKey(std::string_view name, std::string_view value);

    /// Forgets every value; for tests.
    static void Clear();
};

}  // namespace Engine
