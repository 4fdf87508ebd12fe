#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The user's language and region, as the environment names them.
class SystemLocale {
public:
    /// The locale identifier with a hyphen ("de_DE.UTF-8" becomes "de-DE"); "en" when the environment names none.
    static std::string Identifier();
    /// The languages the user reads, most wanted first: LANGUAGE's list, else the locale's own.
    static std::vector<std::string> PreferredLanguages();
    /// A POSIX locale name as an identifier: encoding and modifier dropped, "_" made "-". Empty for "C" and "POSIX".
    static std::string FromPosix(std::string_view name);
};

}  // namespace Engine
