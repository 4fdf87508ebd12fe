// Random fingers all over the yard break nothing, and afterwards there is still something to play with.
#include <gtest/gtest.h>

#include "foundation/layout/artboard.h"
#include "shell/back_button_controller.h"
#include "shell/home_button.h"
#include "yard_fixture.h"
#include "yard_opening.h"

using YardPlay::Yard;

namespace {

constexpr int HOUR_OF_FRAMES = 216000;

/// A storm of the given length on one seed, with the house and the back key (which lead out) put away; then the
/// yard must still hold a block that a finger can pick up, and, left by the house, open from the title as it did.
void Storm(uint32_t seed, int frames) {
    Drive::Options options;
    options.Seed = seed;
    Yard app(options);
    app.Open();
    app.Frames(120);
    Engine::Node* house = Yard::Node("Yard/HomeButton");
    ASSERT_NE(house, nullptr);
    house->SetActive(false);
    auto* backKey = Engine::World::Get().FindComponent<KavoApp::BackButtonController>();
    if (backKey)
        backKey->SetEnabled(false);
    app.Driver->Monkey(frames);
    app.Frames(600);
    Drive::Result result = app.Driver->Summary();
    EXPECT_EQ(result.Exceptions, 0);
    EXPECT_EQ(result.Errors, 0);
    ASSERT_EQ(app.Scene(), "Yard");

    // There is always something left to play with: a block lies somewhere a finger can reach, and a finger held
    // on it picks a piece up.
    app.PanTo(0.0f);
    KavoPlayset::Sockets::Socket& lawn = Yard::Socket("Yard/Pan/World/Play/Ground");
    auto blockInReach = [&lawn] {
        for (auto* piece : Yard::InPlay("Block"))
            if (piece->GetSocketable()->GetSocket() == &lawn && std::fabs(piece->GetNode().Position().x) < 6.0f)
                return piece;
        return static_cast<KavoPlayset::Pieces::Piece*>(nullptr);
    };
    KavoPlayset::Pieces::Piece* block = blockInReach();
    for (float view : {-12.0f, 12.0f, -18.0f, 18.0f}) {
        if (block)
            break;
        app.PanTo(view);
        block = blockInReach();
    }
    ASSERT_NE(block, nullptr) << "no block left in reach";
    // The finger takes the frontmost piece under it, which may be another one lying over the block.
    app.Hold(1, block->GetNode(), 30);
    EXPECT_FALSE(Yard::Socket("Yard/Pan/World/Play/Hand").IsEmpty());
    app.Lift(1);
    app.Frames(60);

    // Back to the title by the house, and the yard opens from there as on the first day.
    house->SetActive(true);
    if (backKey)
        backKey->SetEnabled(true);
    app.Frames(60);
    auto* home = app.Find<KavoApp::HomeButton>();
    ASSERT_NE(home, nullptr);
    Engine::Vector2 pixel = ShellPlay::App::OnScreen(*home->Home(), home->Artboard()->GetCamera());
    app.Tap(pixel);
    app.Frames(58);
    app.Tap(pixel);
    ASSERT_TRUE(app.Reach("Title"));
    YardPlay::OpenFromTheTitleAndLeave(app);
}

}  // namespace

TEST(YardStorm, AShortStormOfFingersBreaksNothingAndABlockCanStillBePickedUp) {
    Storm(7, 3000);
}

// An hour of random play a seed, for the record rather than for every build: run it with
// --gtest_also_run_disabled_tests.
class YardLongStorm : public testing::TestWithParam<uint32_t> {};

TEST_P(YardLongStorm, DISABLED_AfterAnHourOfRandomPlayABlockCanStillBePickedUp) {
    Storm(GetParam(), HOUR_OF_FRAMES);
}

INSTANTIATE_TEST_SUITE_P(FiveSeeds, YardLongStorm, testing::Values(1u, 2u, 3u, 4u, 5u));
