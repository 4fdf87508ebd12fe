#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/device/date_time.h"

/// Date-time text in fixed invariant forms, epoch milliseconds, and dates written for a language.
namespace KavoUtils::DateTimeUtil {

/// Text that is not in the form asked for.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The earliest date-time: what failed parses give.
inline constexpr Engine::DateTime MIN_DATE_TIME{1, 1, 1, 0, 0, 0, 0};

/// "2024-05-01 13:45:00Z"; the value is written as it is, not converted to UTC.
std::string ToString(const Engine::DateTime& value);
/// That form first, then the usual invariant forms of a date with an optional time.
bool TryParse(std::string_view value, Engine::DateTime& dateTime);
/// The parse, or MIN_DATE_TIME.
Engine::DateTime ToDateTime(std::string_view value);
/// "2024-05-01T13:45:00.123Z", without conversion to UTC.
std::string ToIso8601String(const Engine::DateTime& value);
/// Exactly that form; FormatError for anything else.
Engine::DateTime Iso8601StringToDateTime(std::string_view value);
bool TryParseIso8601StringToDateTime(std::string_view value, Engine::DateTime& result);
Engine::DateTime ToUtcDateTime(double millisecondsSinceEpoch);
double ToUtcMillisecondsSinceEpoch(const Engine::DateTime& dateTime);
double UtcNowMillisecondsSinceEpoch();

/// The culture a language identifier writes dates in; exact matches only, else "en-US".
std::string CultureFor(std::string_view activeLanguageIdentifier);
/// Formats in the culture of the language (CultureInfo): one letter is a standard pattern ("d", "D", "t", "T",
/// "f", "F", "g", "G", "M", "Y", and the culture-free "s", "u", "o", "r"); longer text is a custom pattern of y, M,
/// d, H, h, m, s, f, F, t, "/" (the culture's date separator), quoted literals, "\x" and "%x". Months after a day
/// number take their genitive form. A failure is logged and the text is formatted again in the device's culture;
/// a second failure reaches the caller as FormatError. Capitalising upper-cases a first Latin or Cyrillic letter.
std::string ToLocalizedString(const Engine::DateTime& dateTime, std::string_view activeLanguageIdentifier,
                              std::string_view dateTimeFormat, bool capitalizeFirstLetter);

}  // namespace KavoUtils::DateTimeUtil
