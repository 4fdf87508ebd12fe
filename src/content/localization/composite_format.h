#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace KavoLocalization {

/// One value for a numbered placeholder: text, a whole number, a real number or a flag.
using FormatArg = std::variant<std::string, int64_t, double, bool>;
using FormatArgs = std::vector<FormatArg>;

/// A placeholder that names a missing argument, or a brace that opens or closes nothing.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Fills "{0}", "{1,5}", "{0:F1}", "{0:0.##}" and the like from the arguments; "{{" and "}}" stand for single
/// braces. Numbers are written in the invariant culture: "." for the point, "Infinity", "True"/"False".
/// Throws FormatError when a placeholder is malformed or names an argument that is not there.
std::string CompositeFormat(std::string_view format, const FormatArgs& args);

/// The argument as the format item would write it with no format string.
std::string FormatArgText(const FormatArg& arg, std::string_view format = {});

/// The shortest decimal text that reads back as the same double ("21", "0.1", "Infinity").
std::string ShortestDecimal(double value);

}  // namespace KavoLocalization
