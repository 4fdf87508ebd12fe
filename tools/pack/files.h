#pragma once

#include <string>
#include <string_view>

namespace Pack {

/// The whole file, or empty when it cannot be read.
std::string ReadAll(const std::string& path);

/// Writes the file whole or not at all: through a temporary file that replaces the old one only once every byte is
/// on disk. A full disk or a folder that cannot be written throws a PackError naming the file, so that a later pack
/// never mistakes a cut file for an up-to-date one.
void WriteWhole(const std::string& path, std::string_view bytes);

}  // namespace Pack
