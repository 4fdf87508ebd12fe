// The playset's frame: what runs in the scene controller's late update, the pause, the sound gates and the
// shell's home button reached by name.
#include <functional>

#include "foundation/audio/audio_player.h"
#include "pieces_fixture.h"
#include "platform/core/time.h"
#include "platform/scene/type_info.h"
#include "playset/pieces/scene/playset_scene_controller.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/rigs/audio/audio_on_enable.h"
#include "playset/rigs/audio/music_manager.h"
#include "playset/rigs/audio/socket_audio.h"
#include "playset/sockets/socket_manager.h"

using KavoPlayset::Scene::PlaysetSceneController;
using namespace PieceTesting;

namespace {

/// Counts its frames.
class CountingDriver final : public Engine::Component, public KavoPlayset::Spots::ISpotDriver {
public:
    static void Describe(Engine::Schema<CountingDriver>&) {}
    int DriverPriority() const override { return 0; }
    void UpdateDriver() override { ++Frames; }
    int Frames = 0;

private:
    // Join is static and finds the manager by itself, so a SpotManager has to exist before this
    // driver is enabled. The pause test adds the manager to the root first for that reason.
    void OnEnable() override { KavoPlayset::Spots::SpotManager::Join(*this); }
    void OnDisable() override { KavoPlayset::Spots::SpotManager::Leave(*this); }
};

// The order is on-enable sounds, music, socket sounds. The flags are read through static calls and
// so belong to no controller instance; a test that depends on their starting value has to set it.
std::vector<bool> Gates() {
    return {KavoPlayset::Audio::AudioOnEnable::IsEnabled(), KavoPlayset::Audio::MusicManager::IsEnabled(),
            KavoPlayset::Audio::SocketAudio::IsEnabled()};
}

const std::vector<bool> OPEN = {true, true, true};
const std::vector<bool> CLOSED = {false, false, false};

}  // namespace

ENGINE_REGISTER(CountingDriver, "Tests.Pieces.CountingDriver");

TEST(PlaysetSceneController, AnEmptySceneSetsTheFrameRateAndOpensTheGatesAtItsFirstFrame) {
    Engine::Time::SetTargetFrameRate(30);
    // The rate of 30 and this open gate differ from what is expected below, so the 60 and the
    // closed gate can only come from adding the controller.
    KavoPlayset::Audio::SocketAudio::SetIsEnabled(true);
    Engine::Node::Create("Playset").AddComponent<PlaysetSceneController>();
    EXPECT_EQ(Engine::Time::TargetFrameRate(), 60);
    EXPECT_EQ(Gates(), CLOSED);
    // The gates were closed as soon as the component was added; it takes one whole frame to open
    // them.
    Frame();
    EXPECT_EQ(Gates(), OPEN);
}

TEST(PlaysetSceneController, WhilePausedTheSpotsStandStillAndTheGatesStayClosed) {
    Engine::Node& root = Engine::Node::Create("Playset");
    auto& controller = root.AddComponent<PlaysetSceneController>();
    root.AddComponent<KavoPlayset::Spots::SpotManager>();
    auto& sockets = root.AddComponent<KavoPlayset::Sockets::SocketManager>();
    auto& driver = Engine::Node::Create("Driver", &root).AddComponent<CountingDriver>();
    int deferred = 0;

    controller.SetIsPaused(true);
    // Subscribed while paused, the call has to outlast the paused frame and run once in the first
    // frame after the pause ends.
    sockets.DelayCall.Subscribe([&] { ++deferred; });
    Frame();
    EXPECT_EQ(driver.Frames, 0);
    EXPECT_EQ(deferred, 0);
    EXPECT_EQ(Gates(), CLOSED);

    controller.SetIsPaused(false);
    // Starting at -1 tells three outcomes apart: -1 means the call never ran, 0 that it ran before
    // the spots, 1 that it ran after them.
    int framesWhenDeferred = -1;
    sockets.DelayCall.Subscribe([&] { framesWhenDeferred = driver.Frames; });
    Frame();
    EXPECT_EQ(driver.Frames, 1);
    EXPECT_EQ(deferred, 1);
    EXPECT_EQ(framesWhenDeferred, 1);  // the spots run before the sockets
    EXPECT_EQ(Gates(), OPEN);

    // A pause set from inside the frame's steps closes the gates in that same frame.
    driver.Frames = 0;
    // The driver has already counted its frame when this call sets the pause, so Frames still
    // reaches 1. The gates come out closed, so they must be decided after the sockets' step, from
    // the pause as it stands then.
    sockets.DelayCall.Subscribe([&] { controller.SetIsPaused(true); });
    Frame();
    EXPECT_EQ(driver.Frames, 1);
    EXPECT_EQ(Gates(), CLOSED);
}

TEST(PlaysetSceneController, TheHomeButtonFoundByTypeNameGetsTheControllersAction) {
    // The type is found by its registered name, so no button header is needed here. The assertion
    // stops the test early because the pointer is dereferenced below.
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("KavoApp.HomeButton");
    ASSERT_NE(type, nullptr);
    Engine::Node& root = Engine::Node::Create("Playset");
    auto& controller = root.AddComponent<PlaysetSceneController>();
    controller.OnSceneDidTransitionIn(&controller, nullptr);  // no button yet: nothing to wire

    Engine::Component* button = Engine::Node::Create("Home", &root).AddComponent(*type);
    ASSERT_NE(button, nullptr);
    // Each call reads the property afresh. The any_cast needs exactly std::function<void()> and
    // throws on another type; the checks below then ask whether that function is empty.
    auto action = [&] { return std::any_cast<std::function<void()>>(*type->Call("Action", button)); };
    EXPECT_FALSE(action());
    // The same call that found no button before now wires one, so the search happens at each
    // transition and not once at the start.
    controller.OnSceneDidTransitionIn(&controller, nullptr);
    EXPECT_TRUE(action());
}
