/*
 * Opens a file without blocking, checks its type and size through the open descriptor, and then
 * reads it in a loop. Each failure becomes a status plus a reason text, and the descriptor closes
 * itself on every return.
 */
#include "platform/storage/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Engine {
namespace {

// The shift rounds down: 16u << 20 gives "16 MB", and a cap under 1 MB gives "0 MB".
std::string Megabytes(size_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

// Closes the descriptor however the read ends.
struct Descriptor {
    int Fd = -1;
    ~Descriptor() {
        if (Fd >= 0)
            close(Fd);
    }
};

}  // namespace

TextFile::Status TextFile::Read(const std::string& path, std::string& text, std::string& reason, size_t maxBytes) {
    text.clear();
    // Non-blocking, so that opening a pipe with no writer returns at once; a regular file ignores the flag.
    Descriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.Fd < 0) {
        // Saved at once, since later library calls may change errno.
        int error = errno;
        reason = std::strerror(error);
        return error == ENOENT ? Status::Missing : Status::Unreadable;
    }
    struct stat info {};
    // Asks about the open descriptor, not the path, so the file checked is the file read even if
    // the path is replaced meanwhile.
    if (fstat(file.Fd, &info) != 0) {
        reason = std::strerror(errno);
        return Status::Unreadable;
    }
    if (!S_ISREG(info.st_mode)) {
        reason = "not a regular file";
        return Status::NotAFile;
    }
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
        reason = "larger than " + Megabytes(maxBytes);
        return Status::TooLarge;
    }
    text.resize(static_cast<size_t>(info.st_size));
    size_t got = 0;
    // read may deliver less than asked, so got tracks the progress. Bytes added after fstat are
    // not read.
    while (got < text.size()) {
        ssize_t part = read(file.Fd, text.data() + got, text.size() - got);
        if (part < 0 && errno == EINTR)
            continue;
        if (part < 0) {
            reason = std::strerror(errno);
            text.clear();
            return Status::Unreadable;
        }
        if (part == 0)
            break;  // it shrank while being read
        got += static_cast<size_t>(part);
    }
    text.resize(got);
    return Status::Read;
}

}  // namespace Engine
