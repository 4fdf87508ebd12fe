/*
 * Times the app's launch and measures how busy it stays once told it is minimised. RunLaunch hooks
 * NoteFrame onto the end of each frame and runs the frame loop on its own thread, while Operate,
 * on a second one, steers the app through SDL's event queue. The two threads share just the
 * atomics, which NoteFrame writes and Operate reads.
 */
#include "bench/launch_run.h"

#include <SDL.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "app/app.h"
#include "app/frame_loop.h"
#include "app/options.h"
#include "bench/child_run.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"

namespace Bench {
namespace {

constexpr auto FIRST_PICTURE_LIMIT = std::chrono::seconds(10);
constexpr auto PLAY_BEFORE_MINIMISING = std::chrono::milliseconds(1500);
constexpr auto SETTLE = std::chrono::milliseconds(500);  // for the pause to take hold, or the window to come back
constexpr auto MINIMISED_SPAN = std::chrono::seconds(3);

// Zero stands for "not yet" in both times.
std::atomic<long long> s_FirstFrame{0};    // monotonic nanoseconds at the end of the first frame
std::atomic<long long> s_FirstPicture{0};  // the same for the first frame that drew anything
std::atomic<int> s_Frames{0};

void NoteFrame() {
    long long now = MonotonicNanoseconds();
    long long none = 0;
    // Stores only while the time is still zero, so later frames leave it alone. A failed exchange
    // overwrites none with the stored time, hence the reset before the second use.
    s_FirstFrame.compare_exchange_strong(none, now);
    none = 0;
    if (Engine::Graphics::DrawCallCount() > 0)
        s_FirstPicture.compare_exchange_strong(none, now);
    s_Frames.fetch_add(1);
}

// User plus system time over all threads of the process, so a share of wall time built on it can
// exceed 1.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void PushWindowEvent(Uint8 kind) {
    // The event only tells the app of a change; pushing it does not alter the window itself.
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    SDL_PushEvent(&event);
}

/// From another thread, as a user would: waits for the first picture, minimises, measures, restores, closes.
void Operate(long long launch) {
    auto limit = std::chrono::steady_clock::now() + FIRST_PICTURE_LIMIT;
    while (s_FirstPicture.load() == 0 && std::chrono::steady_clock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (s_FirstPicture.load() != 0) {
        Report("first_frame_s", static_cast<double>(s_FirstFrame.load() - launch) / 1e9);
        Report("first_picture_s", static_cast<double>(s_FirstPicture.load() - launch) / 1e9);
        std::this_thread::sleep_for(PLAY_BEFORE_MINIMISING);
        PushWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
        std::this_thread::sleep_for(SETTLE);
        // The baseline comes after the settling time, so frames drawn before the pause took hold
        // stay out. The span is timed because a sleep may overrun: 0.06 processor seconds over 3 s
        // give a share of 0.02.
        auto begin = std::chrono::steady_clock::now();
        double processor = ProcessorSeconds();
        int frames = s_Frames.load();
        std::this_thread::sleep_for(MINIMISED_SPAN);
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        Report("minimised_processor_share", (ProcessorSeconds() - processor) / wall);
        Report("minimised_frames_per_second", (s_Frames.load() - frames) / wall);
        PushWindowEvent(SDL_WINDOWEVENT_RESTORED);
        std::this_thread::sleep_for(SETTLE);
        Report("restored", s_Frames.load() > frames ? 1 : 0);
    }
    // Sent even when no picture came in time, so that the frame loop is asked to end either way.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

int RunLaunch(long long launchNanoseconds) {
    // mkdtemp replaces the X's in place, so folder then holds the real path.
    std::string folder = (std::filesystem::temp_directory_path() / "pudlet-bench-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::fprintf(stderr, "cannot make a data folder\n");
        return 1;
    }
    Pudlet::Options options;
    options.DataFolder = folder;
    Engine::World& world = Engine::World::Get();
    world.AddPhase(Engine::FramePhase::EndOfFrame, &NoteFrame);
    std::string error;
    if (!Pudlet::App::Start(options, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::thread user(Operate, launchNanoseconds);
    Pudlet::RunFrameLoop(world);
    // Operate may still be running when the loop returns; the app is closed only after it has
    // finished.
    user.join();
    Pudlet::App::Close(world);
    // With an error code, a failed clean-up neither throws nor changes the result.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return s_FirstPicture.load() != 0 ? 0 : 1;
}

}  // namespace Bench
