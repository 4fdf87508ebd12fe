/*
 * Takes the game from its options to a running window, through each frame, and down to a saved
 * close. Start runs its steps in a fixed order and stops at the first that fails, returning false
 * with the reason in error. The data folder comes first, then settings, the window, the built-in
 * resources and the first scene. Frame, SetPaused and Close work on the world they are given.
 */
#include "app/app.h"

#include "app/data_folder_lock.h"
#include "app/window_icon.h"
#include "platform/assets/resources.h"
#include "platform/core/heap.h"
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
    // The display takes its icon as a path, so the icon is written to a file first.
    display.IconPath = WriteWindowIcon(Engine::Paths::Temporary());
    return Engine::Display::Open(display, &error);
}

/// The first scene loads over the first frames; it becomes the active one, where new objects go.
void StartFirstScene(const std::string& path) {
    // Only begins the load, so Start can return true before the scene is there. A scene that fails
    // to load is logged and doesn't end the game.
    std::shared_ptr<Engine::SceneLoad> load = Engine::World::Get().LoadSceneAsync(path);
    load->OnCompleted.Subscribe([](Engine::SceneLoad& done) {
        if (done.GetScene())
            Engine::World::Get().SetActiveScene(*done.GetScene());
        else
            Engine::Log::Error("[App] The first scene did not load: {}", done.Error());
    });
}

}  // namespace

bool App::Start(const Options& options, std::string& error) {
    Engine::Heap::KeepLargeBlocksApart();
    // Set before any path is asked for, since the folders and the lock below depend on it.
    Engine::Paths::SetDataFolder(options.DataFolder);
    // A folder given on the command line is named by its option, so that the message says what to change.
    bool folders = Engine::Paths::CreateFolders(&error) && DataFolderLock::Take(Engine::Paths::PersistentData(), error);
    if (!folders) {
        if (!options.DataFolder.empty())
            error = "--data-dir " + options.DataFolder + ": " + error;
        return false;
    }
    // Read before the window opens, so a settings file that fails to load ends the start with no
    // window shown.
    if (!options.SettingsFile.empty() && !Engine::Settings::Load(options.SettingsFile, &error))
        return false;
    if (!OpenWindow(options, error))
        return false;
    Engine::Log::Info("Pudlet {} (random seed {})", PUDLET_VERSION, Engine::Random::Seed());
    std::string reason;
    if (!Engine::Resources::MountBuiltIn(&reason)) {
        error = "cannot open the built-in resources in " + Engine::Paths::Resources() + ": " + reason;
        return false;
    }
    // With no first scene named, the start still succeeds and nothing is loaded here.
    if (!options.FirstScene.empty())
        StartFirstScene(options.FirstScene);
    return true;
}

void App::Frame(Engine::World& world, float deltaSeconds) {
    // Only the clear is skipped when nothing is rasterized; the world still gets its frame.
    if (Engine::Graphics::IsRasterizing())
        Engine::Display::Clear(CALM_CREAM);
    world.Frame(deltaSeconds);
}

void App::SetPaused(Engine::World& world, bool paused) {
    // A repeated request ends here, so each log line marks a real change of state.
    if (paused == world.IsPaused())
        return;
    Engine::Log::Info(paused ? "[App] Paused" : "[App] Resumed");
    world.Pause(paused);
}

void App::Close(Engine::World& world) {
    // A world that is already quitting isn't paused or told to quit again, but its preferences are
    // still saved and the window closed.
    if (!world.IsQuitting()) {
        SetPaused(world, true);
        Engine::Log::Info("[App] Quit");
        world.Quit();
    }
    // Comes after Quit, so that preferences changed during the pause or the quit are saved too.
    Engine::Preferences::Save();
    Engine::Display::Close();
}

}  // namespace Pudlet
