#pragma once

#include <string>

namespace Drive {

/// Writes what the window's back buffer holds now, after a frame drew and before it is shown, as a PNG file.
/// False, saying why, when the pixels cannot be read or the file cannot be written.
bool WriteScreenShot(const std::string& path, std::string& error);

}  // namespace Drive
