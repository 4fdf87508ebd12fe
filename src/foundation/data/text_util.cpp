/*
 * Lower-cases and trims text byte by byte with the C character functions, so results follow the
 * current C locale.
 */
#include "foundation/data/text_util.h"

#include <algorithm>
#include <cctype>

namespace KavoUtils::TextUtil {

std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    // The backward search stops at begin, so text of blanks alone gives an empty string.
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

}  // namespace KavoUtils::TextUtil
