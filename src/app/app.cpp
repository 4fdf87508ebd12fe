#include "app/app.h"

#include "app/window_icon.h"
#include "platform/core/log.h"
#include "platform/device/random.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"

namespace Pudlet {
namespace {

constexpr Engine::Color CALM_CREAM{1.0f, 0.957f, 0.878f, 1.0f};  // #FFF4E0, under everything drawn

bool OpenWindow(const Options& options, std::string& error) {
    Engine::DisplayOptions display;
    display.Title = "Pudlet";
    display.Width = options.Width;
    display.Height = options.Height;
    display.Fullscreen = options.Fullscreen;
    display.Hidden = options.Hidden;
    display.IconPath = WriteWindowIcon(Engine::Paths::Temporary());
    return Engine::Display::Open(display, &error);
}

}  // namespace

bool App::Start(const Options& options, std::string& error) {
    Engine::Paths::SetDataFolder(options.DataFolder);
    if (!Engine::Paths::CreateFolders(&error))
        return false;
    if (!options.SettingsFile.empty() && !Engine::Settings::Load(options.SettingsFile, &error))
        return false;
    if (!OpenWindow(options, error))
        return false;
    Engine::Log::Info("Pudlet {} (random seed {})", PUDLET_VERSION, Engine::Random::Seed());
    return true;
}

void App::Frame(Engine::World& world, float deltaSeconds) {
    if (Engine::Graphics::IsRasterizing())
        Engine::Display::Clear(CALM_CREAM);
    world.Frame(deltaSeconds);
}

void App::SetPaused(Engine::World& world, bool paused) {
    if (paused == world.IsPaused())
        return;
    Engine::Log::Info(paused ? "[App] Paused" : "[App] Resumed");
    world.Pause(paused);
}

void App::Close(Engine::World& world) {
    if (!world.IsQuitting()) {
        SetPaused(world, true);
        Engine::Log::Info("[App] Quit");
        world.Quit();
    }
    Engine::Preferences::Save();
    Engine::Display::Close();
}

}  // namespace Pudlet
