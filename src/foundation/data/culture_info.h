#pragma once

#include <array>
#include <string>
#include <string_view>

namespace KavoUtils {

/// How one culture writes dates and times: its names, its date separator and its standard patterns. The app
/// knows the cultures of the nine languages its strings come in, and the invariant one.
struct CultureInfo {
    static constexpr int MONTHS = 12;
    static constexpr int DAYS_IN_WEEK = 7;
    using MonthNames = std::array<const char*, MONTHS>;
    using DayNames = std::array<const char*, DAYS_IN_WEEK>;  // from Sunday

    std::string_view Name;
    MonthNames Months;
    MonthNames AbbreviatedMonths;
    /// The forms a month takes after a day number ("1 мая"); the plain names where the language has none.
    MonthNames GenitiveMonths;
    MonthNames AbbreviatedGenitiveMonths;
    DayNames Days;
    DayNames AbbreviatedDays;
    std::string_view Am;
    std::string_view Pm;
    std::string_view DateSeparator;  // what "/" stands for in a pattern
    std::string_view ShortDate;      // "d"
    std::string_view LongDate;       // "D"
    std::string_view ShortTime;      // "t"
    std::string_view LongTime;       // "T"
    std::string_view MonthDay;       // "M"
    std::string_view YearMonth;      // "Y"

    /// "en-US", "de-DE", "fr-FR", "es-ES", "pt-BR", "ru-RU", "ja-JP", "zh-CN", "zh-HK" and "" (invariant); none for
    /// any other name.
    static const CultureInfo* Find(std::string_view name);
    static const CultureInfo& Invariant();

    /// The custom pattern that a one-letter standard format stands for ("D", "t", "G", "s", ...); empty for a
    /// letter that names none.
    std::string StandardPattern(char format) const;
};

}  // namespace KavoUtils
