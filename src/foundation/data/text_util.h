#pragma once

#include <string>

/// Small text helpers for plain ASCII keys, codes and answers.
namespace KavoUtils::TextUtil {

/// The text with A to Z made a to z; other bytes stay as they are.
std::string ToLower(std::string text);

/// The text without the white space at either end.
std::string Trimmed(const std::string& text);

}  // namespace KavoUtils::TextUtil
