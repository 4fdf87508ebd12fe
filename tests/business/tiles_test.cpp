// The tiles' slides and taps, the parents' page address, the version overlay and the device bridge.
#include <gtest/gtest.h>

#include "business/business_fixture.h"
#include "business/controller.h"
#include "business/facade.h"
#include "business/native/desktop_plugins.h"
#include "business/native/native.h"
#include "business/native/version_display_util.h"
#include "business/service/service.h"
#include "business/tiles/button.h"
#include "business/tiles/content.h"
#include "business/tiles/parents.h"
#include "business/tiles/parents_options.h"
#include "business/tiles/promo.h"
#include "content/settings/platform_settings.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/resources.h"
#include "platform/bridge/bridge.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"

using namespace BusinessTesting;
using namespace KavoBiz;

namespace {

// Runs the start and scene calls in the order an app makes them, then runs frames until the tile
// rests in its on place. The world must already have its server, because without a page address
// the tile does not show.
Content& StartedParentsTile(BusinessWorld& world) {
    Facade::OnApplicationStart();
    Facade::OnSceneWillAppear(false);
    Facade::OnSceneDidAppear(false);
    Content& tile = *Controller::Existing()->GetParents()->GetContent();
    // Waiting for On matters to the callers: they read positions and tap the button, and a tile
    // still sliding takes no taps.
    EXPECT_TRUE(world.RunUntil([&] { return tile.State() == ContentState::On; }));
    return tile;
}

}  // namespace

// Walks one tile through On, TurnOff, TurnOn, On, Off, On and Unknown, checking at each stop that
// position, button and node agree with the state.
TEST(Tiles, SlideInOutAndFollowTheirStateTable) {
    BusinessServer server;
    // With the service disabled the parents' tile is the one under test, and no promotion can
    // disturb the timing.
    BusinessWorld world({.Service = ServiceMode::Disabled});
    world.UseServer(server);
    Content& tile = StartedParentsTile(world);
    Button& button = *tile.GetButton();
    Engine::Vector3 on = tile.OnPosition();
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.GetNode().LocalPosition(), on);
    // Slides in from the right: the off place is one tile width further right.
    EXPECT_GT(tile.OffPosition().x, on.x);

    tile.TurnOff(true);
    EXPECT_EQ(tile.State(), ContentState::TurnOff);
    EXPECT_FALSE(button.Enabled()) << "a sliding tile takes no taps";
    // At 60 frames a second this is about 0.05 s, so the slide out has begun when the next request
    // interrupts it.
    world.RunFrames(3);
    // Cut off mid-slide, the slide in starts from the off place, and a second animated request continues it.
    tile.TurnOn(true);
    EXPECT_EQ(tile.State(), ContentState::TurnOn);
    // The tolerance is a fifth of the slide. With an on place at 400 and an off place at 600, x
    // may lie between 560 and 640.
    EXPECT_NEAR(button.GetNode().LocalPosition().x, tile.OffPosition().x, (tile.OffPosition().x - on.x) * 0.2f);
    world.Frame();
    // Read after one frame of movement, so it differs from the starting place. A second request
    // that restarted the slide would jump back and break the exact comparison below.
    float moving = button.GetNode().LocalPosition().x;
    tile.TurnOn(true);
    EXPECT_EQ(button.GetNode().LocalPosition().x, moving);
    // A request without animation ends a running slide at once, with no frame in between.
    tile.TurnOn(false);
    EXPECT_EQ(tile.State(), ContentState::On);
    EXPECT_EQ(button.GetNode().LocalPosition(), on);

    tile.TurnOff(false);
    EXPECT_EQ(tile.State(), ContentState::Off);
    // Off does more than move the tile away: its node is switched off too.
    EXPECT_FALSE(tile.GetNode().ActiveSelf());
    tile.TurnOff(true);
    EXPECT_EQ(tile.State(), ContentState::Off) << "an off tile is placed off again at once";
    // With a duration of zero an animated request must reach On inside the call, since no frame is
    // run before the check.
    tile.SetAnimationDuration(0);
    tile.TurnOn(true);
    EXPECT_EQ(tile.State(), ContentState::On);
    // Unknown is a state of its own, apart from Off, and the button must not stay enabled in it.
    tile.Clear();
    EXPECT_EQ(tile.State(), ContentState::Unknown);
    EXPECT_FALSE(button.Enabled());
}

// Two touches that must not count come first, one that wanders off and one that is held. A proper
// tap follows, to show that the button was listening all along.
TEST(Tiles, ATouchThatLeavesTheButtonOrLastsTooLongIsNoTap) {
    BusinessServer server;
    BusinessWorld world({.Service = ServiceMode::Disabled});
    world.UseServer(server);
    Content& tile = StartedParentsTile(world);
    int taps = 0;
    tile.GetButton()->OnTap.Subscribe([&](Button&) { ++taps; });
    float x = 0, y = 0;
    // Without the button's centre x and y would stay 0 and the touches below would miss the tile,
    // so the test stops here if it is not found.
    ASSERT_TRUE(BusinessWorld::ButtonCenter(tile.GetNode(), x, y));

    // Each event gets its own frame. Feeding down, move and up together would not show that the
    // button notices the finger leaving.
    Engine::Input::Feed({Engine::PointerEvent::Kind::Down, 3, {x, y}});
    world.Frame();
    Engine::Input::Feed({Engine::PointerEvent::Kind::Move, 3, {x - 400, y - 300}});
    world.Frame();
    Engine::Input::Feed({Engine::PointerEvent::Kind::Up, 3, {x - 400, y - 300}});
    world.RunFrames(2);
    // The second touch has a new pointer id, so it cannot be taken for a continuation of the
    // first.
    Engine::Input::Feed({Engine::PointerEvent::Kind::Down, 4, {x, y}});
    // Thirty frames are half a second at 60 a second, longer than a tap may last. The finger stays
    // on the button, so time alone disqualifies this touch.
    world.RunFrames(30);
    Engine::Input::Feed({Engine::PointerEvent::Kind::Up, 4, {x, y}});
    world.RunFrames(2);
    EXPECT_EQ(taps, 0);
    world.Tap(x, y);
    EXPECT_EQ(taps, 1);
    world.Tap(10, 10);
    EXPECT_EQ(taps, 1) << "a tap beside the tile";
}

TEST(Tiles, ThePreferencesHideEachTileAndItsImpression) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    // Both preferences are written before the start, so they are in place when the scene calls
    // decide which tiles to show.
    Engine::Preferences::SetInt(Controller::PREF_FOR_PARENTS, 0);
    Engine::Preferences::SetInt(Controller::PREF_KAVO_NEWS, 0);
    Facade::OnApplicationStart();
    Facade::OnSceneWillAppear(false);
    Facade::OnSceneDidAppear(false);
    Controller& controller = *Controller::Existing();
    // Waiting for the finished promotion rules out the other explanation: the tile stays away
    // because of the preference, not because its picture had yet to arrive.
    ASSERT_TRUE(world.RunUntil([&] { return controller.GetPromo()->State() == PromoState::Complete; }));
    world.RunFrames(40);
    EXPECT_NE(controller.GetParents()->GetContent()->State(), ContentState::On);
    EXPECT_NE(controller.GetPromo()->GetContent()->State(), ContentState::On);
    world.RunFrames(10);
    // Other tracking requests may be sent; what must not appear is one whose target names an
    // impression.
    for (const SeenRequest& request : server.RequestsTo("/track/"))
        EXPECT_EQ(request.Target.find("Impression"), std::string::npos);
}

// The app code holds an ampersand and a space on purpose. Both turn up unescaped in the expected
// address, so adding URL escaping would change what the page receives.
TEST(ParentsPage, ItsAddressCarriesFourValuesInOrderAsTheyStand) {
    BusinessWorld world({.AppCode = "kj&pud let"});
    ParentsOptions& options = *KavoPlatform::PlatformUtil::GetSettings<ParentsOptions>();
    EXPECT_EQ(options.AppUrl(), std::nullopt) << "no host set";
    Engine::Settings::SetHost("parentsArea", "https://parents.example");
    Engine::Settings::SetHost("parentsAreaStaging", "https://staging.parents.example");
    // Creates the controller; Existing on the next line is dereferenced and needs it to be there.
    Controller::Instance();
    // Taken from the device layer instead of written out, because the language depends on the
    // machine that runs the test.
    std::string language = Controller::Existing()->GetNative()->Language();
    EXPECT_EQ(options.AppUrl(), "https://parents.example/view?language=" + language +
                                    "&platform=GooglePlay&app=kj&pud let&kavobiz_sdk_version=5");
    options.SetMode(ParentsMode::Staging);
    EXPECT_EQ(options.AppUrl()->rfind("https://staging.parents.example/view?", 0), 0u);
    // Disabled wins over a configured host: both hosts are still set, and yet there is no address.
    options.SetMode(ParentsMode::Disabled);
    EXPECT_EQ(options.AppUrl(), std::nullopt);
}

TEST(ServiceErrors, NameTheHeadersTheErrorAndTheBody) {
    Engine::WebAnswer answer;
    // Answers in place of the network. The test keeps a shared pointer to it and changes Answer
    // between the two requests.
    struct Responder final : Engine::WebResponder {
        Engine::WebAnswer Answer;
        Engine::WebAnswer Respond(const Engine::WebRequest&) override { return Answer; }
    };
    auto responder = std::make_shared<Responder>();
    responder->Answer.Code = 500;
    Engine::WebRequest::SetResponder(responder);
    auto bare = Engine::WebRequest::Get("https://promo.example/api/appList");
    bare->Send();
    // A request finishes through Pump and not by itself, so the loop has to pump until it is done.
    while (!bare->IsDone())
        Engine::WebRequest::Pump();
    // With neither headers nor body, {0} becomes empty while {2} becomes a fixed phrase, so the
    // message still says that nothing came back.
    EXPECT_EQ(Service::DescribeFailure("H[{0}] E[{1}] T[{2}]", *bare),
              "H[] E[" + bare->Error() + "] T[no response text]");
    responder->Answer.Headers = {{"retry-after", "5"}};
    responder->Answer.Body = {'b', 'u', 's', 'y'};
    auto full = Engine::WebRequest::Get("https://promo.example/api/appList");
    full->Send();
    while (!full->IsDone())
        Engine::WebRequest::Pump();
    // The template leaves out {1}, which shows that placeholders are matched by number and that a
    // missing one does no harm. Each header gets an indented line between braces.
    EXPECT_EQ(Service::DescribeFailure("H[{0}] T[{2}]", *full), "H[{\n\tretry-after = 5\n}\n] T[busy]");
    Engine::WebRequest::SetResponder(nullptr);
}

TEST(DeviceBridge, AnswersAsThePluginWouldAndCatchesNothing) {
    BusinessWorld world;
    Controller::Instance();
    Native& native = *Controller::Existing()->GetNative();
    DesktopPlugins::EnsureRegistered();
    Engine::Bridge& bridge = Engine::Bridge::Get();
    // Defining a class that is already registered keeps its methods: the app query below works
    // before the test replaces it. The reference lets later lines swap single answers.
    auto& device = bridge.DefineClass(Native::DEVICE_INFO_CLASS).StaticMethods;
    device["getLanguage"] = [](Engine::BridgeArgs) { return Engine::BridgeValue(std::string("de")); };
    device["getCountry"] = [](Engine::BridgeArgs) { return Engine::BridgeValue(std::string()); };
    // An empty country still leaves the hyphen, so callers may meet a locale that ends in one.
    EXPECT_EQ(native.Locale(), "de-");
    EXPECT_TRUE(native.GetInstalledAppsWithPackageNamePrefix("org.example").empty());
    device["getInstalledAppsWithPackageNamePrefix"] = [](Engine::BridgeArgs) {
        return Engine::BridgeValue(std::string("a.b,c.d"));
    };
    // The plug-in hands over one text with commas, and the device layer splits it: "a.b,c.d" gives
    // two names, and the earlier empty answer gave an empty list.
    EXPECT_EQ(native.GetInstalledAppsWithPackageNamePrefix("x"), (std::vector<std::string>{"a.b", "c.d"}));
    device["getAppStoreName"] = [](Engine::BridgeArgs) {
        return Engine::BridgeValue(std::string("com.android.vending"));
    };
    EXPECT_EQ(native.AppStoreName(), "GooglePlay");
    Engine::Device::SetReachability(Engine::NetworkReachability::NotReachable);
    EXPECT_EQ(native.InternetConnectionType(), "NONE");
    // Takes the override away again, so later readings come from the device.
    Engine::Device::SetReachability(std::nullopt);
    EXPECT_EQ(native.OperatingSystemVersion(), std::to_string(Engine::Device::OsVersion()));
    std::vector<App> apps{{"org.example.kites", "Kites", true, "kites", std::nullopt}};
    // The input claims that the app is installed. The false in the result shows that the flag is
    // worked out anew and not copied.
    std::vector<App> checked = native.CheckAppsAvailability(apps);
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_FALSE(checked[0].Installed) << "none of the maker's apps is on a desktop";

    // Events with and without properties reach the plug-in by different calls.
    std::vector<std::string> calls;
    auto& analytics = bridge.DefineClass(Native::MIXPANEL_CLASS).StaticMethods;
    analytics["trackEvent"] = [&](Engine::BridgeArgs args) {
        calls.push_back("trackEvent " + std::get<std::string>(args[0]));
        return Engine::BridgeValue();
    };
    analytics["trackEventWithProperties"] = [&](Engine::BridgeArgs args) {
        calls.push_back("trackEventWithProperties " + std::get<std::string>(args[1]));
        return Engine::BridgeValue();
    };
    EventInfo none;
    // 2.625 is 2 + 5/8, which a float holds exactly, so the JSON text below can be compared digit
    // by digit.
    EventInfo some{{"Screen Density", 2.625f}};
    // A pointer to an empty set of properties counts as having none, so this takes the call
    // without properties.
    native.MixpanelEvent("A", &none);
    native.MixpanelEvent("B", &some);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"trackEvent A", R"(trackEventWithProperties {"Screen Density":2.625})"}));
    // Removes a method the class had, so the next call fails inside the bridge, and the device
    // layer must let that error through.
    device.erase("getBrand");
    EXPECT_THROW(native.Brand(), Engine::BridgeError);
}

TEST(VersionOverlay, ThreeFingersHeldThreeSecondsShowItOnceAndATapAddsTheManifest) {
    BusinessWorld world;
    // A build manifest among the resources.
    std::string file = Engine::Paths::PersistentData() + "/manifest.bundle";
    Engine::BundleWriter writer;
    std::string manifest = R"({"buildNumber": "17", "commit": "abc123"})";
    ASSERT_TRUE(writer.AddAsset("BuildManifest.json", "b0000000000000000000000000000001", "Engine.TextAsset",
                                Engine::Bytes(manifest.begin(), manifest.end())));
    ASSERT_TRUE(writer.Write(file));
    // The bundle is written and mounted before the overlay is created, so the manifest can be
    // found when the overlay looks for it.
    ASSERT_TRUE(Engine::Resources::MountFile(file));
    VersionDisplayUtil& overlay = Engine::Node::Create("Title").AddComponent<VersionDisplayUtil>();
    world.Frame();
    EXPECT_EQ(overlay.VersionText(), "2.4.17 (GooglePlay) built with Pudlet Engine 1.0");
    ASSERT_TRUE(overlay.HasExtendedInfo());

    // Holds a number of fingers for whole frames at 60 a second: 2.9 s makes 174 frames and 3.1 s
    // makes 186. The last frame, with no fingers, lets the overlay see the release, so one hold
    // does not add to the next.
    auto hold = [&](int fingers, float seconds) {
        Engine::Input::SetFakeFingerCount(fingers);
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            world.Frame();
        Engine::Input::SetFakeFingerCount(0);
        world.Frame();
    };
    // Just short of three seconds, then long enough but with two fingers: each hold misses one
    // condition while meeting the other.
    hold(3, 2.9f);
    EXPECT_FALSE(overlay.Display());
    hold(2, 4.0f);
    EXPECT_FALSE(overlay.Display());
    // Four fingers work as well, so three is the least number and not the exact one.
    hold(4, 3.1f);
    EXPECT_TRUE(overlay.Display());
    float shownAt = Engine::Time::Now();
    // The overlay appears about 3 s into a hold of 3.1 s, and one more frame follows. The expiry
    // was therefore set some 0.12 s before shownAt, which the tolerance of 0.2 covers.
    EXPECT_NEAR(overlay.DisplayExpiryTime(), shownAt + 10, 0.2f);
    // 9 s later a tap on the line opens the details for 20 s from the tap.
    for (int i = 0; i < 9 * 60; ++i)
        world.Frame();
    // With 9 of the 10 seconds gone the line is still up, so it can be tapped.
    overlay.ToggleExtendedInfo();
    EXPECT_TRUE(overlay.ShowExtendedInfo());
    EXPECT_NEAR(overlay.DisplayExpiryTime(), Engine::Time::Now() + 20, 0.05f);
    // 19 s after the tap the first expiry is long past, so a line still showing proves that the
    // tap moved it. Two more seconds make 21, past the new limit of 20.
    for (int i = 0; i < 19 * 60; ++i)
        world.Frame();
    EXPECT_TRUE(overlay.Display());
    for (int i = 0; i < 2 * 60; ++i)
        world.Frame();
    EXPECT_FALSE(overlay.Display());
}
