#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/options.h"
#include "drive/script.h"
#include "platform/input/input.h"

namespace KavoCore::AssetBundles {
class AssetBundleReference;
}

namespace Drive {

/// What a run is given besides its script.
struct Options {
    Pudlet::Options App;  // size, data folder (empty: a new temporary one) and settings; the window is hidden
    std::string Scene;    // loaded first when set; else the run starts as the app does
    uint32_t Seed = 1;    // for the engine's random numbers and the monkey
    std::string Wav;      // records the whole run's sound when set
};

/// How a run went, printed as the driver's last line.
struct Result {
    std::string Failure;  // "line N: ..." for the command that failed, else empty
    int Frames = 0;
    std::string Scene;
    std::vector<std::string> ScenesVisited;  // in the order first made active
    int Errors = 0;
    int Exceptions = 0;
    size_t Nodes = 0;
    int DrawCallsMax = 0;
    double LogicMsP99 = 0;  // a frame's time in milliseconds, over the frames that made no GL calls
    double LogicMsMax = 0;
    uint64_t StateHash = 0;

    bool Ok() const { return Failure.empty() && Errors == 0 && Exceptions == 0; }
    std::string ToJson() const;
};

/// The whole app, headless and on a simulated clock of exactly one 60th of a second a frame, as fast as it
/// can go. Frames cull, sort and batch but make no GL calls unless a picture is asked for. Script commands
/// that touch take frames of their own: down, up and cancel one each, tap and back two, move its count.
/// There is one app, so at most one driver is open at a time.
class Driver {
public:
    /// Starts the app as it starts itself, with a hidden window and loopback sound; false with a sentence.
    static std::unique_ptr<Driver> Open(const Options& options, std::string& error);
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// Runs the commands in order, writing what `tree` prints to out, and stops at the first that fails.
    Result Run(const Script& script, std::ostream& out);
    Result Summary() const;
    /// Heap bytes of the run's own record of frame times, which grows with every frame, for memory figures that
    /// are to show the app alone.
    size_t RecordBytes() const { return m_LogicMs.capacity() * sizeof(float); }

    /// One frame of the app; nothing runs while it is in the background, as in the app's own loop.
    void Step();
    /// One frame drawn into the window and shown, as in the app's own loop; nothing while in the background.
    void Draw();
    void Wait(int frames);
    // The commands. Each returns empty, or what went wrong.
    std::string Until(const std::string& scene, int frames);
    std::string Tap(const At& at);
    std::string Down(int finger, const At& at);
    std::string Move(int finger, const At& at, int frames);
    std::string Up(int finger);
    std::string Cancel(int finger);
    void Back();
    void Pause();
    void Resume();
    std::string Shot(const std::string& path);
    void Monkey(int frames);

    /// Hands a pointer event to the input layer for the next frame, as the window would.
    void Feed(Engine::PointerEvent::Kind kind, int finger, Engine::Vector2 position);
    /// Presses the back key for the next frame and lets go of it in the one after.
    void PressBack();
    /// Where a pointer should go, or what is wrong with the place.
    std::string Locate(const At& at, Engine::Vector2& point) const;

private:
    explicit Driver(const Options& options);
    std::string RunCommand(const Command& command, std::ostream& out);
    void Frame(bool rasterize);
    void NoteScene();
    bool OpenContentBundles(std::string& error);

    Options m_Options;
    std::filesystem::path m_OwnDataFolder;  // removed on close
    // The content's bundles, held open for the run when it starts in a named scene.
    std::vector<std::shared_ptr<KavoCore::AssetBundles::AssetBundleReference>> m_ContentBundles;
    std::map<int, Engine::Vector2> m_Held;  // script fingers down, by finger
    bool m_ReleaseBack = false;
    int m_Frames = 0;
    int m_MonkeyRuns = 0;
    int m_DrawCallsMax = 0;
    std::vector<float> m_LogicMs;
    std::vector<std::string> m_ScenesVisited;
};

}  // namespace Drive
