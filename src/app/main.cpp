// Pudlet: options, settings, the window and the frame loop.
#include <cstdio>

#include "app/frame_pacer.h"
#include "app/options.h"
#include "app/window_icon.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/input/window_events.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace {

constexpr int FRAME_RATE = 60;          // frames a second, whatever the display's refresh
constexpr int MINIMIZED_WAIT_MS = 100;  // how long a minimised app sleeps between looks at its window
constexpr Engine::Color CALM_CREAM{1.0f, 0.957f, 0.878f, 1.0f};  // #FFF4E0, under everything drawn

int Fail(const std::string& sentence) {
    std::fprintf(stderr, "pudlet: %s\n", sentence.c_str());
    return 1;
}

bool OpenWindow(const Pudlet::Options& options, std::string& error) {
    Engine::DisplayOptions display;
    display.Title = "Pudlet";
    display.Width = options.Width;
    display.Height = options.Height;
    display.Fullscreen = options.Fullscreen;
    display.IconPath = Pudlet::WriteWindowIcon(Engine::Paths::Temporary());
    return Engine::Display::Open(display, &error);
}

// Minimising pauses and restoring resumes; World keeps the two strictly alternating.
void FollowMinimized(Engine::World& world) {
    bool minimized = Engine::WindowEvents::Minimized();
    if (minimized == world.IsPaused())
        return;
    Engine::Log::Info(minimized ? "[App] Paused" : "[App] Resumed");
    world.Pause(minimized);
}

void RunFrames(Engine::World& world) {
    Pudlet::FramePacer pacer(FRAME_RATE);
    while (true) {
        Engine::WindowEvents::Poll();
        if (Engine::WindowEvents::CloseRequested() || world.IsQuitting())
            return;
        FollowMinimized(world);
        if (world.IsPaused()) {
            Engine::WindowEvents::Wait(MINIMIZED_WAIT_MS);
            pacer.Restart();
            continue;
        }
        int target = Engine::Time::TargetFrameRate();
        pacer.SetFrameRate(target > 0 ? target : FRAME_RATE);
        Engine::Display::Clear(CALM_CREAM);
        world.Frame(pacer.TakeDelta());
        Engine::Display::Present();
        pacer.WaitForNextFrame();
    }
}

// Closing the window is a pause, then a quit.
void Close(Engine::World& world) {
    if (!world.IsQuitting()) {
        if (!world.IsPaused())
            Engine::Log::Info("[App] Paused");
        world.Pause(true);
        Engine::Log::Info("[App] Quit");
        world.Quit();
    }
    Engine::Preferences::Save();
    Engine::Display::Close();
}

}  // namespace

int main(int argc, char** argv) {
    Pudlet::Options options;
    if (int exit = Pudlet::ParseOptions(argc, argv, options); exit >= 0)
        return exit;
    Engine::Paths::SetDataFolder(options.DataFolder);
    std::string error;
    if (!Engine::Paths::CreateFolders(&error))
        return Fail(error);
    if (!options.SettingsFile.empty() && !Engine::Settings::Load(options.SettingsFile, &error))
        return Fail(error);
    if (!OpenWindow(options, error))
        return Fail(error);
    Engine::Log::Info("Pudlet {} (random seed {})", PUDLET_VERSION, Engine::Random::Seed());
    Engine::World& world = Engine::World::Get();
    RunFrames(world);
    Close(world);
    return 0;
}
