/*
 * Holds the date names and patterns of the supported cultures as constant tables and finds them by
 * name. Find returns a pointer into these tables, which last as long as the program, so a caller
 * can keep it but doesn't own it. StandardPattern then turns a one-letter format into a pattern
 * from the culture's fields, or into a fixed one that is the same for all cultures. The name
 * tables come first because the culture entries below copy them.
 */
#include "foundation/data/culture_info.h"

#include <map>
#include <string>

namespace KavoUtils {

namespace {

using Months = CultureInfo::MonthNames;
using Days = CultureInfo::DayNames;

// Index 0 is January, so a reader subtracts 1 from the month number.
const Months ENGLISH_MONTHS = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const Months ENGLISH_SHORT_MONTHS = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
// Starts on Sunday, matching week day numbers that run from Sunday 0 to Saturday 6; every day
// table here keeps that order.
const Days ENGLISH_DAYS = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const Days ENGLISH_SHORT_DAYS = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
// Japanese and both Chinese cultures count months by number.
const Months NUMBERED_MONTHS = {"1月", "2月", "3月", "4月", "5月", "6月", "7月", "8月", "9月", "10月", "11月", "12月"};
// The spelled-out names serve as the full month names of both Chinese cultures, the numbered ones
// as their abbreviations: May is 五月 in full and 5月 in short.
const Months CHINESE_MONTHS = {"一月", "二月", "三月", "四月", "五月",   "六月",
                               "七月", "八月", "九月", "十月", "十一月", "十二月"};
const Days CHINESE_DAYS = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

// The values are positional and must follow the field order of CultureInfo: name, four month
// tables, two day tables, AM and PM, separator, then the six patterns. Many neighbours have the
// same type, so two swapped values would compile without complaint. The month tables appear twice
// because English has no separate genitive.
const CultureInfo INVARIANT{"",
                            ENGLISH_MONTHS,
                            ENGLISH_SHORT_MONTHS,
                            ENGLISH_MONTHS,
                            ENGLISH_SHORT_MONTHS,
                            ENGLISH_DAYS,
                            ENGLISH_SHORT_DAYS,
                            "AM",
                            "PM",
                            "/",
                            "MM/dd/yyyy",
                            "dddd, dd MMMM yyyy",
                            "HH:mm",
                            "HH:mm:ss",
                            "MMMM dd",
                            "yyyy MMMM"};

const Months GERMAN_MONTHS = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
// Short names carry their own full stop where the language writes one; März, Mai, Juni and Juli
// are not shortened, so they have none.
const Months GERMAN_SHORT_MONTHS = {"Jan.", "Feb.", "März",  "Apr.", "Mai",  "Juni",
                                    "Juli", "Aug.", "Sept.", "Okt.", "Nov.", "Dez."};
const Months FRENCH_MONTHS = {"janvier", "février", "mars",      "avril",   "mai",      "juin",
                              "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
const Months FRENCH_SHORT_MONTHS = {"janv.", "févr.", "mars",  "avr.", "mai",  "juin",
                                    "juil.", "août",  "sept.", "oct.", "nov.", "déc."};
const Months SPANISH_MONTHS = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                               "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
const Months SPANISH_SHORT_MONTHS = {"ene.", "feb.", "mar.",  "abr.", "may.", "jun.",
                                     "jul.", "ago.", "sept.", "oct.", "nov.", "dic."};
const Months PORTUGUESE_MONTHS = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                  "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const Months PORTUGUESE_SHORT_MONTHS = {"jan.", "fev.", "mar.", "abr.", "mai.", "jun.",
                                        "jul.", "ago.", "set.", "out.", "nov.", "dez."};
// The plain forms, for a month without a day number: MMMM yyyy gives май 2024.
const Months RUSSIAN_MONTHS = {"январь", "февраль", "март",     "апрель",  "май",    "июнь",
                               "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь"};
const Months RUSSIAN_SHORT_MONTHS = {"янв.", "февр.", "март",  "апр.", "май",   "июнь",
                                     "июль", "авг.",  "сент.", "окт.", "нояб.", "дек."};
const Months RUSSIAN_GENITIVE_MONTHS = {"января", "февраля", "марта",    "апреля",  "мая",    "июня",
                                        "июля",   "августа", "сентября", "октября", "ноября", "декабря"};
// Differs from the plain short table for March, May, June and July: мар., мая, июн. and июл.
// instead of март, май, июнь and июль.
const Months RUSSIAN_SHORT_GENITIVE_MONTHS = {"янв.", "февр.", "мар.",  "апр.", "мая",   "июн.",
                                              "июл.", "авг.",  "сент.", "окт.", "нояб.", "дек."};

// Each key repeats the entry's own name, and the two must match, since lookup goes by the key.
// Letters that must come out as text are quoted, as in 'de', whose d would otherwise be read as a
// day number. A slash in a pattern is replaced by the culture's separator, so the German
// dd/MM/yyyy gives 01.05.2024. Cultures with empty AM and PM texts use the 24-hour H in their own
// patterns.
const std::map<std::string_view, CultureInfo> CULTURES = {
    {"en-US",
     {"en-US", ENGLISH_MONTHS, ENGLISH_SHORT_MONTHS, ENGLISH_MONTHS, ENGLISH_SHORT_MONTHS, ENGLISH_DAYS,
      ENGLISH_SHORT_DAYS, "AM", "PM", "/", "M/d/yyyy", "dddd, MMMM d, yyyy", "h:mm tt", "h:mm:ss tt", "MMMM d",
      "MMMM yyyy"}},
    {"de-DE",
     {"de-DE",
      GERMAN_MONTHS,
      GERMAN_SHORT_MONTHS,
      GERMAN_MONTHS,
      GERMAN_SHORT_MONTHS,
      {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
      {"So.", "Mo.", "Di.", "Mi.", "Do.", "Fr.", "Sa."},
      "",
      "",
      ".",
      "dd/MM/yyyy",
      "dddd, d. MMMM yyyy",
      "HH:mm",
      "HH:mm:ss",
      "d. MMMM",
      "MMMM yyyy"}},
    {"fr-FR",
     {"fr-FR",
      FRENCH_MONTHS,
      FRENCH_SHORT_MONTHS,
      FRENCH_MONTHS,
      FRENCH_SHORT_MONTHS,
      {"dimanche", "lundi", "mardi", "mercredi", "jeudi", "vendredi", "samedi"},
      {"dim.", "lun.", "mar.", "mer.", "jeu.", "ven.", "sam."},
      "",
      "",
      "/",
      "dd/MM/yyyy",
      "dddd d MMMM yyyy",
      "HH:mm",
      "HH:mm:ss",
      "d MMMM",
      "MMMM yyyy"}},
    {"es-ES",
     {"es-ES",
      SPANISH_MONTHS,
      SPANISH_SHORT_MONTHS,
      SPANISH_MONTHS,
      SPANISH_SHORT_MONTHS,
      {"domingo", "lunes", "martes", "miércoles", "jueves", "viernes", "sábado"},
      {"dom.", "lun.", "mar.", "mié.", "jue.", "vie.", "sáb."},
      "a. m.",
      "p. m.",
      "/",
      "dd/MM/yyyy",
      "dddd, d 'de' MMMM 'de' yyyy",
      "H:mm",
      "H:mm:ss",
      "d 'de' MMMM",
      "MMMM 'de' yyyy"}},
    {"pt-BR",
     {"pt-BR",
      PORTUGUESE_MONTHS,
      PORTUGUESE_SHORT_MONTHS,
      PORTUGUESE_MONTHS,
      PORTUGUESE_SHORT_MONTHS,
      {"domingo", "segunda-feira", "terça-feira", "quarta-feira", "quinta-feira", "sexta-feira", "sábado"},
      {"dom.", "seg.", "ter.", "qua.", "qui.", "sex.", "sáb."},
      "",
      "",
      "/",
      "dd/MM/yyyy",
      "dddd, d 'de' MMMM 'de' yyyy",
      "HH:mm",
      "HH:mm:ss",
      "d 'de' MMMM",
      "MMMM 'de' yyyy"}},
    {"ru-RU",
     {"ru-RU",
      RUSSIAN_MONTHS,
      RUSSIAN_SHORT_MONTHS,
      RUSSIAN_GENITIVE_MONTHS,
      RUSSIAN_SHORT_GENITIVE_MONTHS,
      {"воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота"},
      {"вс", "пн", "вт", "ср", "чт", "пт", "сб"},
      "",
      "",
      ".",
      "dd/MM/yyyy",
      "d MMMM yyyy 'г.'",
      "H:mm",
      "H:mm:ss",
      "d MMMM",
      "MMMM yyyy"}},
    {"ja-JP",
     {"ja-JP",
      NUMBERED_MONTHS,
      NUMBERED_MONTHS,
      NUMBERED_MONTHS,
      NUMBERED_MONTHS,
      {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"},
      {"日", "月", "火", "水", "木", "金", "土"},
      "午前",
      "午後",
      "/",
      "yyyy/MM/dd",
      "yyyy'年'M'月'd'日'",
      "H:mm",
      "H:mm:ss",
      "M'月'd'日'",
      "yyyy'年'M'月'"}},
    {"zh-CN",
     {"zh-CN",
      CHINESE_MONTHS,
      NUMBERED_MONTHS,
      CHINESE_MONTHS,
      NUMBERED_MONTHS,
      CHINESE_DAYS,
      {"周日", "周一", "周二", "周三", "周四", "周五", "周六"},
      "上午",
      "下午",
      "/",
      "yyyy/M/d",
      "yyyy'年'M'月'd'日'",
      "H:mm",
      "H:mm:ss",
      "M'月'd'日'",
      "yyyy'年'M'月'"}},
    {"zh-HK",
     {"zh-HK",
      CHINESE_MONTHS,
      NUMBERED_MONTHS,
      CHINESE_MONTHS,
      NUMBERED_MONTHS,
      CHINESE_DAYS,
      {"週日", "週一", "週二", "週三", "週四", "週五", "週六"},
      "上午",
      "下午",
      "/",
      "d/M/yyyy",
      "yyyy'年'M'月'd'日'",
      "H:mm",
      "H:mm:ss",
      "M'月'd'日'",
      "yyyy'年'M'月'"}},
};

}  // namespace

const CultureInfo* CultureInfo::Find(std::string_view name) {
    // The invariant culture is kept outside the map, so the empty name is answered here.
    if (name.empty())
        return &INVARIANT;
    // Names must match exactly, case included: de-DE is found, de and de-de are not.
    auto found = CULTURES.find(name);
    return found == CULTURES.end() ? nullptr : &found->second;
}

const CultureInfo& CultureInfo::Invariant() {
    return INVARIANT;
}

// Returns a new string, since the combined forms exist nowhere until they are joined. The letter's
// case can matter: for en-US, t gives h:mm tt and T gives h:mm:ss tt.
std::string CultureInfo::StandardPattern(char format) const {
    auto joined = [](std::string_view date, std::string_view time) {
        return std::string(date) + " " + std::string(time);
    };
    switch (format) {
        case 'd':
            return std::string(ShortDate);
        case 'D':
            return std::string(LongDate);
        case 't':
            return std::string(ShortTime);
        case 'T':
            return std::string(LongTime);
        // Lower case f and g take the short time, upper case the long one; for en-US, g gives
        // M/d/yyyy h:mm tt.
        case 'f':
            return joined(LongDate, ShortTime);
        case 'F':
            return joined(LongDate, LongTime);
        case 'g':
            return joined(ShortDate, ShortTime);
        case 'G':
            return joined(ShortDate, LongTime);
        case 'm':
        case 'M':
            return std::string(MonthDay);
        case 'y':
        case 'Y':
            return std::string(YearMonth);
        // The culture-free forms: sortable, universal sortable, round trip and the mail header's.
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'o':
        case 'O':
            // Seven fraction places, of which milliseconds fill three: 45 milliseconds come out as
            // 0450000.
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 'r':
        case 'R':
            // GMT has to be quoted, because its M would otherwise be written as the month number.
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        default:
            return {};
    }
}

}  // namespace KavoUtils
