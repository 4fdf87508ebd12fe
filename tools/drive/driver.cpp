/*
 * Runs the app in this process under a script, on a clock that moves only when a frame runs. Open
 * sets the seed and the clocks, starts the app and may load a named scene; Run then carries out
 * the commands one after another and Summary gathers the figures. Commands that touch feed input
 * first and then step, and each step ends in Frame, which moves the clock, runs the app once and
 * records what it cost. The clock and the open flag are shared by the whole process, so Open must
 * succeed before a frame can run, and the destructor undoes what Open set up.
 */
#include "drive/driver.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>

#include "app/app.h"
#include "content/bundles/asset_bundle_reference.h"
#include "drive/monkey.h"
#include "drive/percentile.h"
#include "drive/scene_view.h"
#include "drive/screen_shot.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/date_time.h"
#include "platform/device/random.h"
#include "platform/gui/gui.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"

namespace Drive {
namespace {

using KavoCore::AssetBundles::AssetBundleReference;

constexpr double FRAME_SECONDS = 1.0 / Pudlet::FRAME_RATE;
// Also the limit for each content bundle. It counts frames, not real time: 600 frames are 10
// simulated seconds.
constexpr int SCENE_LOAD_FRAMES = 600;  // how long --scene may take to load

constexpr double P99 = 0.99;

/// Real time as the simulated frames count it.
class SimulatedClock final : public Engine::Clock {
public:
    // Holds still between frames, so everything that asks within one frame gets the same time.
    double Now() override { return Seconds; }
    double Seconds = 0;
};

/// The calendar as the simulated frames count it, from a fixed morning in a time zone of UTC, so that a clock on
/// the wall shows the same time in every run of one script.
class SimulatedDateClock final : public Engine::DateClock {
public:
    // Shares the frame clock rather than counting for itself, so the date and the engine's time
    // cannot drift apart.
    explicit SimulatedDateClock(std::shared_ptr<SimulatedClock> clock) : m_Clock(std::move(clock)) {}
    Engine::DateTime UtcNow() override {
        // Whole milliseconds, with the fraction cut off: at 1.5 simulated seconds the calendar
        // reads 09:30:01.500.
        return Engine::DateTime::FromUnixMilliseconds(START + static_cast<int64_t>(m_Clock->Seconds * 1000));
    }
    Engine::DateTime LocalNow() override { return UtcNow(); }

private:
    static constexpr int64_t START = 1780306200000;  // 2026-06-01 09:30 UTC
    std::shared_ptr<SimulatedClock> m_Clock;
};

// Frame moves this clock through the pointer, while the engine reads the same object through the
// two clock classes.
std::shared_ptr<SimulatedClock> s_Clock;
bool s_Open = false;

// Returns an empty path and sets error on failure.
std::filesystem::path MakeTemporaryFolder(std::string& error) {
    std::string pattern = (std::filesystem::temp_directory_path() / "pudlet-drive-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X's, so the pattern must be a writable string
    // and afterwards holds the real path.
    if (!mkdtemp(pattern.data())) {
        error = "cannot make a temporary data folder in " + std::filesystem::temp_directory_path().string();
        return {};
    }
    return pattern;
}

std::string Hex(uint64_t value) {
    // Sixteen digits and the closing zero. Leading zeros are kept, so 255 gives 00000000000000ff
    // and all hashes have one length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

}  // namespace

std::string Result::ToJson() const {
    nlohmann::json json;
    json["frames"] = Frames;
    json["scene"] = Scene;
    json["scenes_visited"] = ScenesVisited;
    json["errors"] = Errors;
    json["exceptions"] = Exceptions;
    json["nodes"] = Nodes;
    json["draw_calls_max"] = DrawCallsMax;
    // Rounds to three decimals: 1.23456 becomes 1234.56, then 1235, then 1.235.
    json["logic_ms_p99"] = std::round(LogicMsP99 * 1000) / 1000;
    json["logic_ms_max"] = std::round(LogicMsMax * 1000) / 1000;
    // Written as text because many JSON readers hold numbers as doubles, which lose digits above
    // 2^53.
    json["state_hash"] = Hex(StateHash);
    // The key is there only when a command or the script failed, so a reader can test for its
    // presence.
    if (!Failure.empty())
        json["failure"] = Failure;
    return json.dump();
}

Driver::Driver(const Options& options) : m_Options(options) {}

std::unique_ptr<Driver> Driver::Open(const Options& options, std::string& error) {
    // Checked before a driver is built, so a refused call runs no destructor that would close the
    // one already open.
    if (s_Open) {
        error = "a driver is open already";
        return nullptr;
    }
    std::unique_ptr<Driver> driver(new Driver(options));
    // A reference into the driver's own copy: the changes below reach the app but leave the
    // caller's options as they were.
    Pudlet::Options& app = driver->m_Options.App;
    app.Hidden = true;
    if (!options.Scene.empty())
        app.FirstScene.clear();
    if (app.DataFolder.empty()) {
        driver->m_OwnDataFolder = MakeTemporaryFolder(error);
        if (driver->m_OwnDataFolder.empty())
            return nullptr;
        app.DataFolder = driver->m_OwnDataFolder.string();
    }
    // The seed and both clocks are set before the app starts, so that its startup already draws
    // from the seed and sees simulated time.
    Engine::Random::SetSeed(options.Seed);
    s_Clock = std::make_shared<SimulatedClock>();
    Engine::Time::SetClock(s_Clock);
    Engine::Dates::SetClock(std::make_shared<SimulatedDateClock>(s_Clock));
    Engine::Audio::SetHeadless(true);
    Engine::Graphics::SetRasterizing(false);
    if (!Pudlet::App::Start(app, error))
        return nullptr;
    // From here on a return of nullptr destroys the driver with the flag set, and the destructor
    // then closes the app.
    s_Open = true;
    if (!options.Wav.empty() && !Engine::Audio::StartCapture(options.Wav, &error))
        return nullptr;
    if (!options.Scene.empty()) {
        if (!driver->OpenContentBundles(error))
            return nullptr;
        std::shared_ptr<Engine::SceneLoad> load = Engine::World::Get().LoadSceneAsync(options.Scene);
        // The frames stepped here and for the bundles stay in the frame count, the draw call
        // maximum and the logic times; only the list of scenes is cleared below.
        for (int i = 0; i < SCENE_LOAD_FRAMES && !load->IsDone(); ++i)
            driver->Step();
        // Catches both a load that ran out of frames and one that ended without a scene. The
        // load's own error is preferred when it has one.
        if (!load->IsDone() || !load->GetScene()) {
            error = load->Error().empty() ? "scene " + options.Scene + " did not load" : load->Error();
            return nullptr;
        }
        Engine::World::Get().SetActiveScene(*load->GetScene());
        driver->m_ScenesVisited.clear();  // the empty scene that stood while the bundles opened is no visit
    }
    // Notes the starting scene at once, so that it is listed even when the script runs no frame.
    driver->NoteScene();
    return driver;
}

// A scene asked for by name may live in a content's own bundles, which the app opens only when it enters that
// content. Open them all as entering it does, and hold them for the run, so that any scene can be started directly
// and finds the templates and sounds its content brings.
bool Driver::OpenContentBundles(std::string& error) {
    std::error_code code;
    // A bundle is known by having no extension. With the error code given, a folder that cannot be
    // opened yields no items instead of throwing.
    for (const auto& item : std::filesystem::directory_iterator(Engine::Paths::Resources(), code))
        if (item.is_regular_file() && !item.path().has_extension()) {
            m_ContentBundles.push_back(AssetBundleReference::FindOrCreateReference(item.path().filename().string()));
            m_ContentBundles.back()->Retain();  // before the count that came with it is given back
        }
    // Each bundle has a limit of its own, and one that is already done when its turn comes costs
    // no frame.
    for (const std::shared_ptr<AssetBundleReference>& bundle : m_ContentBundles) {
        for (int i = 0; i < SCENE_LOAD_FRAMES && !bundle->IsDone(); ++i)
            Step();
        if (!bundle->IsDone() || !bundle->Error().empty()) {
            error = "the bundle " + bundle->AssetBundleName() + " did not open: " + bundle->Error();
            // The bundles retained so far stay in the list, and the destructor releases them.
            return false;
        }
    }
    return true;
}

Driver::~Driver() {
    // The flag is off here only when Open gave up before the app had started, so there is no app
    // to close.
    if (!s_Open)
        return;
    for (const std::shared_ptr<AssetBundleReference>& bundle : m_ContentBundles)
        bundle->Release();
    Engine::Audio::StopCapture();
    Pudlet::App::Close(Engine::World::Get());
    Engine::Time::SetClock(nullptr);
    Engine::Dates::SetClock(nullptr);
    s_Open = false;
    // Comes after the app has closed, which may still use its data until then. A folder the caller
    // named is left alone, and a failure to delete is ignored because a destructor must not throw.
    if (!m_OwnDataFolder.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(m_OwnDataFolder, ignored);
    }
}

Result Driver::Run(const Script& script, std::ostream& out) {
    // One bad line stops the whole script, including the good commands before it. The summary is
    // still filled in.
    if (!script.Error.empty()) {
        Result result = Summary();
        result.Failure = script.Error;
        return result;
    }
    for (const Command& command : script.Commands) {
        if (std::string error = RunCommand(command, out); !error.empty()) {
            Result result = Summary();
            result.Failure = "line " + std::to_string(command.Line) + ": " + error + ": " + command.Text;
            return result;
        }
    }
    return Summary();
}

// Changes nothing in the driver, so it can be taken at any point of a run.
Result Driver::Summary() const {
    Result result;
    Engine::World& world = Engine::World::Get();
    result.Frames = m_Frames;
    result.Scene = world.ActiveScene().Name();
    result.ScenesVisited = m_ScenesVisited;
    result.Errors = Engine::Log::ErrorCount();
    result.Exceptions = Engine::Log::ExceptionCount();
    result.Nodes = world.LiveNodeCount();
    result.DrawCallsMax = m_DrawCallsMax;
    result.LogicMsP99 = Percentile(m_LogicMs, P99);
    // max_element gives end() for an empty list, which must not be dereferenced; a run without
    // timed frames reports 0.
    result.LogicMsMax = m_LogicMs.empty() ? 0 : *std::max_element(m_LogicMs.begin(), m_LogicMs.end());
    result.StateHash = SceneView::StateHash();
    return result;
}

std::string Driver::RunCommand(const Command& command, std::ostream& out) {
    // Each case returns, so the sentence after the switch is reached only by a kind that is not
    // listed. An empty string means success.
    switch (command.Kind) {
        case CommandKind::Wait:
            Wait(command.Frames);
            return {};
        case CommandKind::Until:
            return Until(command.Name, command.Frames);
        case CommandKind::Tap:
            return Tap(command.Where);
        case CommandKind::Down:
            return Down(command.Finger, command.Where);
        case CommandKind::Move:
            return Move(command.Finger, command.Where, command.Frames);
        case CommandKind::Up:
            return Up(command.Finger);
        case CommandKind::Cancel:
            return Cancel(command.Finger);
        case CommandKind::Back:
            Back();
            return {};
        case CommandKind::Pause:
            // Pause and Resume return nothing, so a script that pauses twice or resumes a running
            // app is caught here.
            if (Engine::World::Get().IsPaused())
                return "the app is in the background already";
            Pause();
            return {};
        case CommandKind::Resume:
            if (!Engine::World::Get().IsPaused())
                return "the app is not in the background";
            Resume();
            return {};
        case CommandKind::Shot:
            return Shot(command.Name);
        case CommandKind::Tree:
            out << SceneView::TreeJson() << '\n';
            return {};
        case CommandKind::Monkey:
            Monkey(command.Frames);
            return {};
    }
    return "unknown command";
}

void Driver::Frame(bool rasterize) {
    Engine::World& world = Engine::World::Get();
    Engine::Graphics::SetRasterizing(rasterize);
    // Moved before the app runs, so the frame sees its own time and not that of the frame before.
    s_Clock->Seconds += FRAME_SECONDS;
    // Real time, unlike the clock above: this measures what the frame costs the machine.
    auto begin = std::chrono::steady_clock::now();
    Pudlet::App::Frame(world, static_cast<float>(FRAME_SECONDS));
    auto end = std::chrono::steady_clock::now();
    // Drawn frames are left out, since GL work would distort the figures, but they still count as
    // frames and towards the draw call maximum.
    if (!rasterize)
        m_LogicMs.push_back(std::chrono::duration<float, std::milli>(end - begin).count());
    m_DrawCallsMax = std::max(m_DrawCallsMax, Engine::Graphics::DrawCallCount());
    ++m_Frames;
    // The frame just run has seen the key down. Letting go now, and not before it, gives the
    // release to the next frame.
    if (m_ReleaseBack) {
        Engine::Input::FeedKey(Engine::Input::KEY_ESCAPE, false);
        m_ReleaseBack = false;
    }
    NoteScene();
}

// In the background neither the clock nor the frame count moves, so waiting there passes no
// simulated time.
void Driver::Step() {
    if (!Engine::World::Get().IsPaused())
        Frame(false);
}

void Driver::Draw() {
    if (Engine::World::Get().IsPaused())
        return;
    Frame(true);
    Engine::Display::Present();
    Engine::Graphics::SetRasterizing(false);
}

void Driver::Wait(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

// Keeps the first visit only: going from A to B and back to A lists A, B. A scene that came and
// went within one frame is not seen.
void Driver::NoteScene() {
    const std::string& name = Engine::World::Get().ActiveScene().Name();
    if (std::find(m_ScenesVisited.begin(), m_ScenesVisited.end(), name) == m_ScenesVisited.end())
        m_ScenesVisited.push_back(name);
}

// There is no signal yet for a scene's own transition: a scene has arrived when it is the active one, it is
// loaded, and a whole frame has passed in which no further scene arrived.
std::string Driver::Until(const std::string& scene, int frames) {
    Engine::World& world = Engine::World::Get();
    // Step does nothing while paused, so the scene count could not change and the scene would pass
    // for settled.
    if (world.IsPaused())
        return "the app is in the background";
    size_t scenesBefore = world.Scenes().size();
    // Runs one step more than asked, so a scene that arrives in the last frame still has one in
    // which to settle.
    for (int i = 0; i <= frames; ++i) {
        Step();
        Engine::Scene& active = world.ActiveScene();
        // If a step takes the count from 1 to 2 and the next back to 1, neither is settled; the
        // step after that, from 1 to 1, is.
        bool settled = world.Scenes().size() == scenesBefore;
        if (active.Name() == scene && active.IsLoaded() && settled)
            return {};
        scenesBefore = world.Scenes().size();
    }
    return "scene " + scene + " was not reached within " + std::to_string(frames) + " frames (the active one is " +
           world.ActiveScene().Name() + ")";
}

// Tries a pixel, then a node, then a GUI label, so a node hides a GUI item of the same name. On
// failure point is left untouched.
std::string Driver::Locate(const At& at, Engine::Vector2& point) const {
    if (at.Pixel) {
        point = *at.Pixel;
        return {};
    }
    Engine::Node* node = SceneView::FindActiveNode(at.Node);
    if (!node) {
        // The developer GUI's buttons go by their labels, as the last frame showed them.
        if (std::optional<Engine::Gui::ShownItem> item = Engine::Gui::FindShownItem(at.Node);
            item && item->Visible.Width > 0 && item->Visible.Height > 0) {
            Engine::Vector2 centre = item->Visible.Center();
            // Turns y over within the window: at a height of 640, a centre at y 100 becomes 540.
            point = {centre.x, static_cast<float>(Engine::Display::PixelSize().y) - centre.y};
            return {};
        }
        return "no active node " + at.Node + ", nor a GUI item of that label";
    }
    std::optional<Engine::Vector2> screen = SceneView::ScreenPoint(*node);
    if (!screen)
        return "no camera shows " + at.Node;
    point = *screen;
    return {};
}

// Runs no frame itself; the caller must step for the app to act on the event.
void Driver::Feed(Engine::PointerEvent::Kind kind, int finger, Engine::Vector2 position) {
    Engine::PointerEvent event;
    event.Type = kind;
    event.FingerId = finger;
    event.Position = position;
    Engine::Input::Feed(event);
}

std::string Driver::Tap(const At& at) {
    Engine::Vector2 point;
    if (std::string error = Locate(at, point); !error.empty())
        return error;
    int finger = 0;
    // Takes the lowest finger the script is not holding: with 0 and 1 down, the tap uses 2 and
    // leaves their touches alone.
    while (m_Held.contains(finger))
        ++finger;
    // Down and up go to separate frames and to the same point, even if the node moves in between.
    Feed(Engine::PointerEvent::Kind::Down, finger, point);
    Step();
    Feed(Engine::PointerEvent::Kind::Up, finger, point);
    Step();
    return {};
}

std::string Driver::Down(int finger, const At& at) {
    if (m_Held.contains(finger))
        return "finger " + std::to_string(finger) + " is down already";
    Engine::Vector2 point;
    if (std::string error = Locate(at, point); !error.empty())
        return error;
    // Remembered so that Move knows where to start and Up and Cancel know where to end.
    m_Held[finger] = point;
    Feed(Engine::PointerEvent::Kind::Down, finger, point);
    Step();
    return {};
}

std::string Driver::Move(int finger, const At& at, int frames) {
    auto held = m_Held.find(finger);
    if (held == m_Held.end())
        return "finger " + std::to_string(finger) + " is not down";
    Engine::Vector2 target;
    if (std::string error = Locate(at, target); !error.empty())
        return error;
    // A copy, because the held position is overwritten in each pass. The target too is found once,
    // so a moving node is not followed.
    Engine::Vector2 start = held->second;
    for (int i = 1; i <= frames; ++i) {
        // From x 100 to 400 in 3 frames gives 200, 300 and 400. The last step lands on the target;
        // a count of 0 moves nothing and still succeeds.
        held->second = glm::mix(start, target, static_cast<float>(i) / static_cast<float>(frames));
        Feed(Engine::PointerEvent::Kind::Move, finger, held->second);
        Step();
    }
    return {};
}

std::string Driver::Up(int finger) {
    auto held = m_Held.find(finger);
    if (held == m_Held.end())
        return "finger " + std::to_string(finger) + " is not down";
    // Must come before the erase, which ends the life of the position it reads.
    Feed(Engine::PointerEvent::Kind::Up, finger, held->second);
    m_Held.erase(held);
    Step();
    return {};
}

std::string Driver::Cancel(int finger) {
    auto held = m_Held.find(finger);
    if (held == m_Held.end())
        return "finger " + std::to_string(finger) + " is not down";
    Feed(Engine::PointerEvent::Kind::Cancel, finger, held->second);
    m_Held.erase(held);
    Step();
    return {};
}

void Driver::PressBack() {
    Engine::Input::FeedKey(Engine::Input::KEY_ESCAPE, true);
    m_ReleaseBack = true;
}

void Driver::Back() {
    PressBack();
    // One frame sees the key go down, the second sees it come up.
    Wait(2);
}

void Driver::Pause() {
    Pudlet::App::SetPaused(Engine::World::Get(), true);
}

void Driver::Resume() {
    Pudlet::App::SetPaused(Engine::World::Get(), false);
}

std::string Driver::Shot(const std::string& path) {
    if (Engine::World::Get().IsPaused())
        return "the app is in the background and draws nothing";
    // A full frame of the app, so taking a picture moves the clock and the game on by one frame.
    Frame(true);
    std::string error;
    // Written before the frame is presented; Present follows even when writing failed.
    bool written = WriteScreenShot(path, error);
    Engine::Display::Present();
    Engine::Graphics::SetRasterizing(false);
    return written ? std::string() : error;
}

void Driver::Monkey(int frames) {
    // Each monkey of a run plays differently, and the same in every run of that seed.
    Drive::Monkey monkey(*this, (static_cast<uint64_t>(Engine::Random::Seed()) << 32) + m_MonkeyRuns++);
    monkey.Play(frames);
}

}  // namespace Drive
