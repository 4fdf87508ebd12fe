/*
 * Converts dates to and from text in two separate ways. Fixed invariant forms are written by the
 * engine's formatter and read by Scan, which matches text against a pattern character by
 * character, with ScanDate turning the numbers into a date. Localised text goes through Format,
 * which expands a pattern letter by letter with the names of a CultureInfo. ToLocalizedString
 * picks the culture from the given language and falls back to the device's when Format throws. The
 * parsers report failure by false, by an exception or by a minimum date, depending on the function
 * called.
 */
#include "foundation/data/date_time_util.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

#include "foundation/data/culture_info.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/locale.h"

namespace KavoUtils::DateTimeUtil {
namespace {

constexpr int DAYS_IN_WEEK = CultureInfo::DAYS_IN_WEEK;
constexpr int MONTHS = CultureInfo::MONTHS;
constexpr int NOON = 12;

bool Valid(const Engine::DateTime& d) {
    // The month bound is what lets Format use Month - 1 as an index into twelve names.
    return d.Month >= 1 && d.Month <= MONTHS && d.Day >= 1 && d.Day <= 31 && d.Hour >= 0 && d.Hour < 24 &&
           d.Minute >= 0 && d.Minute < 60 && d.Second >= 0 && d.Second < 60 && d.Millisecond >= 0 &&
           d.Millisecond < 1000;
}

/// Reads digits and literal characters against a pattern where 'd' stands for one digit.
bool Scan(std::string_view text, std::string_view pattern, std::vector<int>& fields) {
    // Equal lengths let one index walk both strings, and rule out missing zeros and trailing text:
    // 2024-5-1 doesn't fit dddd-dd-dd.
    if (text.size() != pattern.size())
        return false;
    int current = 0;
    bool inField = false;
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == 'd') {
            if (!std::isdigit(static_cast<unsigned char>(text[i])))
                return false;
            current = current * 10 + (text[i] - '0');
            inField = true;
            continue;
        }
        if (text[i] != pattern[i])
            return false;
        if (inField)
            fields.push_back(current);
        current = 0;
        inField = false;
    }
    // Closes a number that ends the text, as the day does in 2024-05-01; a final Z would have
    // closed it already.
    if (inField)
        fields.push_back(current);
    return true;
}

bool ScanDate(std::string_view text, std::string_view pattern, Engine::DateTime& out) {
    std::vector<int> f;
    if (!Scan(text, pattern, f))
        return false;
    Engine::DateTime d{};
    // Fields come in the fixed order year to millisecond, and those a shorter pattern lacks get
    // their lowest value: 2024-05-01 13:45 gets 0 seconds and 0 milliseconds.
    d.Year = f.size() > 0 ? f[0] : 1;
    d.Month = f.size() > 1 ? f[1] : 1;
    d.Day = f.size() > 2 ? f[2] : 1;
    d.Hour = f.size() > 3 ? f[3] : 0;
    d.Minute = f.size() > 4 ? f[4] : 0;
    d.Second = f.size() > 5 ? f[5] : 0;
    d.Millisecond = f.size() > 6 ? f[6] : 0;
    if (!Valid(d))
        return false;
    // Written only now, so a failed attempt leaves the caller's value as it was and the next
    // pattern can be tried.
    out = d;
    return true;
}

constexpr std::string_view UNIVERSAL = "dddd-dd-dd dd:dd:ddZ";
constexpr std::string_view ISO8601 = "dddd-dd-ddTdd:dd:dd.dddZ";
/// The general parse: the usual invariant spellings of a date with or without its time.
constexpr std::string_view GENERAL[] = {"dddd-dd-ddTdd:dd:dd.dddZ", "dddd-dd-ddTdd:dd:ddZ", "dddd-dd-ddTdd:dd:dd",
                                        "dddd-dd-dd dd:dd:dd",      "dddd-dd-dd dd:dd",     "dddd-dd-dd"};

/// Sunday 0 .. Saturday 6, by the days since the epoch (a Thursday).
int WeekDay(const Engine::DateTime& d) {
    constexpr int64_t MS_PER_DAY = 86'400'000;
    constexpr int EPOCH_WEEKDAY = 4;
    int64_t days = d.ToUnixMilliseconds() / MS_PER_DAY;
    // Division rounds toward zero, so a time before the epoch needs one day less: -1 millisecond
    // gives day 0, then -1, and the result is 3, Wednesday.
    if (d.ToUnixMilliseconds() < 0 && d.ToUnixMilliseconds() % MS_PER_DAY != 0)
        --days;
    // The second remainder handles a negative sum: day -10 gives -6, then 1, Monday.
    return static_cast<int>(((days + EPOCH_WEEKDAY) % DAYS_IN_WEEK + DAYS_IN_WEEK) % DAYS_IN_WEEK);
}

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

/// Whether a pattern writes the day as a number, outside its quoted text: months then take their genitive form.
bool HasDayNumber(std::string_view pattern) {
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            // Quoted text is skipped, so the d in 'de' doesn't count; an unclosed quote ends the
            // search here and makes Format throw later.
            size_t end = pattern.find(c, i + 1);
            i = end == std::string_view::npos ? pattern.size() : end + 1;
            continue;
        }
        if (c == '\\') {
            i += 2;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        // One or two d's write the day number, three or more the week day's name, which leaves the
        // month in its plain form.
        if (c == 'd' && run <= 2)
            return true;
        i += run;
    }
    return false;
}

/// The first UTF-8 character of some text.
std::string_view FirstCharacter(std::string_view text) {
    if (text.empty())
        return text;
    auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells how long the character is: 午 starts with 0xE5 and takes three bytes.
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(length, text.size()));
}

/// Seconds' fractions to `digits` places (up to 7): the milliseconds, then zeros.
std::string Fraction(int milliseconds, size_t digits) {
    constexpr size_t PLACES = 7;
    std::string all = Padded(milliseconds, 3) + std::string(PLACES - 3, '0');
    // Cuts rather than rounds: 56 milliseconds become 0560000, and two digits of that are 05.
    return all.substr(0, std::min(digits, PLACES));
}

std::string Format(const Engine::DateTime& d, std::string_view format, const CultureInfo& culture) {
    if (!Valid(d))
        throw FormatError("The date is outside the calendar.");
    // One letter alone is one of the culture's standard patterns; the culture-free ones write invariant names.
    std::string standard;
    const CultureInfo* names = &culture;
    std::string_view pattern = format;
    if (format.size() == 1) {
        standard = culture.StandardPattern(format[0]);
        if (standard.empty())
            throw FormatError("Input string was not in a correct format.");
        // Only the names change; the patterns these letters give are already the same in all
        // cultures.
        if (std::string_view("sSuUoOrR").find(format[0]) != std::string_view::npos)
            names = &CultureInfo::Invariant();
        // This views the string declared outside the branch, which has to live until the loop
        // below is done.
        pattern = standard;
    }
    // Decided for the whole pattern before writing, since the day may come after the month.
    bool genitive = HasDayNumber(pattern);
    const size_t month = static_cast<size_t>(d.Month - 1);
    const auto weekDay = static_cast<size_t>(WeekDay(d));
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    const int hour12 = d.Hour % NOON == 0 ? NOON : d.Hour % NOON;
    auto number = [](int value, size_t run) { return Padded(value, static_cast<int>(std::min<size_t>(run, 2))); };
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos)
                throw FormatError("An unclosed quote in the date format.");
            out += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        if (c == '\\' || c == '%') {
            // "\x" writes x; "%d" is the custom "d" where a lone "d" would be the standard pattern.
            if (c == '\\' && i + 1 < pattern.size())
                out += pattern[i + 1];
            i += c == '\\' ? 2 : 1;
            continue;
        }
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        i += run;
        switch (c) {
            case 'y':
                // For 2005, y gives 5, yy gives 05 and yyyy gives 2005.
                out += run == 1   ? std::to_string(d.Year % 100)
                       : run == 2 ? Padded(d.Year % 100, 2)
                                  : Padded(d.Year, static_cast<int>(run));
                break;
            case 'M':
                if (run >= 4)
                    out += (genitive ? names->GenitiveMonths : names->Months)[month];
                else if (run == 3)
                    out += (genitive ? names->AbbreviatedGenitiveMonths : names->AbbreviatedMonths)[month];
                else
                    out += number(d.Month, run);
                break;
            case 'd':
                out += run >= 4   ? names->Days[weekDay]
                       : run == 3 ? names->AbbreviatedDays[weekDay]
                                  : number(d.Day, run);
                break;
            case 'H':
                out += number(d.Hour, run);
                break;
            case 'h':
                out += number(hour12, run);
                break;
            case 'm':
                out += number(d.Minute, run);
                break;
            case 's':
                out += number(d.Second, run);
                break;
            case 'f':
                out += Fraction(d.Millisecond, run);
                break;
            case 'F': {
                std::string digits = Fraction(d.Millisecond, run);
                // Trailing zeros go: 120 milliseconds under FFF give 12. With zeros alone the
                // search returns npos, which wraps to 0 when 1 is added, and nothing is written.
                out += digits.substr(0, digits.find_last_not_of('0') + 1);
                break;
            }
            case 't': {
                std::string_view designator = d.Hour < NOON ? names->Am : names->Pm;
                out += run == 1 ? FirstCharacter(designator) : designator;
                break;
            }
            case '/':
                for (size_t k = 0; k < run; ++k)
                    out += names->DateSeparator;
                break;
            default:
                // Other characters are copied byte by byte, so text in UTF-8 passes through
                // intact.
                out.append(run, c);
        }
    }
    return out;
}

/// Upper-cases the first character where it has a capital: ASCII, Latin-1 letters and Cyrillic.
std::string CapitalizeFirst(std::string text) {
    if (text.empty())
        return text;
    auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        text[0] = static_cast<char>(std::toupper(lead));
        return text;
    }
    if (lead >= 0xE0 || text.size() < 2)
        return text;  // CJK and the like have no case
    // Joins the two bytes into a code point: м, 0xD0 0xBC, becomes 0x43C, and its capital М is
    // 0x41C.
    char32_t code = ((lead & 0x1Fu) << 6) | (static_cast<unsigned char>(text[1]) & 0x3Fu);
    char32_t upper = code;
    // 0xF7 is the division sign, which sits among the Latin-1 letters; ÿ, 0xFF, is left out
    // because its capital isn't 0x20 below.
    if ((code >= 0xE0 && code <= 0xFE && code != 0xF7) || (code >= 0x430 && code <= 0x44F))
        upper = code - 0x20;
    else if (code >= 0x450 && code <= 0x45F)
        upper = code - 0x50;
    // Both bytes are rewritten, since the lead can change as well: я is 0xD1 0x8F and Я is 0xD0
    // 0xAF. The capitals stay within the two-byte range, so the length holds.
    text[0] = static_cast<char>(0xC0 | (upper >> 6));
    text[1] = static_cast<char>(0x80 | (upper & 0x3F));
    return text;
}

}  // namespace

std::string ToString(const Engine::DateTime& v) {
    // Milliseconds are dropped, so a date read back from this text has none.
    return Engine::Format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", v.Year, v.Month, v.Day, v.Hour, v.Minute, v.Second);
}

bool TryParse(std::string_view value, Engine::DateTime& dateTime) {
    if (ScanDate(value, UNIVERSAL, dateTime))
        return true;
    // The patterns differ in length or in a literal, so at most one fits and their order doesn't
    // affect the result.
    for (std::string_view pattern : GENERAL)
        if (ScanDate(value, pattern, dateTime))
            return true;
    return false;
}

Engine::DateTime ToDateTime(std::string_view value) {
    Engine::DateTime result;
    return TryParse(value, result) ? result : MIN_DATE_TIME;
}

std::string ToIso8601String(const Engine::DateTime& v) {
    return Engine::Format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", v.Year, v.Month, v.Day, v.Hour, v.Minute,
                          v.Second, v.Millisecond);
}

Engine::DateTime Iso8601StringToDateTime(std::string_view value) {
    Engine::DateTime result;
    if (!ScanDate(value, ISO8601, result))
        throw FormatError("String '" + std::string(value) + "' was not recognized as a valid DateTime.");
    return result;
}

bool TryParseIso8601StringToDateTime(std::string_view value, Engine::DateTime& result) {
    return ScanDate(value, ISO8601, result);
}

Engine::DateTime ToUtcDateTime(double millisecondsSinceEpoch) {
    return Engine::DateTime::FromUnixMilliseconds(static_cast<int64_t>(millisecondsSinceEpoch));
}

double ToUtcMillisecondsSinceEpoch(const Engine::DateTime& dateTime) {
    return static_cast<double>(dateTime.ToUnixMilliseconds());
}

double UtcNowMillisecondsSinceEpoch() {
    return ToUtcMillisecondsSinceEpoch(Engine::Dates::UtcNow());
}

std::string CultureFor(std::string_view id) {
    static const std::map<std::string, std::string, std::less<>> table = {
        {"zh-Hant", "zh-HK"}, {"zh-Hans", "zh-CN"}, {"es", "es-ES"},    {"ru", "ru-RU"},
        {"fr", "fr-FR"},      {"de", "de-DE"},      {"pt-BR", "pt-BR"}, {"ja", "ja-JP"},
    };
    auto found = table.find(id);
    // Any language not in the table, plain English included, gets en-US. Every name returned here
    // has an entry in the culture table, so ToLocalizedString can dereference the lookup without a
    // check.
    return found == table.end() ? "en-US" : found->second;
}

std::string ToLocalizedString(const Engine::DateTime& dateTime, std::string_view activeLanguageIdentifier,
                              std::string_view dateTimeFormat, bool capitalizeFirstLetter) {
    std::string text;
    try {
        text = Format(dateTime, dateTimeFormat, *CultureInfo::Find(CultureFor(activeLanguageIdentifier)));
    } catch (const FormatError& error) {
        Engine::Log::Error("{0}", error.what());
        const CultureInfo* device = CultureInfo::Find(Engine::SystemLocale::Identifier());
        // The device's culture may be unknown, hence the second choice. An exception from this
        // attempt goes on to the caller.
        text = Format(dateTime, dateTimeFormat, device ? *device : *CultureInfo::Find("en-US"));
    }
    return capitalizeFirstLetter ? CapitalizeFirst(std::move(text)) : text;
}

}  // namespace KavoUtils::DateTimeUtil
