#pragma once

#include <string>

namespace Pack {

/// Draws an SVG, or a strip of an animation's frames (a row per character and direction), to a PNG through the
/// app's own renderer in a hidden window. A size of 0 picks one from the art. On a cream backdrop, or on none
/// (`transparent`), with the art's own edge coverage kept as alpha. Throws PackError or std::runtime_error on failure.
void Preview(const std::string& source, const std::string& pngPath, int width, int height, bool transparent = false);

}  // namespace Pack
