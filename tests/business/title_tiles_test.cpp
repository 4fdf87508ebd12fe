// The title's two tiles against a loopback server: the parents' page, the promotion with its image and
// impressions, pause and resume, and servers that fail in every way a tile can see.
#include <gtest/gtest.h>

#include <cstdlib>

#include "business/analytics/analytics_controller.h"
#include "business/business_fixture.h"
#include "business/controller.h"
#include "business/facade.h"
#include "business/native/web_view_panel.h"
#include "business/service/service.h"
#include "business/tiles/content.h"
#include "business/tiles/parents.h"
#include "business/tiles/promo.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/browser.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace BusinessTesting;
using namespace KavoBiz;

namespace {

/// Real time that tests move on by hand.
class StepClock final : public Engine::Clock {
public:
    // Frames do not move this clock, so the age of a downloaded promotion stays at zero until a
    // test adds to Seconds.
    double Now() override { return Seconds; }
    double Seconds = 1000.0;
};

// Fetches the tracked events afresh on each call, so it can be polled while frames run. The
// comparison adds 1 for an exact match of the name and 0 otherwise.
int CountEvents(const BusinessServer& server, const std::string& name) {
    int count = 0;
    for (const Engine::Data& event : TrackedEvents(server))
        count += event.Get("event").AsString() == name;
    return count;
}

// The result points into the caller's vector, so that vector must outlive it; passing a temporary
// would leave a dangling pointer. Returns null when no event has the name.
const Engine::Data* LastEvent(const std::vector<Engine::Data>& events, const std::string& name) {
    const Engine::Data* found = nullptr;
    for (const Engine::Data& event : events)
        if (event.Get("event").AsString() == name)
            found = &event;
    return found;
}

// Holds the server, the world and a stepped clock. A test first sets how the server answers, then
// calls Start, then runs frames until what it waits for has happened.
class TitleTiles : public ::testing::Test {
protected:
    void SetUp() override {
        // Fixes the language of the process, whatever the machine uses; the final 1 overwrites a
        // value already set. The page address expected below contains language=en.
        setenv("LANGUAGE", "en", 1);
        setenv("LC_ALL", "en_US.UTF-8", 1);
        setenv("LANG", "en_US.UTF-8", 1);
        // Installed before a world exists, so that times taken during the start already come from
        // it.
        Engine::Time::SetClock(clock);
    }
    void TearDown() override { Engine::Time::SetClock(nullptr); }

    // Brings the module up as an app would. The world comes first, and the server is attached
    // before OnApplicationStart so that the first requests have somewhere to go. Without the
    // server the settings keep their defaults.
    void Start(Modes modes = {}, bool withServer = true) {
        world = std::make_unique<BusinessWorld>(modes);
        if (withServer)
            world->UseServer(server);
        Facade::OnApplicationStart();
        Facade::OnSceneWillAppear(true);
        Facade::OnSceneDidAppear(true);
        // Existing can be asked for once OnApplicationStart has run. The pointer is checked
        // because the tile helpers below dereference it unchecked.
        controller = Controller::Existing();
        ASSERT_NE(controller, nullptr);
    }

    Content& ParentsTile() { return *controller->GetParents()->GetContent(); }
    Content& PromoTile() { return *controller->GetPromo()->GetContent(); }
    bool PromoShows() { return PromoTile().State() == ContentState::On; }

    // Goes through the input path instead of calling the button, so a tap has no effect while
    // touch is off. The tests rely on that.
    void TapTile(Content& tile) {
        float x = 0, y = 0;
        ASSERT_TRUE(BusinessWorld::ButtonCenter(tile.GetNode(), x, y));
        world->Tap(x, y);
    }

    std::shared_ptr<StepClock> clock = std::make_shared<StepClock>();
    // Declared before the world, so it is destroyed after it: members go in reverse order, and the
    // world never outlives the server it talks to.
    BusinessServer server;
    std::unique_ptr<BusinessWorld> world;
    Controller* controller = nullptr;
};

}  // namespace

// Follows one visit from tap to close: the panel opens, touch goes off and the loading flag goes
// up, and pressing Open hands the address to the browser and undoes all three.
TEST_F(TitleTiles, TheParentsTileOpensItsPageInAPanelAndGivesTouchBackWhenItCloses) {
    Start();
    ASSERT_TRUE(world->RunUntil([&] { return ParentsTile().State() == ContentState::On; }));
    int appeared = 0, gone = 0;
    Facade::AddOnWebViewWillAppear([&] { ++appeared; });
    Facade::AddOnWebViewDidDisappear([&] { ++gone; });
    std::vector<std::vector<std::string>> launched;
    // Records the command instead of starting a browser, and returns true to report that the
    // launch worked.
    Engine::Browser::SetLauncher([&](const std::vector<std::string>& arguments) {
        launched.push_back(arguments);
        return true;
    });

    TapTile(ParentsTile());
    WebViewPanel* panel = WebViewPanel::Existing();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsShowing());
    EXPECT_EQ(panel->Url(), server.Url("/view?language=en&platform=GooglePlay&app=kjpudlet&kavobiz_sdk_version=5"));
    EXPECT_TRUE(Controller::IsWebViewLoading());
    EXPECT_FALSE(KavoTouch::TouchDispatcher::Instance()->Enabled());
    world->RunFrames(2);
    EXPECT_EQ(appeared, 1);
    EXPECT_TRUE(launched.empty()) << "nothing goes to the browser before Open is pressed";

    // A second tap while the panel shows reaches nothing: touch is off.
    TapTile(ParentsTile());
    // The click event travels over the network and arrives some frames after the tap, so the test
    // waits for it.
    ASSERT_TRUE(world->RunUntil([&] { return CountEvents(server, "For Parents - Clicked on Home Screen") == 1; }));

    panel->Open();
    ASSERT_EQ(launched.size(), 1u);
    // The address contains ampersands. It is one argument in a list and not part of a command
    // line, so it needs no quoting.
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", panel->Url()}));
    // The panel hides on Open but is not destroyed, which is why the pointer can still be used
    // here.
    EXPECT_FALSE(panel->IsShowing());
    EXPECT_EQ(gone, 1);
    EXPECT_FALSE(Controller::IsWebViewLoading());
    EXPECT_TRUE(KavoTouch::TouchDispatcher::Instance()->Enabled());
    // The launcher holds a reference to the local list, so it must be removed before the test
    // ends.
    Engine::Browser::SetLauncher(nullptr);
}

// Follows a promotion from configuration to promotion to picture to impression, then checks what
// pause, resume and age do to it.
TEST_F(TitleTiles, ThePromotionArrivesWithExactRequestsAndCountsOneImpressionPerShowing) {
    Start();
    ASSERT_TRUE(world->RunUntil([&] { return PromoShows(); }));

    std::vector<SeenRequest> config = server.RequestsTo("/api/appList");
    ASSERT_EQ(config.size(), 1u);
    EXPECT_EQ(config[0].Method, "POST");
    EXPECT_EQ(config[0].ContentType, "application/json");
    // Compared as text, so the order of the keys, the lack of spaces and the number without quotes
    // all count.
    EXPECT_EQ(config[0].Body, R"({"platform":"GooglePlay","kavobiz_sdk_version":5})");

    std::vector<SeenRequest> promo = server.RequestsTo("/api/titleTile");
    ASSERT_EQ(promo.size(), 1u);
    std::optional<Engine::Data> body = Engine::Data::ParseJson(promo[0].Body);
    ASSERT_TRUE(body) << promo[0].Body;
    std::vector<std::string> keys;
    // Collected in the order of the text, so the comparison below fails on a moved key as well as
    // on a missing or extra one.
    for (const Engine::Data::Member& member : body->GetMembers())
        keys.push_back(member.Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"total_memory",
                                              "bundle_id",
                                              "bundle_version",
                                              "bundle_version_code",
                                              "apps",
                                              "preferences",
                                              "internet_connection_type",
                                              "language",
                                              "locale",
                                              "operating_system",
                                              "operating_system_version",
                                              "platform",
                                              "platform_features",
                                              "region",
                                              "screen_density",
                                              "screen_orientation",
                                              "screen_height",
                                              "screen_width",
                                              "screen_adjusted_height",
                                              "screen_adjusted_width",
                                              "time_zone",
                                              "url_scheme",
                                              "vendor_id",
                                              "company_name",
                                              "kavobiz_sdk_version",
                                              "app_data",
                                              "android_device_architecture"}));
    // An unset company is sent as null while empty app data is sent as an empty text. The server
    // sees two different things, so the two must not be merged.
    EXPECT_TRUE(body->Get("company_name").IsNull());
    EXPECT_EQ(body->Get("app_data").AsString(), "");
    EXPECT_EQ(body->Get("platform").AsString(), "GooglePlay");
    EXPECT_EQ(body->Get("operating_system").AsString(), "Android");
    EXPECT_EQ(body->Get("bundle_id").AsString(), "org.pudlet.app");
    EXPECT_EQ(body->Get("screen_width").AsNumber(), 1136);
    // The app list travels as JSON text inside the JSON.
    ASSERT_TRUE(body->Get("apps").IsString());
    // Both apps are reported as not installed. An app without a company still carries the key,
    // with null as its value.
    EXPECT_EQ(body->Get("apps").AsString(),
              R"([{"bundle_id":"org.example.puddles","name":"Puddles","installed":false,"url_scheme":"puddles",)"
              R"("company_name":"Example"},{"bundle_id":"org.example.kites","name":"Kites","installed":false,)"
              R"("url_scheme":"kites","company_name":null}])");
    // The key has a space before the underscore. It is part of what is sent, so tidying the
    // spelling would change the request.
    EXPECT_TRUE(body->Get("platform_features").Has("location _service"));
    EXPECT_EQ(server.RequestsTo(BusinessServer::IMAGE_PATH).size(), 1u);

    Promo& promoTile = *controller->GetPromo();
    ASSERT_NE(promoTile.GetSprite(), nullptr);
    EXPECT_EQ(promoTile.Image()->Width(), BusinessServer::IMAGE_WIDTH);
    auto* renderer = PromoTile().GetNode().GetComponentInChildren<Engine::SpriteRenderer>(true);
    ASSERT_NE(renderer, nullptr);
    // Compares pointers: the renderer must show the very sprite the promotion built, not merely an
    // equal one.
    EXPECT_EQ(renderer->GetSprite(), promoTile.GetSprite());

    ASSERT_TRUE(world->RunUntil([&] { return CountEvents(server, "X-Promo - Impression Icon on Home Screen") == 1; }));
    // Kept in a local because LastEvent returns a pointer into it, and properties below refers
    // into the same data.
    std::vector<Engine::Data> events = TrackedEvents(server);
    const Engine::Data* impression = LastEvent(events, "X-Promo - Impression Icon on Home Screen");
    ASSERT_NE(impression, nullptr);
    const Engine::Data& properties = impression->Get("properties");
    EXPECT_EQ(properties.Get("token").AsString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(properties.Get("image_url").AsString(), server.Url(BusinessServer::IMAGE_PATH));
    EXPECT_EQ(properties.Get("page_url").AsString(), "https://promo.example/page?id=7");
    EXPECT_EQ(properties.Get("campaign_id").AsString(), "spring");
    EXPECT_EQ(properties.Get("campaign_name").AsString(), "Spring kites");
    EXPECT_EQ(properties.Get("promo_id").AsString(), "p-7");
    // Super-properties ride along: the device block and the promotion service's version.
    EXPECT_EQ(properties.Get("App Name").AsString(), "PudletGooglePlay");
    EXPECT_EQ(properties.Get("X-Promo Server Version").AsNumber(), 3);
    // Agrees with the app list sent earlier, where both apps were marked as not installed.
    EXPECT_EQ(properties.Get("Installed Apps").Size(), 0u);

    // Pause hides it and sends "App Exit"; resume shows it again and counts another impression.
    Engine::Node::Create("Analytics").AddComponent<AnalyticsController>();
    Engine::World::Get().Pause(true);
    world->RunFrames(2);
    EXPECT_NE(PromoTile().State(), ContentState::On);
    Engine::World::Get().Pause(false);
    ASSERT_TRUE(world->RunUntil([&] { return PromoShows(); }));
    // The two events may arrive in either order and on different frames, so one wait covers both.
    ASSERT_TRUE(world->RunUntil([&] {
        return CountEvents(server, "X-Promo - Impression Icon on Home Screen") == 2 &&
               CountEvents(server, "App Exit") == 1;
    }));
    // The clock has stood still since the start, so the promotion counts as new however many
    // frames have run.
    EXPECT_EQ(server.RequestsTo("/api/appList").size(), 1u) << "fresh: no refetch";

    // After 120 s the same resume fetches the promotion again.
    clock->Seconds += 121;
    Engine::World::Get().Pause(true);
    world->RunFrames(1);
    Engine::World::Get().Pause(false);
    ASSERT_TRUE(world->RunUntil([&] { return server.RequestsTo("/api/appList").size() == 2 && PromoShows(); }));
}

TEST_F(TitleTiles, WithTheDefaultSettingsNothingIsSentAndNoTileShows) {
    // The log's counters run for the whole process, so the test compares before and after instead
    // of expecting zero.
    int before = Engine::Log::ErrorCount() + Engine::Log::ExceptionCount();
    Start({}, false);
    // A second's worth of frames gives an unwanted request or tile time to appear before the
    // checks.
    world->RunFrames(60);
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_NE(PromoTile().State(), ContentState::On);
    EXPECT_NE(ParentsTile().State(), ContentState::On) << "a parents' tile without a page leads nowhere";
    // A missing address is recorded as the service's error but not logged as one, which the
    // comparison of counters below confirms.
    EXPECT_EQ(controller->GetService()->Error(), std::optional<std::string>("Url is null -> Disabling the service."));
    EXPECT_EQ(Engine::Log::ErrorCount() + Engine::Log::ExceptionCount(), before);
    EXPECT_TRUE(KavoTouch::TouchDispatcher::Instance()->Enabled());
}

TEST_F(TitleTiles, ASlowServerDelaysTheTileWithoutHoldingUpAFrame) {
    // Set before Start, because the first requests go out during the start.
    server.Promotion = Answer::Slow;
    Start();
    world->RunFrames(30);
    EXPECT_NE(PromoTile().State(), ContentState::On);
    // The parents' tile is already on while the promotion is still under way, so neither tile
    // waits for the other.
    EXPECT_EQ(ParentsTile().State(), ContentState::On);
    ASSERT_TRUE(world->RunUntil([&] { return PromoShows(); }, 8.0f));
    // A frame that waited for the slow answer would show up here as a long one.
    EXPECT_LT(world->LongestFrame(), 0.25);
}

namespace {

// One failing server: how it answers each of the three requests, and how the resulting error
// begins.
struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    Answer Config;
    Answer Promotion;
    Answer Image;
    const char* ErrorStart;  // of the service's error, or of the promotion tile's
    bool TileError;          // the error is the tile's, not the service's
};

// Adds the parameter through WithParamInterface because TitleTiles already derives from Test;
// TestWithParam would bring in a second Test base.
class FailingServers : public TitleTiles, public ::testing::WithParamInterface<FailureCase> {};

}  // namespace

// Whatever fails, the promotion's tile stays away while the parents' tile, touch, the frame time
// and the error log are as on a good day.
TEST_P(FailingServers, CostTheTileAndNothingElse) {
    const FailureCase& failure = GetParam();
    server.Config = failure.Config;
    server.Promotion = failure.Promotion;
    server.Image = failure.Image;
    int before = Engine::Log::ErrorCount() + Engine::Log::ExceptionCount();
    Start();
    Service& service = *controller->GetService();
    Promo& promo = *controller->GetPromo();
    // Waits for either error, since a configuration or promotion failure stops at the service
    // while a picture failure shows up at the tile.
    ASSERT_TRUE(world->RunUntil(
        [&] { return service.State() == ServiceState::Error || promo.State() == PromoState::Error; }, 8.0f));
    // For ImageMissing the service succeeds and the tile holds the error; for PromoDown the
    // service holds it.
    const std::optional<std::string>& error = failure.TileError ? promo.Error() : service.Error();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->rfind(failure.ErrorStart, 0), 0u) << *error;
    ASSERT_TRUE(world->RunUntil([&] { return ParentsTile().State() == ContentState::On; }));
    world->RunFrames(10);
    EXPECT_NE(PromoTile().State(), ContentState::On);
    EXPECT_TRUE(KavoTouch::TouchDispatcher::Instance()->Enabled());
    EXPECT_LT(world->LongestFrame(), 0.25) << "a frame waited on the network";
    // Failures of the network are expected in use, so they must not be logged as errors or
    // exceptions.
    EXPECT_EQ(Engine::Log::ErrorCount() + Engine::Log::ExceptionCount(), before);
    // Touch is alive: the parents' tile still answers a tap.
    TapTile(ParentsTile());
    // The loading flag shows that the tap went all the way through to opening the page.
    EXPECT_TRUE(Controller::IsWebViewLoading());
}

// The requests form a chain, so each case keeps the earlier answers good to reach the step it
// breaks: PromoDown needs a good configuration, and the picture cases need a good promotion too.
// ImageMissing fails in the download, while BrokenImage and NotAnImage arrive and then fail to
// decode, hence the different texts. A text ending in a colon and a space is followed by a detail
// that is not compared.
INSTANTIATE_TEST_SUITE_P(
    Business, FailingServers,
    ::testing::Values(
        FailureCase{"Down", Answer::Down, Answer::Good, Answer::Good, "Could not download config data.", false},
        FailureCase{"Garbage", Answer::Garbage, Answer::Good, Answer::Good, "Could not parse config data: ", false},
        FailureCase{"WrongTypes", Answer::WrongTypes, Answer::Good, Answer::Good,
                    "Could not parse config data: ", false},
        FailureCase{"EmptyConfig", Answer::Empty, Answer::Good, Answer::Good, "Could not parse config data: ", false},
        FailureCase{"PromoDown", Answer::Good, Answer::Down, Answer::Good, "Could not download promo data.", false},
        FailureCase{"PromoGarbage", Answer::Good, Answer::Garbage, Answer::Good, "Could not parse promo data: ", false},
        FailureCase{"PromoWrongTypes", Answer::Good, Answer::WrongTypes, Answer::Good,
                    "Could not parse promo data: ", false},
        FailureCase{"ImageMissing", Answer::Good, Answer::Good, Answer::Down, "Could not download image: ", true},
        FailureCase{"BrokenImage", Answer::Good, Answer::Good, Answer::BrokenImage,
                    "Could not load image into texture: ", true},
        FailureCase{"NotAnImage", Answer::Good, Answer::Good, Answer::Garbage,
                    "Could not load image into texture: ", true}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.Name); });
