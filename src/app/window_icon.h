#pragma once

#include <string>

namespace Pudlet {

/// Writes the window's icon, an otter pup's face, as a BMP file into the folder; returns its path, or empty
/// when it cannot be written (the window then keeps the system's icon).
std::string WriteWindowIcon(const std::string& folder);

}  // namespace Pudlet
