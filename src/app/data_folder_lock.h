#pragma once

#include <string>

namespace Pudlet {

/// Keeps a second app off a data folder that one is using: two on one folder would each write the preferences
/// over the other's. The lock is the kernel's on an open file in the folder, so it goes with the process however
/// that ends.
class DataFolderLock {
public:
    static constexpr const char* FILE_NAME = "pudlet.lock";

    /// Takes the folder for this process (again, when it holds it already); false with one sentence in error
    /// when another process holds it or the lock file cannot be made.
    static bool Take(const std::string& folder, std::string& error);
};

}  // namespace Pudlet
