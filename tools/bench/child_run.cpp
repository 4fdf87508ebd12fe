/*
 * Runs this same executable again as a child process and gathers the figures it measures through a
 * pipe. RunChild forks, puts the pipe's write end on a fixed descriptor and execs; in the new
 * image Report writes its lines there. The parent reads until the pipe closes, and only then waits
 * for the exit status and parses the text.
 */
#include "bench/child_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <sstream>

namespace Bench {
namespace {

constexpr int REPORT_FD = 3;  // where a child writes its figures, one "name value" a line

}  // namespace

long long MonotonicNanoseconds() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Report(const std::string& name, double value) {
    // The name must hold no whitespace, since RunChild splits the text on it.
    std::string line = name + " " + std::to_string(value) + "\n";
    (void)!write(REPORT_FD, line.data(), line.size());
}

Figures RunChild(const std::vector<std::string>& arguments, const std::string& logPath, std::string& error) {
    int channel[2];
    if (pipe(channel) != 0) {
        error = "cannot make a pipe";
        return {};
    }
    std::fflush(nullptr);  // else the child would write out what this process has yet to
    pid_t child = fork();
    if (child < 0) {
        error = "cannot start a child run";
        return {};
    }
    if (child == 0) {
        int log = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (log >= 0) {
            dup2(log, STDOUT_FILENO);
            dup2(log, STDERR_FILENO);
        }
        // The read end may itself sit on the report's number, which dup2 then closes.
        dup2(channel[1], REPORT_FD);
        // With the pipe on 3 and 4, dup2(4, 3) has made 3 the write end, so only 4 is closed.
        if (channel[0] != REPORT_FD)
            close(channel[0]);
        if (channel[1] != REPORT_FD)
            close(channel[1]);
        std::vector<std::string> copies = arguments;
        std::vector<char*> argv;
        std::string self = "/proc/self/exe";
        argv.push_back(self.data());
        for (std::string& argument : copies)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        execv(self.c_str(), argv.data());
        // Reached only if execv fails; the non-zero status makes the parent set error.
        _exit(127);
    }
    // While the parent held a write end, read would never see end of file.
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    Figures figures;
    std::istringstream lines(text);
    std::string name;
    double value = 0;
    while (lines >> name >> value)
        figures[name] = value;
    // Death by a signal counts as failure too; figures already read are still returned.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        error = "the run " + arguments.front() + " failed; its log is " + logPath;
    return figures;
}

}  // namespace Bench
