/*
 * Measures the app in child processes and prints each figure beside its budget. The same program
 * plays both roles: the parent starts a child part by command line, gets back a table of named
 * figures and an error text, and judges the figures here. Names are built from a scene and a
 * suffix, such as "World_load_ms", so they must agree with what the runs report. A missed budget
 * prints SHORT but does not fail the run; only a non-empty error text does.
 */
#include "bench/app_figures.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/child_run.h"
#include "bench/launch_run.h"
#include "bench/road_run.h"

namespace Bench {
namespace {

// What the app should reach on the software renderer, at 1136 x 640.
constexpr double FIRST_PICTURE_S = 0.2;
// The rate a scene must hold; the steady share below lowers the bar to 59.88, so 59.9 passes and
// 59.8 falls short.
constexpr double FRAMES_PER_SECOND = 60;
constexpr double LOGIC_MS_P99 = 1.0;
// Applies to scenes that are neither an activity nor the yard, which have tighter limits of their
// own.
constexpr double FRAME_OF_PLAY_MS = 8.0;
constexpr int HUB_DRAW_CALLS = 30;
constexpr double HUB_LOAD_MS = 150;
constexpr double ACTIVITY_LOAD_MS = 150;
constexpr double ACTIVITY_FRAME_OF_PLAY_MS = 4.0;
constexpr int ACTIVITY_DRAW_CALLS = 30;
constexpr double YARD_OPEN_MS = 500;
constexpr double YARD_FRAME_OF_PLAY_MS = 4.0;
constexpr int YARD_DRAW_CALLS = 30;
// Judged on the road run, whose single process passes through the scenes one after another.
constexpr double PEAK_MB = 170;
// A steady rate may lose a frame now and then to a busy machine; a fifth of a percent is the tolerance.
constexpr double STEADY_SHARE = 0.998;
constexpr double MINIMISED_SHARE = 0.01;  // of one processor: "close to none"

// The word is for the reader of the printout; no caller turns it into a return value.
const char* Verdict(bool ok) {
    return ok ? "ok" : "SHORT";
}

std::string Megabytes(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The name depends on the part alone, so each part has one fixed log path that a message can point
// to.
std::string LogPath(const std::string& part) {
    return (std::filesystem::temp_directory_path() / ("pudlet-bench-" + part + ".log")).string();
}

bool PrintLaunch() {
    std::string error;
    // Taken right before the child starts and handed over as text, so that the child can count its
    // first picture from the launch and include the start of the process. Both sides must read the
    // same clock.
    long long launch = MonotonicNanoseconds();
    Figures f = RunChild({"--child", "launch", std::to_string(launch)}, LogPath("launch"), error);
    // Figures are looked up only after a check that they exist, so a run that ended early still
    // prints what it did report, followed by its error.
    if (f.contains("first_picture_s")) {
        double first = f["first_picture_s"];
        std::printf("app, first picture: %.3f s after launch (first frame shown at %.3f s); at most %.1f s: %s\n",
                    first, f["first_frame_s"], FIRST_PICTURE_S, Verdict(first <= FIRST_PICTURE_S));
    }
    if (f.contains("minimised_processor_share")) {
        double share = f["minimised_processor_share"];
        // Two conditions make the verdict: at most 1% of a processor and not one frame while
        // minimised. Whether the app runs again on restoring is printed beside it but not judged.
        std::printf("app, minimised: %.2f%% of a processor, %.1f frames a second, %s on restoring; close to none: %s\n",
                    share * 100, f["minimised_frames_per_second"], f["restored"] > 0 ? "runs again" : "STILL STOPPED",
                    Verdict(share <= MINIMISED_SHARE && f["minimised_frames_per_second"] == 0));
    }
    if (!error.empty())
        std::printf("app, launch: %s\n", error.c_str());
    return error.empty();
}

// Prints one scene's rate, logic times and draw calls. The rate's presence stands for the whole
// set, and a scene without it is passed over silently. The figures come by non-const reference
// because they are read with the index operator.
void PrintScene(Figures& f, const std::string& name) {
    if (!f.contains(name + "_fps"))
        return;
    double fps = f[name + "_fps"];
    double p99 = f[name + "_logic_ms_p99"];
    double worst = f[name + "_logic_ms_max"];
    std::vector<std::string> activities = RoadActivities();
    bool activity = std::find(activities.begin(), activities.end(), name) != activities.end();
    // The limit for the worst frame goes by kind: 4 ms for an activity or the yard, 8 ms for the
    // rest, such as the title and the hub.
    double worstAllowed = activity         ? ACTIVITY_FRAME_OF_PLAY_MS
                          : name == "Yard" ? YARD_FRAME_OF_PLAY_MS
                                           : FRAME_OF_PLAY_MS;
    bool ok = fps >= FRAMES_PER_SECOND * STEADY_SHARE && p99 <= LOGIC_MS_P99 && worst <= worstAllowed;
    // Draw calls are limited for the hub, the activities and the yard. The title has no limit, so
    // its count is printed without affecting the verdict.
    if (name == "World")
        ok = ok && f[name + "_draw_calls"] <= HUB_DRAW_CALLS;
    if (activity)
        ok = ok && f[name + "_draw_calls"] <= ACTIVITY_DRAW_CALLS;
    if (name == "Yard")
        ok = ok && f[name + "_draw_calls"] <= YARD_DRAW_CALLS;
    std::printf(
        "app, %-5s: %.1f frames a second (%.0f frames over %.1f ms), logic_ms_p99 %.3f, worst frame of play "
        "%.2f ms of logic, %.2f ms drawn, %.0f draw calls: %s\n",
        name.c_str(), fps, f[name + "_slow_frames"], 1000.0 / FRAMES_PER_SECOND, p99, worst, f[name + "_drawn_ms_max"],
        f[name + "_draw_calls"], Verdict(ok));
}

// Prints the scenes in the order they are played, then memory for the whole run. Activities come
// from RoadActivities, so one added there is reported here too, under the shared activity budgets.
bool PrintRoad() {
    std::string error;
    Figures f = RunChild({"--child", "road"}, LogPath("road"), error);
    PrintScene(f, "Title");
    if (f.contains("World_load_ms")) {
        double load = f["World_load_ms"];
        // Load times must stay strictly under their budget, unlike the peaks and frame times,
        // which may equal theirs: a load of exactly 150 ms reads SHORT.
        std::printf("app, World: loads in %.1f ms (%.0f ms from the tap to its arrival); under %.0f ms: %s\n", load,
                    f["World_arrival_ms"], HUB_LOAD_MS, Verdict(load < HUB_LOAD_MS));
    }
    PrintScene(f, "World");
    for (const std::string& name : RoadActivities()) {
        if (f.contains(name + "_load_ms")) {
            double load = f[name + "_load_ms"];
            std::printf("app, %s: loads in %.1f ms (%.0f ms from the entrance to its arrival); under %.0f ms: %s\n",
                        name.c_str(), load, f[name + "_arrival_ms"], ACTIVITY_LOAD_MS,
                        Verdict(load < ACTIVITY_LOAD_MS));
        }
        PrintScene(f, name);
    }
    // Where the peak was reached: what each scene left resident once played, and the peak by then.
    std::vector<std::string> scenes{"Title", "World"};
    for (const std::string& name : RoadActivities())
        scenes.push_back(name);
    // The yard appears here for its memory alone; its rate and load time are printed from its own
    // run in PrintYard.
    scenes.emplace_back("Yard");
    std::string memory;
    // Joins the scenes that reported a peak into one line, with a comma before all but the first,
    // as in "Title 80.0 (peak 95.0, ...), World 110.0 (...)".
    for (const std::string& name : scenes)
        if (f.contains(name + "_peak_mb"))
            memory += (memory.empty() ? "" : ", ") + name + " " + Megabytes(f[name + "_resident_mb"]) + " (peak " +
                      Megabytes(f[name + "_peak_mb"]) + ", recently decoded " + Megabytes(f[name + "_recent_mb"]) +
                      " packed)";
    if (!memory.empty())
        std::printf("app, resident memory after each scene of the road, in MB: %s\n", memory.c_str());
    if (f.contains("peak_mb"))
        std::printf("app, peak memory through title, hub, every activity and the yard: %.1f MB; at most %.0f MB: %s\n",
                    f["peak_mb"], PEAK_MB, Verdict(f["peak_mb"] <= PEAK_MB));
    // Logged errors are shown with the log's path but leave the return value alone, which depends
    // on the run's own error.
    if (f["errors"] > 0)
        std::printf("app, road: %.0f errors or exceptions logged; see %s\n", f["errors"], LogPath("road").c_str());
    if (!error.empty())
        std::printf("app, road: %s\n", error.c_str());
    return error.empty();
}

// A run of its own, so the yard is timed when opened from the title's button in a process that has
// not been through the road.
bool PrintYard() {
    std::string error;
    Figures f = RunChild({"--child", "yard"}, LogPath("yard"), error);
    if (f.contains("Yard_load_ms")) {
        double load = f["Yard_load_ms"];
        std::printf("app, Yard: loads in %.1f ms (%.0f ms from the title's button to its arrival); under %.0f ms: %s\n",
                    load, f["Yard_arrival_ms"], YARD_OPEN_MS, Verdict(load < YARD_OPEN_MS));
    }
    PrintScene(f, "Yard");
    if (f["errors"] > 0)
        std::printf("app, yard: %.0f errors or exceptions logged; see %s\n", f["errors"], LogPath("yard").c_str());
    if (!error.empty())
        std::printf("app, yard: %s\n", error.c_str());
    return error.empty();
}

}  // namespace

bool PrintAppFigures() {
    // The results are kept in variables first: chaining the calls with && would skip the later
    // runs after one failure.
    bool launched = PrintLaunch();
    bool drove = PrintRoad();
    bool yard = PrintYard();
    return launched && drove && yard;
}

int RunChildPart(int argc, char** argv) {
    // A negative result tells main that this is the parent, which then goes on with the full
    // benchmark; zero or more is a child's exit code.
    if (argc < 3 || std::string(argv[1]) != "--child")
        return -1;
    std::string part = argv[2];
    // The launch part needs the parent's clock reading as a third argument. Without it the call
    // falls through to the message below and returns 2.
    if (part == "launch" && argc > 3)
        return RunLaunch(std::atoll(argv[3]));
    if (part == "road")
        return RunRoad();
    if (part == "yard")
        return RunYard();
    std::fprintf(stderr, "no such part: %s\n", part.c_str());
    return 2;
}

}  // namespace Bench
