// pudlet-pack ASSETS_DIR OUTPUT_DIR: packs the app's content; exits non-zero naming the first fault.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>

#include "tools/pack/pack_error.h"
#include "tools/pack/packer.h"

int main(int argc, char** argv) {
    CLI::App app{"Turns assets/ into the app's built-in resources and content bundles."};
    std::string assets, output;
    app.add_option("assets", assets, "the assets folder")->required();
    app.add_option("output", output, "the output folder")->required();
    CLI11_PARSE(app, argc, argv);
    auto start = std::chrono::steady_clock::now();
    try {
        Pack::PackReport report = Pack::PackAssets(assets, output);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("pudlet-pack: %d sources, %d baked, %zu files written, %.2f s\n", report.sources, report.baked,
                    report.written.size(), seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
