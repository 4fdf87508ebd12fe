// Pudlet: options, settings, the window and the frame loop.
#include <cstdio>

#include "app/app.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "platform/scene/world.h"

int main(int argc, char** argv) {
    Pudlet::Options options;
    // Only -1 means go on: 0, as after --help, is an exit code too, hence the test for >= 0.
    if (int exit = Pudlet::ParseOptions(argc, argv, options); exit >= 0)
        return exit;
    std::string error;
    if (!Pudlet::App::Start(options, error)) {
        std::fprintf(stderr, "pudlet: %s\n", error.c_str());
        return 1;
    }
    Engine::World& world = Engine::World::Get();
    Pudlet::RunFrameLoop(world);
    // The loop returns only on a close or quit, so this runs once, after the last frame.
    Pudlet::App::Close(world);
    return 0;
}
