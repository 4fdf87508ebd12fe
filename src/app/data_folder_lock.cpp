/*
 * Takes a non-blocking exclusive flock on a file in the data folder and keeps the descriptor open
 * for the whole process, so the kernel holds the lock until the process ends or a lock on another
 * folder replaces it.
 */
#include "app/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace Pudlet {
namespace {

int s_Held = -1;  // the open lock file, kept for the process's life
std::string s_HeldFolder;

}  // namespace

bool DataFolderLock::Take(const std::string& folder, std::string& error) {
    // flock belongs to the open file, so opening the same lock file again would be refused by this
    // process's own lock.
    if (s_Held >= 0 && s_HeldFolder == folder)
        return true;
    std::string path = (std::filesystem::path(folder) / FILE_NAME).string();
    int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        error = "Cannot lock the data folder " + folder + ": " + std::strerror(errno) + ".";
        return false;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, since close may change errno.
        int why = errno;
        close(file);
        error = why == EWOULDBLOCK ? "Another Pudlet is already running on the data folder " + folder + "."
                                   : "Cannot lock the data folder " + folder + ": " + std::strerror(why) + ".";
        return false;
    }
    // The old folder is let go only once the new one is locked, so a failed Take leaves the
    // earlier lock in force.
    if (s_Held >= 0)
        close(s_Held);
    s_Held = file;
    s_HeldFolder = folder;
    return true;
}

}  // namespace Pudlet
