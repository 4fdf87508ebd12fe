#include "content/localization/composite_format.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "platform/core/format.h"

namespace KavoLocalization {

namespace {

std::string NonFinite(double value) {
    if (std::isnan(value))
        return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// Custom patterns such as "0", "0.0", "00.##": zeros are digits always written, '#' digits written when not zero.
std::string CustomNumber(double value, std::string_view pattern) {
    size_t point = pattern.find('.');
    std::string_view whole = pattern.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    int minWhole = 0;
    for (char c : whole)
        minWhole += c == '0';
    int minFraction = 0;
    int maxFraction = 0;
    for (char c : fraction) {
        minFraction += c == '0';
        maxFraction += c == '0' || c == '#';
    }
    // Patterns round half away from zero.
    double scale = std::pow(10.0, maxFraction);
    double rounded = std::round(std::fabs(value) * scale) / scale;
    std::string text = Engine::Format("{:.{}f}", rounded, maxFraction);
    if (maxFraction > minFraction) {
        size_t keep = text.size() - static_cast<size_t>(maxFraction - minFraction);
        while (text.size() > keep && text.back() == '0')
            text.pop_back();
        if (text.back() == '.')
            text.pop_back();
    }
    size_t digits = text.find('.');
    if (digits == std::string::npos)
        digits = text.size();
    if (minWhole == 0 && digits == 1 && text[0] == '0' && text.size() > 1)
        text.erase(0, 1);
    else if (static_cast<int>(digits) < minWhole)
        text.insert(0, static_cast<size_t>(minWhole) - digits, '0');
    bool negative = value < 0 && rounded != 0;
    return negative ? "-" + text : text;
}

std::string StandardNumber(double value, bool integral, std::string_view format) {
    if (!std::isalpha(static_cast<unsigned char>(format[0])))
        return CustomNumber(value, format);
    char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    std::string_view digitsText = format.substr(1);
    for (char c : digitsText)
        if (c < '0' || c > '9')
            throw FormatError("Format string is not valid: " + std::string(format));
    int digits = digitsText.empty() ? -1 : std::atoi(std::string(digitsText).c_str());
    switch (kind) {
        case 'F':
            return Engine::Format("{:.{}f}", value, digits < 0 ? 2 : digits);
        case 'N': {
            std::string fixed = Engine::Format("{:.{}f}", value, digits < 0 ? 2 : digits);
            // Group thousands by hand so the result does not hang on the process locale.
            size_t start = fixed[0] == '-' ? 1 : 0;
            size_t end = fixed.find('.');
            if (end == std::string::npos)
                end = fixed.size();
            for (size_t i = end; i > start + 3; i -= 3)
                fixed.insert(i - 3, ",");
            return fixed;
        }
        case 'D':
            if (!integral)
                throw FormatError("Format specifier was invalid.");
            {
                int64_t whole = static_cast<int64_t>(value);
                std::string text = std::to_string(whole < 0 ? -whole : whole);
                if (digits > 0 && static_cast<int>(text.size()) < digits)
                    text.insert(0, static_cast<size_t>(digits) - text.size(), '0');
                return whole < 0 ? "-" + text : text;
            }
        case 'G':
        case 'R':
            return ShortestDecimal(value);
        default:
            return CustomNumber(value, format);
    }
}

}  // namespace

std::string ShortestDecimal(double value) {
    if (!std::isfinite(value))
        return NonFinite(value);
    if (value == 0)
        return "0";
    std::string text = Engine::Format("{}", value);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string FormatArgText(const FormatArg& arg, std::string_view format) {
    if (const auto* text = std::get_if<std::string>(&arg))
        return *text;
    if (const auto* flag = std::get_if<bool>(&arg))
        return *flag ? "True" : "False";
    bool integral = std::holds_alternative<int64_t>(arg);
    double value = integral ? static_cast<double>(std::get<int64_t>(arg)) : std::get<double>(arg);
    if (!std::isfinite(value))
        return NonFinite(value);
    if (format.empty())
        return integral ? std::to_string(std::get<int64_t>(arg)) : ShortestDecimal(value);
    return StandardNumber(value, integral, format);
}

std::string CompositeFormat(std::string_view format, const FormatArgs& args) {
    std::string out;
    out.reserve(format.size() + 16);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            throw FormatError("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t close = format.find('}', i);
        if (close == std::string_view::npos)
            throw FormatError("Input string was not in a correct format.");
        std::string_view item = format.substr(i + 1, close - i - 1);
        size_t colon = item.find(':');
        std::string_view itemFormat = colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        std::string_view head = item.substr(0, colon);
        size_t comma = head.find(',');
        std::string_view indexText = head.substr(0, comma);
        if (indexText.empty() || indexText.find_first_not_of("0123456789 ") != std::string_view::npos)
            throw FormatError("Input string was not in a correct format.");
        size_t index = static_cast<size_t>(std::atoi(std::string(indexText).c_str()));
        if (index >= args.size())
            throw FormatError(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list.");
        std::string text = FormatArgText(args[index], itemFormat);
        if (comma != std::string_view::npos) {
            int width = std::atoi(std::string(head.substr(comma + 1)).c_str());
            size_t pad = static_cast<size_t>(std::abs(width));
            if (text.size() < pad)
                text =
                    width > 0 ? std::string(pad - text.size(), ' ') + text : text + std::string(pad - text.size(), ' ');
        }
        out += text;
        i = close;
    }
    return out;
}

}  // namespace KavoLocalization
