// Bob, rocking and pulsing counted in frames.
#include <gtest/gtest.h>

#include <cmath>

#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/stretchable.h"
#include "playset/pieces/props/periodic_motion.h"
#include "playset/props/props_fixture.h"

using namespace KavoPlayset::Spots::PeriodicMotion;
using Utils::SineWave;
using namespace PropTesting;

namespace {

// Leaves room for rounding in the sine; values that should be held or reset exactly are compared
// without it.
constexpr float EPSILON = 1e-4f;

// Builds a driver on a child of `body` and keeps that child switched off until the wave is set, so
// the driver starts with its wave in place. The spot manager is needed too: Step runs the driver
// pass through it and skips the pass when there is none.
template <class Driver>
Driver& MakeDriver(Engine::Node& body, const SineWave& wave) {
    MakeSpotManager();
    Engine::Node& node = Engine::Node::Create("Driver", &body);
    node.SetActive(false);
    Driver& driver = node.template AddComponent<Driver>();
    // Branches not taken are discarded for the given type, so a driver needs just the setter of
    // its own wave. A type matching neither test gets SetStretchWave.
    if constexpr (std::is_same_v<Driver, PeriodicBobDriver>)
        driver.SetBobWave(wave);
    else if constexpr (std::is_same_v<Driver, PeriodicRotationDriver>)
        driver.SetRotationWave(wave);
    else
        driver.SetStretchWave(wave);
    node.SetActive(true);
    return driver;
}

}  // namespace

// One whole turn is 1, so with amplitude 2 and phase 0.25 the wave gives 2 * sin(a quarter turn) =
// 2 at 0, sin(half a turn) = 0 at 0.25 and 2 * sin(three quarters) = -2 at 0.5.
TEST(PeriodicMotion, SineWaveEvaluatesInRevolutions) {
    SineWave wave(2.0f, 1.0f, 0.25f);
    EXPECT_NEAR(wave.Evaluate(0.0f), 2.0f, EPSILON);
    EXPECT_NEAR(wave.Evaluate(0.25f), 0.0f, EPSILON);
    EXPECT_NEAR(wave.Evaluate(0.5f), -2.0f, EPSILON);
    EXPECT_EQ(SineWave().Evaluate(0.3f), 0.0f);
}

TEST(PeriodicBobDriver, PeaksAtAQuarterPeriodAndReturnsEvery120Frames) {
    Engine::Node& body = Engine::Node::Create("Body");
    body.SetPosition({3.0f, 1.0f, 0.0f});
    auto& moveable = body.AddComponent<KavoPlayset::Core::Moveable>();
    MakeDriver<PeriodicBobDriver>(body, SineWave(0.5f, 1.0f, 0.0f));
    Step(31);  // the counter read 30 in the last of these frames
    EXPECT_NEAR(moveable.LocalPosition().y, 1.5f, EPSILON);
    // The last of these frames reads 120, a whole period, so the sine is back at zero and y at its
    // base of 1.
    Step(90);
    EXPECT_NEAR(moveable.LocalPosition().y, 1.0f, EPSILON);
    EXPECT_NEAR(moveable.LocalPosition().x, 3.0f, EPSILON);
}

TEST(PeriodicBobDriver, KeepsSidewaysPushesAndUndoesVerticalOnes) {
    Engine::Node& body = Engine::Node::Create("Body");
    auto& moveable = body.AddComponent<KavoPlayset::Core::Moveable>();
    PeriodicBobDriver& driver = MakeDriver<PeriodicBobDriver>(body, SineWave());
    // Pushed after the driver was set up at height 0, so the flat wave pulls y back to 0 while x
    // stays where the push left it.
    moveable.SetLocalPosition({2.0f, 0.7f});
    Step();
    EXPECT_NEAR(moveable.LocalPosition().x, 2.0f, EPSILON);
    EXPECT_NEAR(moveable.LocalPosition().y, 0.0f, EPSILON);
    EXPECT_EQ(moveable.LocalVelocity().x, 0.0f);
    EXPECT_NEAR(driver.TargetPosition().x, 2.0f, EPSILON);
}

TEST(PeriodicBobDriver, AFlippedDirectionMovesDownFirst) {
    Engine::Node& body = Engine::Node::Create("Body");
    auto& moveable = body.AddComponent<KavoPlayset::Core::Moveable>();
    PeriodicBobDriver& driver = MakeDriver<PeriodicBobDriver>(body, SineWave(1.0f, 1.0f, 0.0f));
    driver.EnableBob(true);
    // The first frame reads the sine at zero; it takes the second one to show the direction.
    Step(2);
    EXPECT_LT(moveable.LocalPosition().y, 0.0f);
    driver.DisableBob();
    float held = moveable.LocalPosition().y;
    Step(5);
    EXPECT_EQ(moveable.LocalPosition().y, held);
}

TEST(PeriodicRotationDriver, SwingsAboutAngleZeroWhateverTheStartAndResumesWhereItStopped) {
    Engine::Node& body = Engine::Node::Create("Body");
    auto& rotatable = body.AddComponent<KavoPlayset::Core::Rotatable>();
    rotatable.SetDegrees(70.0f);
    PeriodicRotationDriver& driver = MakeDriver<PeriodicRotationDriver>(body, SineWave(10.0f, 1.0f, 0.0f));
    float low = 0.0f;
    float high = 0.0f;
    for (int i = 0; i < 120; ++i) {
        Step();
        low = std::min(low, rotatable.Degrees());
        high = std::max(high, rotatable.Degrees());
    }
    EXPECT_NEAR(low, -10.0f, EPSILON);
    EXPECT_NEAR(high, 10.0f, EPSILON);
    Step(30);  // at the peak, the counter at 150
    driver.GetNode().SetActive(false);
    driver.GetNode().SetActive(true);  // re-enabled: keeps its counter
    // A counter reset by the re-enabling would read 0 here and give an angle of 0 instead of 10.
    Step();
    EXPECT_NEAR(rotatable.Degrees(), 10.0f, 1e-3f);  // the counter read 150: a peak
}

TEST(PeriodicStretchDriver, PulsesAboutItsBaseScaleAndResetsToIt) {
    Engine::Node& body = Engine::Node::Create("Body");
    auto& stretchable = body.AddComponent<KavoPlayset::Core::Stretchable>();
    PeriodicStretchDriver& driver = MakeDriver<PeriodicStretchDriver>(body, SineWave(0.1f, 1.0f, 0.0f));
    EXPECT_EQ(driver.BaseStretchScale(), 1.0f);
    float low = 1.0f;
    float high = 1.0f;
    for (int i = 0; i < 120; ++i) {
        Step();
        low = std::min(low, stretchable.StretchScale());
        high = std::max(high, stretchable.StretchScale());
    }
    EXPECT_NEAR(low, 0.9f, EPSILON);
    EXPECT_NEAR(high, 1.1f, EPSILON);
    // Stops 6 frames into a period, where the scale is off its base, so that the reset has
    // something to undo.
    Step(7);
    driver.ResetStretch();
    EXPECT_EQ(stretchable.StretchScale(), 1.0f);
}
