/*
 * Opens web addresses outside the app: Open checks the address, then passes the opener command to
 * the installed launcher or, without one, to Spawn. True from Spawn means that the process
 * started, not that a page appeared.
 */
#include "platform/device/browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <thread>

#include "platform/core/log.h"

extern char** environ;

namespace Engine {
namespace {

Browser::Launcher s_Launcher;

bool Spawn(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow from arguments, which must outlive the spawn call; the null added below
    // ends the list.
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    // The opener hands the address on and ends; it is reaped aside, so that the frame never waits for it.
    std::thread([child] {
        int status = 0;
        // Without this wait the ended child would stay behind as a zombie.
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    // Only the text is lowered, so prefix must be given in lower case.
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}

}  // namespace

bool Browser::IsOpenable(const std::string& url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://"))
        return false;
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f || c == ' ')
            return false;
    return true;
}

bool Browser::Open(const std::string& url) {
    if (!IsOpenable(url)) {
        Log::Warning("Browser: refused an address that is not http or https");
        return false;
    }
    std::vector<std::string> arguments{OPENER, url};
    return s_Launcher ? s_Launcher(arguments) : Spawn(arguments);
}

void Browser::SetLauncher(Launcher launcher) {
    s_Launcher = std::move(launcher);
}

}  // namespace Engine
