#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace Testing {

/// Runs work in a child process of its own, for what the engine allows only once a process (one window, one
/// world), and returns the text it gave back; empty when the child died.
inline std::string RunInChild(const std::function<std::string()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string text = work();
        ssize_t written = ::write(pipe[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? text : std::string();
}

}  // namespace Testing
