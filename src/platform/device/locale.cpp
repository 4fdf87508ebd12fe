/*
 * Works out the user's language from the environment on each call. LocaleVariable picks the
 * variable that counts, FromPosix turns its value into an identifier or nothing, and the two
 * public getters fall back to English when nothing is left.
 */
#include "platform/device/locale.h"

#include <cstdlib>

namespace Engine {
namespace {

constexpr const char* FALLBACK_LOCALE = "en";

// The variables that name the language of messages, strongest first (POSIX).
std::string_view LocaleVariable() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable that is set but empty is passed over. The first with a value wins even if it
        // is "C": LC_ALL=C hides LANG=de_DE, and Identifier gives "en".
        if (value && *value)
            return value;
    }
    return {};
}

}  // namespace

std::string SystemLocale::FromPosix(std::string_view name) {
    // The cut comes before the comparison so that "C.UTF-8" is also recognised as "C".
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX")
        return {};
    std::string identifier(name);
    for (char& c : identifier) {
        if (c == '_')
            c = '-';
    }
    return identifier;
}

std::string SystemLocale::Identifier() {
    std::string identifier = FromPosix(LocaleVariable());
    return identifier.empty() ? FALLBACK_LOCALE : identifier;
}

std::vector<std::string> SystemLocale::PreferredLanguages() {
    std::vector<std::string> languages;
    // LANGUAGE is honoured only alongside a real locale, as gettext does.
    const char* list = std::getenv("LANGUAGE");
    if (list && !FromPosix(LocaleVariable()).empty()) {
        std::string_view rest(list);
        // Empty and "C" entries drop out and the order stays: "de_DE::C:fr" gives "de-DE", "fr".
        while (!rest.empty()) {
            size_t colon = rest.find(':');
            std::string identifier = FromPosix(rest.substr(0, colon));
            if (!identifier.empty())
                languages.push_back(identifier);
            // The last entry has no colon. Adding 1 to npos would wrap to 0 and read the same
            // entry for ever, so the rest is emptied instead.
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    // Callers can count on at least one entry.
    if (languages.empty())
        languages.push_back(Identifier());
    return languages;
}

}  // namespace Engine
