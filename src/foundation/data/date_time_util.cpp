#include "foundation/data/date_time_util.h"

#include <array>
#include <cctype>
#include <cstdio>
#include <map>

#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/device/locale.h"

namespace KavoUtils::DateTimeUtil {
namespace {

constexpr int DAYS_IN_WEEK = 7;
constexpr int MONTHS = 12;
constexpr int NOON = 12;

bool Valid(const Engine::DateTime& d) {
    return d.Month >= 1 && d.Month <= MONTHS && d.Day >= 1 && d.Day <= 31 && d.Hour >= 0 && d.Hour < 24 &&
           d.Minute >= 0 && d.Minute < 60 && d.Second >= 0 && d.Second < 60 && d.Millisecond >= 0 &&
           d.Millisecond < 1000;
}

/// Reads digits and literal characters against a pattern where 'd' stands for one digit.
bool Scan(std::string_view text, std::string_view pattern, std::vector<int>& fields) {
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
    if (inField)
        fields.push_back(current);
    return true;
}

bool ScanDate(std::string_view text, std::string_view pattern, Engine::DateTime& out) {
    std::vector<int> f;
    if (!Scan(text, pattern, f))
        return false;
    Engine::DateTime d{};
    d.Year = f.size() > 0 ? f[0] : 1;
    d.Month = f.size() > 1 ? f[1] : 1;
    d.Day = f.size() > 2 ? f[2] : 1;
    d.Hour = f.size() > 3 ? f[3] : 0;
    d.Minute = f.size() > 4 ? f[4] : 0;
    d.Second = f.size() > 5 ? f[5] : 0;
    d.Millisecond = f.size() > 6 ? f[6] : 0;
    if (!Valid(d))
        return false;
    out = d;
    return true;
}

constexpr std::string_view UNIVERSAL = "dddd-dd-dd dd:dd:ddZ";
constexpr std::string_view ISO8601 = "dddd-dd-ddTdd:dd:dd.dddZ";
/// The general parse: the usual invariant spellings of a date with or without its time.
constexpr std::string_view GENERAL[] = {"dddd-dd-ddTdd:dd:dd.dddZ", "dddd-dd-ddTdd:dd:ddZ", "dddd-dd-ddTdd:dd:dd",
                                        "dddd-dd-dd dd:dd:dd",      "dddd-dd-dd dd:dd",     "dddd-dd-dd"};

/// Month and day names of a culture.
struct Culture {
    std::array<const char*, MONTHS> Months;
    std::array<const char*, DAYS_IN_WEEK> Days;  // from Sunday
    const char* Am;
    const char* Pm;
};

const std::map<std::string, Culture>& Cultures() {
    static const std::map<std::string, Culture> cultures = {
        {"en-US",
         {{"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November",
           "December"},
          {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
          "AM",
          "PM"}},
        {"de-DE",
         {{"Januar", "Februar", "März", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November",
           "Dezember"},
          {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
          "",
          ""}},
        {"fr-FR",
         {{"janvier", "février", "mars", "avril", "mai", "juin", "juillet", "août", "septembre", "octobre", "novembre",
           "décembre"},
          {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
          "",
          ""}},
        {"es-ES",
         {{"enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre", "octubre",
           "noviembre", "diciembre"},
          {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
          "a. m.",
          "p. m."}},
        {"pt-BR",
         {{"janeiro", "fevereiro", "março", "abril", "maio", "junho", "julho", "agosto", "setembro", "outubro",
           "novembro", "dezembro"},
          {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
          "",
          ""}},
        {"ru-RU",
         {{"январь", "февраль", "март", "апрель", "май", "июнь", "июль", "август", "сентябрь", "октябрь", "ноябрь",
           "декабрь"},
          {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
          "",
          ""}},
        {"ja-JP",
         {{"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"},
          {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
          "午前",
          "午後"}},
        {"zh-CN",
         {{"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
          {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
          "上午",
          "下午"}},
        {"zh-HK",
         {{"一月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"},
          {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"},
          "上午",
          "下午"}},
    };
    return cultures;
}

/// Sunday 0 .. Saturday 6, by the days since the epoch (a Thursday).
int WeekDay(const Engine::DateTime& d) {
    constexpr int64_t MS_PER_DAY = 86'400'000;
    constexpr int EPOCH_WEEKDAY = 4;
    int64_t days = d.ToUnixMilliseconds() / MS_PER_DAY;
    if (d.ToUnixMilliseconds() < 0 && d.ToUnixMilliseconds() % MS_PER_DAY != 0)
        --days;
    return static_cast<int>(((days + EPOCH_WEEKDAY) % DAYS_IN_WEEK + DAYS_IN_WEEK) % DAYS_IN_WEEK);
}

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    while (static_cast<int>(text.size()) < width)
        text.insert(text.begin(), '0');
    return text;
}

std::string Format(const Engine::DateTime& d, std::string_view pattern, const Culture& culture) {
    if (!Valid(d))
        throw FormatError("The date is outside the calendar.");
    std::string out;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (c == '\'' || c == '"') {
            size_t end = pattern.find(c, i + 1);
            if (end == std::string_view::npos)
                throw FormatError("An unclosed quote in the date format.");
            out += pattern.substr(i + 1, end - i - 1);
            i = end + 1;
            continue;
        }
        int hour12 = d.Hour % NOON == 0 ? NOON : d.Hour % NOON;
        switch (c) {
            case 'y':
                out += run == 2 ? Padded(d.Year % 100, 2) : Padded(d.Year, static_cast<int>(std::max<size_t>(run, 1)));
                break;
            case 'M':
                out += run >= 4   ? culture.Months[static_cast<size_t>(d.Month - 1)]
                       : run == 3 ? std::string(culture.Months[static_cast<size_t>(d.Month - 1)]).substr(0, 3)
                                  : Padded(d.Month, static_cast<int>(run));
                break;
            case 'd':
                out += run >= 4   ? culture.Days[static_cast<size_t>(WeekDay(d))]
                       : run == 3 ? std::string(culture.Days[static_cast<size_t>(WeekDay(d))]).substr(0, 3)
                                  : Padded(d.Day, static_cast<int>(run));
                break;
            case 'H':
                out += Padded(d.Hour, static_cast<int>(std::min<size_t>(run, 2)));
                break;
            case 'h':
                out += Padded(hour12, static_cast<int>(std::min<size_t>(run, 2)));
                break;
            case 'm':
                out += Padded(d.Minute, static_cast<int>(std::min<size_t>(run, 2)));
                break;
            case 's':
                out += Padded(d.Second, static_cast<int>(std::min<size_t>(run, 2)));
                break;
            case 'f':
                out += Padded(d.Millisecond, 3).substr(0, std::min<size_t>(run, 3));
                break;
            case 't':
                out += d.Hour < NOON ? culture.Am : culture.Pm;
                break;
            default:
                out.append(run, c);
        }
        i += run;
    }
    return out;
}

}  // namespace

std::string ToString(const Engine::DateTime& v) {
    return Engine::Format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}Z", v.Year, v.Month, v.Day, v.Hour, v.Minute, v.Second);
}

bool TryParse(std::string_view value, Engine::DateTime& dateTime) {
    if (ScanDate(value, UNIVERSAL, dateTime))
        return true;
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
    return found == table.end() ? "en-US" : found->second;
}

std::string ToLocalizedString(const Engine::DateTime& dateTime, std::string_view activeLanguageIdentifier,
                              std::string_view dateTimeFormat, bool capitalizeFirstLetter) {
    const auto& cultures = Cultures();
    std::string text;
    try {
        text = Format(dateTime, dateTimeFormat, cultures.at(CultureFor(activeLanguageIdentifier)));
    } catch (const FormatError& error) {
        Engine::Log::Error("{0}", error.what());
        auto device = cultures.find(Engine::SystemLocale::Identifier());
        text = Format(dateTime, dateTimeFormat, device == cultures.end() ? cultures.at("en-US") : device->second);
    }
    if (capitalizeFirstLetter && !text.empty() && static_cast<unsigned char>(text[0]) < 0x80)
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

}  // namespace KavoUtils::DateTimeUtil
