#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

/// Formats with fmt's "{}" syntax. (Composite "{0}" formatting with format items lives in the foundation.)
template <class... Args>
std::string Format(std::string_view format, Args&&... args) {
    return fmt::vformat(format, fmt::make_format_args(args...));
}

}  // namespace Engine
