// pudlet-drive: the app, headless, under a script. Its last line is the run's summary as JSON.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/options.h"
#include "drive/driver.h"
#include "platform/core/log.h"

namespace {

// Reads the whole script at once, so standard input must end before the app starts. False means
// the file could not be opened; an empty file gives an empty text and succeeds.
bool ReadScript(const std::string& path, std::string& text) {
    std::stringstream buffer;
    if (path == "-") {
        buffer << std::cin.rdbuf();
    } else {
        std::ifstream file(path);
        if (!file)
            return false;
        buffer << file.rdbuf();
    }
    text = buffer.str();
    return true;
}

// Writes to the error stream, leaving standard output to the script's prints and the summary, and
// returns the exit code for main to pass on.
int Fail(const std::string& sentence) {
    std::cerr << "pudlet-drive: " << sentence << '\n';
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    Drive::Options options;
    std::string scriptPath;
    std::string size;
    CLI::App cli{"Runs Pudlet headless under a script, as fast as it can go.", "pudlet-drive"};
    cli.add_option("--scene", options.Scene, "Start in this scene instead of as the app does")->type_name("NAME");
    cli.add_option("--seed", options.Seed, "Seed for random numbers and the monkey (default 1)")->type_name("N");
    cli.add_option("--size", size, "Window size in pixels (default 1136x640)")->type_name("WxH");
    cli.add_option("--data-dir", options.App.DataFolder, "Keep data here (default: a new temporary folder)")
        ->type_name("DIR");
    cli.add_option("--settings", options.App.SettingsFile, "Read hosts, tokens and keys from this JSON file")
        ->type_name("FILE");
    cli.add_option("--wav", options.Wav, "Record the run's sound into this WAV file")->type_name("FILE");
    cli.add_option("SCRIPT", scriptPath, "The script, or - for standard input")->required();
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // Asking for help also arrives here as an exception; exit prints the fitting text and
        // returns 0 for help, another code for a real mistake.
        return cli.exit(error);
    }
    if (!size.empty()) {
        // The app's own reading of --size, so that both say the same about a bad one.
        std::string program = "pudlet-drive";
        std::string flag = "--size";
        // Built like a command line, with the program's name first. The strings are named
        // variables because the array needs writable characters.
        char* args[] = {program.data(), flag.data(), size.data()};
        // A result of 0 or more is an exit code; a negative one means carry on.
        if (int exit = Pudlet::ParseOptions(3, args, options.App); exit >= 0)
            return exit;
    }

    std::string text;
    if (!ReadScript(scriptPath, text))
        return Fail("cannot read the script " + scriptPath);
    Drive::Script script = Drive::Script::Parse(text);  // a bad line fails the run before its first frame

    std::string error;
    std::unique_ptr<Drive::Driver> driver = Drive::Driver::Open(options, error);
    if (!driver)
        return Fail(error);
    Drive::Result result = driver->Run(script, std::cout);
    driver.reset();  // closes as the app does, which may log too
    if (!result.Failure.empty())
        std::cerr << "pudlet-drive: " << result.Failure << '\n';
    // Printed for a failed script too, but not when the driver could not open.
    std::cout << result.ToJson() << std::endl;
    // The counts are read again because the result was taken before the driver closed, and an
    // error logged while closing must also fail the run.
    return result.Ok() && Engine::Log::ErrorCount() == 0 && Engine::Log::ExceptionCount() == 0 ? 0 : 1;
}
