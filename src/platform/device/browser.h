#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

/// Hands a web address to the system's browser. Only http and https addresses are passed on, and the opener is
/// started with an argument vector, never through a shell.
class Browser {
public:
    using Launcher = std::function<bool(const std::vector<std::string>& arguments)>;

    /// False when the address is refused or the opener could not be started.
    static bool Open(const std::string& url);
    /// Whether the address is one that Open passes on: http or https, with no control characters.
    static bool IsOpenable(const std::string& url);
    /// Replaces the launcher (tests); none puts the system's back.
    static void SetLauncher(Launcher launcher);

    static constexpr const char* OPENER = "xdg-open";
};

}  // namespace Engine
