#pragma once

#include <filesystem>

namespace Testing {

/// The folder of a test's own source file, from its `__FILE__`. A compiler cache may hand the compiler the source
/// by a path relative to the build folder, where the tests do not run, so such a path is taken from there.
inline std::filesystem::path SourceFolder(const char* file) {
    std::filesystem::path path(file);
    if (path.is_relative())
        path = std::filesystem::path(PUDLET_BUILD_DATA).parent_path() / path;
    return path.lexically_normal().parent_path();
}

}  // namespace Testing
