// Rounds of the whole road, through the hub, every activity and the yard: after the second round nothing that a
// round makes may pile up.
#include <GLES3/gl3.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "devtools/dev_ui.h"
#include "platform/assets/asset_library.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"
#include "playthroughs/whole_road.h"

using ShellPlay::App;

namespace {

constexpr int ROUNDS = 12;                    // PUDLET_GROWTH_ROUNDS asks for more
constexpr GLuint GL_NAMES_PROBED = 1u << 16;  // far more than the app ever holds
// What the heap may gain after the second round while keeping nothing a round: the renderer's upload buffers
// grow to the largest mesh drawn so far (some 9 KiB in the third to fifth rounds), and a record mapped on its own
// is rounded up to whole pages. Over 50 rounds of the whole road, with glibc's per-thread caches of freed blocks off
// as the test runs, the heap stayed within 21 KiB of the second round.
constexpr size_t HEAP_SLACK_BYTES = 32u << 10;
// Over the whole road the heap ends a round at one of two levels some 800 KiB apart, each flat from round to round
// (why it alternates is not yet known; it is not growth), so the heap is judged against the highest it reads in
// rounds 2 to 4: over twelve rounds the later ones then stayed within 9 KiB of it, and a leak of 4 KiB a round goes
// past the slack in twelve.
constexpr int HEAP_SETTLING_ROUNDS = 4;
// The developer console keeps the latest log lines (500 by default), some twenty a round: so few that they are
// all there by the second round, and the heap then shows only what the rounds themselves keep.
constexpr int CONSOLE_LINES_KEPT = 10;

/// What a round might leave behind.
struct Footprint {
    size_t Scenes = 0;
    size_t Nodes = 0;
    size_t Components = 0;
    int Voices = 0;
    int GlObjects = 0;
    size_t HeapBytes = 0;
};

int CountGlObjects() {
    int count = 0;
    for (GLuint name = 1; name < GL_NAMES_PROBED; ++name)
        count += (glIsBuffer(name) ? 1 : 0) + (glIsTexture(name) ? 1 : 0) + (glIsVertexArray(name) ? 1 : 0) +
                 (glIsFramebuffer(name) ? 1 : 0) + (glIsRenderbuffer(name) ? 1 : 0) + (glIsProgram(name) ? 1 : 0);
    return count;
}

Footprint Measure(const App& app) {
    // The store of recently decoded frames fills up to its budget as the babies play animations not seen before:
    // a cache, not a leak, so it is held to its bound and emptied before the heap is read.
    EXPECT_LE(Engine::AssetLibrary::RecentBytes(), Engine::AssetLibrary::RECENT_BYTES_LIMIT);
    Engine::AssetLibrary::ReleaseUnused();
    Footprint footprint;
    Engine::World& world = Engine::World::Get();
    footprint.Scenes = world.Scenes().size();
    footprint.Nodes = world.LiveNodeCount();
    footprint.Components = world.LiveComponentCount();
    for (Engine::AudioSource* source : world.FindComponents<Engine::AudioSource>(true))
        footprint.Voices += source->IsPlaying() ? 1 : 0;
    footprint.GlObjects = CountGlObjects();
    // Blocks in the arenas and those mapped on their own: the driver's record below is mapped once it passes
    // 128 KiB, and large ones come and go between the two. The driver keeps every frame's time for its summary:
    // that record grows with the rounds, the app does not. Under the sanitizers the allocator does not report
    // through mallinfo, and the heap reads as nothing.
    struct mallinfo2 info = mallinfo2();
    size_t heap = info.uordblks + info.hblkhd;
    size_t record = app.Driver->RecordBytes();
    footprint.HeapBytes = heap > record ? heap - record : 0;
    return footprint;
}

int Rounds() {
    const char* asked = std::getenv("PUDLET_GROWTH_ROUNDS");
    return asked ? std::atoi(asked) : ROUNDS;
}

/// The whole road once, the way a child goes: the menu, the hub, every activity and back, the title, the yard and
/// the title again. A picture is drawn in each scene so that drawing's objects are made too.
void PlayRound(App& app, const std::string& shot) {
    ASSERT_TRUE(app.Reach("Title"));
    ShellPlay::WalkEveryScene(app, [&](const std::string&) { app.Run("shot " + shot); });
}

}  // namespace

TEST(Growth, RoundsThroughEverySceneLeaveNothingBehind) {
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    if (!tunables || std::string_view(tunables).find("tcache_count=0") == std::string_view::npos)
        std::cout << "glibc's per-thread caches are on: over many rounds they alone may fill past the heap's slack\n";
    App app;
    KavoDebug::DevUI::Instance().SetMaxConsoleMessages(CONSOLE_LINES_KEPT);
    std::string shot =
        (std::filesystem::temp_directory_path() / ("pudlet-growth-" + std::to_string(::getpid()) + ".png")).string();
    Footprint second;
    for (int round = 1; round <= Rounds(); ++round) {
        PlayRound(app, shot);
        if (HasFatalFailure())
            break;
        Footprint now = Measure(app);
        std::cout << "round " << round << ": " << now.Scenes << " scenes, " << now.Nodes << " nodes, " << now.Components
                  << " components, " << now.Voices << " voices, " << now.GlObjects << " GL objects, " << now.HeapBytes
                  << " heap bytes\n";
        if (round == 2)
            second = now;
        if (round <= 2)
            continue;
        SCOPED_TRACE("round " + std::to_string(round));
        EXPECT_EQ(now.Scenes, second.Scenes);
        EXPECT_EQ(now.Nodes, second.Nodes);
        EXPECT_EQ(now.Components, second.Components);
        EXPECT_EQ(now.Voices, second.Voices);
        EXPECT_EQ(now.GlObjects, second.GlObjects);
        if (round <= HEAP_SETTLING_ROUNDS) {
            second.HeapBytes = std::max(second.HeapBytes, now.HeapBytes);
            continue;
        }
        EXPECT_LE(now.HeapBytes, second.HeapBytes + HEAP_SLACK_BYTES);
    }
    std::filesystem::remove(shot);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}
