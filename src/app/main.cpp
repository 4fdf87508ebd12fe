// Pudlet: options, settings, the window and the frame loop.
#include <cstdio>

#include "app/app.h"
#include "app/frame_pacer.h"
#include "app/options.h"
#include "platform/core/time.h"
#include "platform/input/window_events.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"

namespace {

constexpr int MINIMIZED_WAIT_MS = 100;  // how long a minimised app sleeps between looks at its window

void RunFrames(Engine::World& world) {
    Pudlet::FramePacer pacer(Pudlet::FRAME_RATE);
    while (true) {
        Engine::WindowEvents::Poll();
        if (Engine::WindowEvents::CloseRequested() || world.IsQuitting())
            return;
        // Minimising pauses and restoring resumes.
        Pudlet::App::SetPaused(world, Engine::WindowEvents::Minimized());
        if (world.IsPaused()) {
            Engine::WindowEvents::Wait(MINIMIZED_WAIT_MS);
            pacer.Restart();
            continue;
        }
        int target = Engine::Time::TargetFrameRate();
        pacer.SetFrameRate(target > 0 ? target : Pudlet::FRAME_RATE);
        Pudlet::App::Frame(world, pacer.TakeDelta());
        Engine::Display::Present();
        pacer.WaitForNextFrame();
    }
}

}  // namespace

int main(int argc, char** argv) {
    Pudlet::Options options;
    if (int exit = Pudlet::ParseOptions(argc, argv, options); exit >= 0)
        return exit;
    std::string error;
    if (!Pudlet::App::Start(options, error)) {
        std::fprintf(stderr, "pudlet: %s\n", error.c_str());
        return 1;
    }
    Engine::World& world = Engine::World::Get();
    RunFrames(world);
    Pudlet::App::Close(world);
    return 0;
}
