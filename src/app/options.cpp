/*
 * Turns the command line into an Options through CLI11, which writes into the caller's struct as
 * it parses, so options that are not given keep the values they came with. Errors, --help and
 * --version all leave the parse as exceptions, and the catch turns them into an exit code.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <charconv>

namespace Pudlet {
namespace {

constexpr int MAX_WINDOW_SIDE = 16384;  // points; beyond any screen

// The whole text must be the number: "12a" stops short of the end and fails, while an empty text
// or a number too big for int fails by its error code.
bool ParseSide(std::string_view text, int& side) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    return error == std::errc() && end == text.data() + text.size() && side > 0 && side <= MAX_WINDOW_SIDE;
}

// "1280x720" into its two sides.
std::string ParseSize(const std::string& text, Options& options) {
    // Splits at the first x of either case: "1280x720" gives "1280" and "720", while "1x2x3"
    // leaves "2x3", which ParseSide refuses.
    size_t x = text.find_first_of("xX");
    int width = 0;
    int height = 0;
    if (x == std::string::npos || !ParseSide(std::string_view(text).substr(0, x), width) ||
        !ParseSide(std::string_view(text).substr(x + 1), height))
        return "--size: expected WIDTHxHEIGHT with each side from 1 to " + std::to_string(MAX_WINDOW_SIDE) +
               ", not \"" + text + "\"";
    // Stored only after both sides have passed, so a bad size leaves the old one whole.
    options.Width = width;
    options.Height = height;
    return {};
}

}  // namespace

int ParseOptions(int argc, char** argv, Options& options) {
    CLI::App app{"Pudlet: a touch-play app for small children.", "pudlet"};
    app.set_version_flag("--version", std::string("pudlet ") + PUDLET_VERSION);
    app.add_flag("--fullscreen", options.Fullscreen, "Fill the screen");
    app.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) {
               // The throw passes through app.parse to the catch below, where app.exit prints the
               // sentence.
               if (std::string error = ParseSize(text, options); !error.empty())
                   throw CLI::ValidationError(error);
           },
           "Window size, such as 1280x720")
        ->type_name("WxH");
    app.add_option("--data-dir", options.DataFolder, "Keep data and cache in this folder")->type_name("DIR");
    app.add_option("--settings", options.SettingsFile, "Read hosts, tokens and keys from this JSON file")
        ->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return -1;
}

}  // namespace Pudlet
