#pragma once

#include <cstddef>
#include <string>

namespace Engine {

/// Reads small files that the app keeps or is given (preferences, settings) whole, without ever waiting: only a
/// regular file is read, so a pipe or a device put in its place cannot block the thread, and never more than a
/// cap, so a huge file cannot take the memory or the time of a frame.
class TextFile {
public:
    enum class Status {
        Read,
        Missing,
        /// There, but it cannot be opened or read (its permissions, another owner, a read error).
        Unreadable,
        /// A folder, pipe, device or socket rather than a file.
        NotAFile,
        TooLarge,
    };

    static constexpr size_t DEFAULT_MAX_BYTES = 16u << 20;  // 16 MB

    /// Reads the whole file into text. Anything but Read leaves text empty and says why in reason.
    static Status Read(const std::string& path, std::string& text, std::string& reason,
                       size_t maxBytes = DEFAULT_MAX_BYTES);
};

}  // namespace Engine
