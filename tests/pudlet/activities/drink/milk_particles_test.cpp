// Squirt bursts: at most one every 250 ms, and none on the first call.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/core/time.h"
#include "platform/render/particle_system.h"
#include "pudlet/activities/drink/milk_particles.h"

using namespace Engine;
using FoundationTesting::LoadScene;
using Pudlet::Drink::MilkParticles;

namespace {

// Time stands still until the test moves it. Starting at 100 gives the first call something to
// prove: code that measured from a last burst at 0 would see far more than 250 ms and fire.
struct ManualClock : Clock {
    double Seconds = 100;
    double Now() override { return Seconds; }
};

}  // namespace

TEST(MilkParticles, BurstsAtMostFourTimesASecond) {
    auto clock = std::make_shared<ManualClock>();
    Time::SetClock(clock);
    Node& node = LoadScene(R"({"nodes": [{"name": "Squirt", "components": [
        {"type": "Engine.ParticleSystem", "fields": {"PlayOnWake": false, "Looping": false}},
        {"type": "Pudlet.Drink.MilkParticles"}]}]})",
                           "Squirt");
    auto& particles = *node.GetComponent<MilkParticles>();
    auto& emitter = *node.GetComponent<ParticleSystem>();

    particles.Play();
    EXPECT_FALSE(emitter.IsPlaying());  // the first call only starts the clock
    struct Step {
        double seconds;
        bool bursts;
    };
    // Exactly 0.25 s after the first call is still too soon; 0.251 s bursts, so the refused call
    // did not restart the wait. Then 0.1 s is refused and 0.1 + 0.2 = 0.3 s bursts.
    for (Step step : {Step{0.25, false}, Step{0.001, true}, Step{0.1, false}, Step{0.2, true}}) {
        // Clears the previous burst, so IsPlaying tells about this step's call alone.
        emitter.Stop(true);
        clock->Seconds += step.seconds;
        particles.Play();
        EXPECT_EQ(emitter.IsPlaying(), step.bursts) << clock->Seconds;
    }
    particles.SetColor({1, 0.5f, 0.25f, 1});
    EXPECT_EQ(particles.GetColor(), Color(1, 0.5f, 0.25f, 1));
    // Takes the manual clock out again, so that it does not stay in place for the tests that
    // follow.
    Time::SetClock(nullptr);
}
