// pudlet-pack ASSETS_DIR OUTPUT_DIR: packs the app's content; exits non-zero naming the first fault.
// pudlet-pack preview FILE.svg|ANIM.anim.yaml|SET.meshset.yaml OUT.png [--size WxH] [--transparent]: draws art
// or a strip of frames.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstring>

#include "tools/pack/pack_error.h"
#include "tools/pack/packer.h"
#include "tools/pack/preview.h"

namespace {

// Returns 0 when the picture is drawn, 1 when Preview throws and 2 for a malformed size.
// CLI11_PARSE also returns from here, with the library's own code, on bad arguments or a request
// for help.
int RunPreview(int argc, char** argv) {
    CLI::App app{"Draws an SVG, or a strip of an animation's frames, to a PNG through the app's renderer."};
    std::string source, png, size;
    app.add_option("source", source, "an .svg, .anim.yaml or .meshset.yaml file")->required();
    app.add_option("png", png, "the PNG to write")->required();
    app.add_option("--size", size, "WxH in pixels (default: from the art)");
    bool transparent = false;
    app.add_flag("--transparent", transparent, "no backdrop: what the art leaves uncovered stays clear");
    CLI11_PARSE(app, argc, argv);
    int width = 0, height = 0;
    // sscanf returns how many numbers it read, so "2048" alone gives 1 and is refused. Without the
    // option both stay 0, which stands for the size taken from the art.
    if (!size.empty() && std::sscanf(size.c_str(), "%dx%d", &width, &height) != 2) {
        std::fprintf(stderr, "error: --size is WxH, e.g. 2048x1536\n");
        return 2;
    }
    try {
        Pack::Preview(source, png, width, height, transparent);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

// Prints its summary to standard output and any fault to standard error. An omitted --cache
// reaches PackAssets as an empty string.
int RunPack(int argc, char** argv) {
    CLI::App app{"Turns assets/ into the app's built-in resources and content bundles."};
    std::string assets, output, cache;
    app.add_option("assets", assets, "the assets folder")->required();
    app.add_option("output", output, "the output folder")->required();
    app.add_option("--cache", cache, "where to keep the slow steps' results (default: OUTPUT/.pack-cache)");
    bool stages = false;
    app.add_flag("--stages", stages, "print the seconds that each step of the pack took");
    CLI11_PARSE(app, argc, argv);
    // A steady clock is not moved by changes to the system time, so the elapsed time cannot come
    // out negative.
    auto start = std::chrono::steady_clock::now();
    try {
        Pack::PackReport report = Pack::PackAssets(assets, output, cache);
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (stages)
            for (const auto& [name, stageSeconds] : report.stages)
                std::printf("  %-16s %.3f s\n", name.c_str(), stageSeconds);
        std::printf("pudlet-pack: %d sources, %d baked, %zu files written, %.2f s\n", report.sources, report.baked,
                    report.written.size(), seconds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // The word counts only as the first argument. Stepping past one argument puts it where the
    // parser expects the program's name, so it is not taken for the source file. A folder of that
    // name can still be packed as "./preview".
    if (argc > 1 && std::strcmp(argv[1], "preview") == 0)
        return RunPreview(argc - 1, argv + 1);
    return RunPack(argc, argv);
}
