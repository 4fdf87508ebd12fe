// The mended faults of the business module, each where it would show.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "business/business_fixture.h"
#include "business/controller.h"
#include "business/dormant/apps_flyer.h"
#include "business/dormant/notifications.h"
#include "business/dormant/social_share.h"
#include "business/facade.h"
#include "business/native/native.h"
#include "business/service/service.h"
#include "business/tiles/content.h"
#include "business/tiles/parents.h"
#include "business/tiles/promo.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/bridge/bridge.h"
#include "platform/device/date_time.h"
#include "platform/render/texture.h"
#include "platform/storage/paths.h"

using namespace BusinessTesting;
using namespace KavoBiz;

namespace {

/// A bridge with the desktop's stand-ins, less the ones a test takes away, and a share class that records.
class TestBridge final : public Engine::Bridge {
public:
    // These overrides pin the values a device would give, so nothing the module reads through them
    // depends on the machine that runs the test.
    std::string LocaleIdentifier() override { return "en-US"; }
    std::vector<std::string> PreferredLanguages() override { return {"en"}; }
    // 1 << 30 is 1073741824 bytes, and the shift is done in int before it widens to int64_t. That
    // still fits a 32-bit int, but a larger size must be shifted as int64_t.
    int64_t AvailableBytes() override { return 1 << 30; }
    int64_t TotalBytes() override { return 1 << 30; }
    void SaveImage(const std::string&, const std::string&, const std::string&) override {}
    void MoveToBackground() override {}
};

/// A fixed clock two hours ahead of UTC.
class ZoneClock final : public Engine::DateClock {
public:
    Engine::DateTime UtcNow() override { return Utc; }
    // Derived from Utc at each call, so moving Utc moves both readings and the gap stays 7200000
    // ms. At the starting instant, midnight UTC, this gives 02:00 of the same day.
    Engine::DateTime LocalNow() override {
        return Engine::DateTime::FromUnixMilliseconds(Utc.ToUnixMilliseconds() + 2 * 3600 * 1000);
    }
    Engine::DateTime Utc = Engine::DateTime::FromUnixMilliseconds(1798761600000);  // 2027-01-01 00:00 UTC
};

}  // namespace

// Makes the page's display call throw and checks both halves of the clean-up: the error reaches
// the caller, and touch and the loading flag are as they were before the request.
TEST(Faults, AWebViewThatFailsToOpenGivesTouchBackAndPassesTheFailureOn) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    auto bridge = std::make_shared<TestBridge>();
    // Goes in before the module starts. The local pointer names the same bridge, so classes
    // defined on it afterwards are visible to the module as well.
    Engine::Bridge::Set(bridge);
    // A plug-in whose web view fails to show a page.
    bridge->DefineClass(Engine::Bridge::PLAYER_CLASS).StaticFields["currentActivity"] = [] {
        return Engine::BridgeValue(std::make_shared<Engine::BridgeObject>("activity"));
    };
    bridge->DefineClass(Native::DEVICE_INFO_CLASS).StaticMethods["getLanguage"] = [](Engine::BridgeArgs) {
        return Engine::BridgeValue(std::string("en"));
    };
    Engine::BridgeClass& webView = bridge->DefineClass(Native::WEB_VIEW_CLASS);
    webView.StaticMethods["initializeWebView"] = [](Engine::BridgeArgs) { return Engine::BridgeValue(); };
    // Each construction builds a new view, so both OpenParentsView calls below get one whose
    // display throws.
    webView.Construct = [](Engine::BridgeArgs) {
        auto view = std::make_shared<Engine::BridgeObject>(Native::WEB_VIEW_CLASS);
        // The return type is spelled out because the body just throws; it would otherwise be
        // deduced as void and not fit a bridge method.
        view->DefineMethod("display", [](Engine::BridgeArgs) -> Engine::BridgeValue {
            throw Engine::BridgeError("display: the page cannot be shown");
        });
        return view;
    };
    Facade::OnApplicationStart();
    Controller& controller = *Controller::Existing();
    auto* dispatcher = KavoTouch::TouchDispatcher::Instance();
    ASSERT_TRUE(dispatcher->Enabled());
    // The exception has to pass through the controller. Swallowing it would leave the caller
    // believing that the page had opened.
    EXPECT_THROW(controller.OpenParentsView(), Engine::BridgeError);
    EXPECT_FALSE(Controller::IsWebViewLoading());
    EXPECT_TRUE(dispatcher->Enabled());
    // Touch off before the request is kept off after it.
    dispatcher->SetEnabled(false);
    EXPECT_THROW(controller.OpenParentsView(), Engine::BridgeError);
    // This half tells restoring apart from enabling: code that simply switched touch on after a
    // failure would pass the first half and fail here.
    EXPECT_FALSE(dispatcher->Enabled());
    Engine::Bridge::Set(nullptr);
}

// A leading placeholder becomes a file address inside the resources folder, other addresses pass
// through unchanged, and whatever would end up elsewhere throws.
TEST(Faults, AStreamingAssetsAddressMayNotLeaveItsFolder) {
    // The expected text needs the same normalised form as the resolver's result. weakly_canonical
    // also accepts a path whose last parts do not exist, so the folder need not be there.
    std::string folder = std::filesystem::weakly_canonical(Engine::Paths::Resources()).string();
    EXPECT_EQ(Service::ResolveStreamingAssets("%streamingAssetsPath%/promo/tile.png"),
              "file://" + folder + "/promo/tile.png");
    EXPECT_EQ(Service::ResolveStreamingAssets("https://promo.example/a.png"), "https://promo.example/a.png");
    // Five ways to go wrong: climbing straight out; entering a, stepping back and then climbing
    // out; a placeholder that is not at the start; a placeholder with no file after it; and a
    // placeholder used twice.
    for (const char* escape : {"%streamingAssetsPath%/../../etc/passwd", "%streamingAssetsPath%/a/../../x",
                               "https://x/%streamingAssetsPath%/a", "%streamingAssetsPath%",
                               "%streamingAssetsPath%/a/%streamingAssetsPath%"})
        EXPECT_THROW(Service::ResolveStreamingAssets(escape), std::runtime_error) << escape;
}

TEST(Faults, APromotionAnswerThatEscapesTheFolderIsAParseError) {
    BusinessServer server;
    server.PromoBody = R"({"image_url": "%streamingAssetsPath%/../secret.png", "page_url": "p"})";
    BusinessWorld world;
    world.UseServer(server);
    Facade::OnApplicationStart();
    Service& service = *Controller::Existing()->GetService();
    // IsLoaded means finished, not succeeded: it turns true here although the state is Error.
    ASSERT_TRUE(world.RunUntil([&] { return service.IsLoaded(); }));
    EXPECT_EQ(service.State(), ServiceState::Error);
    // rfind with position 0 looks at the start of the text alone, so this is a starts-with check
    // that leaves the detail after the colon open.
    EXPECT_EQ(service.Error()->rfind("Could not parse promo data: ", 0), 0u);
    EXPECT_FALSE(service.PromoData());
    // The bad address is turned down while the answer is parsed, before a picture is asked for.
    EXPECT_TRUE(server.RequestsTo("/promo").empty());
}

// Stores one instant as UTC, as local time and through the constructor, and compares milliseconds
// after reading it back. The clock runs two hours ahead, so a zone mix-up shows as an error of
// 7200000 ms.
TEST(Faults, AScheduledTimeKeepsItsInstantWhateverZoneItWasGivenIn) {
    auto clock = std::make_shared<ZoneClock>();
    Engine::Dates::SetClock(clock);
    KavoNotification notification;
    ZonedDateTime utc{Engine::DateTime::FromUnixMilliseconds(1798765200000), ZonedDateTime::Kind::Utc};  // 01:00 UTC
    notification.SetScheduledTime(utc);
    // The setter stores local wall time: 01:00 UTC plus two hours is 03:00. Reading it back must
    // take the two hours off again.
    EXPECT_EQ(notification.m_ScheduledTimeInvariantString, "01/01/2027 03:00:00");
    EXPECT_EQ(notification.ScheduledTime().ToUtcMilliseconds(), utc.ToUtcMilliseconds());
    EXPECT_EQ(notification.ScheduledTimeString(), "01-01-2027 03:00:00");
    // A local time and the round-trip form name the same instant too.
    ZonedDateTime local = utc.ToLocal();
    notification.SetScheduledTime(local);
    EXPECT_EQ(notification.ScheduledTime().ToUtcMilliseconds(), utc.ToUtcMilliseconds());
    KavoNotification made("n1", utc, "hello");
    // The constructor keeps UTC and marks it with a trailing Z. A reader that ignored the Z would
    // take 01:00 for local time and land on 23:00 UTC of the day before.
    EXPECT_EQ(made.m_ScheduledTimeInvariantString, "2027-01-01T01:00:00.0000000Z");
    EXPECT_EQ(made.ScheduledTime().ToUtcMilliseconds(), utc.ToUtcMilliseconds());
    notification.m_ScheduledTimeInvariantString = "not a time";
    // Text that cannot be read gives a date in year 1 instead of an exception, so callers have to
    // expect that value.
    EXPECT_EQ(notification.ScheduledTime().Value.Year, 1);
    Engine::Dates::SetClock(nullptr);
}

// Both classes hold one pending request. They must let go of it before calling its handler,
// because the handler may store a new one; clearing afterwards would wipe out the new request.
TEST(Faults, AShareOrInviteAskedForInsideTheHandlerIsNotLost) {
    auto bridge = std::make_shared<TestBridge>();
    Engine::Bridge::Set(bridge);
    bridge->DefineClass(Engine::Bridge::PLAYER_CLASS).StaticFields["currentActivity"] = [] {
        return Engine::BridgeValue(std::make_shared<Engine::BridgeObject>("activity"));
    };
    std::vector<std::shared_ptr<Engine::BridgeObject>> listeners;
    bridge->DefineClass(SocialShareAndroidPlatform::SHARE_CLASS).StaticMethods["_SocialShare_Share"] =
        [&](Engine::BridgeArgs args) -> Engine::BridgeValue {
        // The fourth argument is the listener that takes the answer. Keeping it lets the test
        // answer each share when it chooses, in any order; std::get throws if the argument has
        // another type.
        listeners.push_back(std::get<std::shared_ptr<Engine::BridgeObject>>(args[3]));
        return {};
    };
    SocialShareAndroidPlatform share;
    std::vector<std::string> told;
    share.SocialShare("https://a", "first", [&](bool ok) {
        told.push_back(ok ? "first ok" : "first failed");
        share.SocialShare("https://b", "second",
                          [&](bool ok2) { told.push_back(ok2 ? "second ok" : "second failed"); });
    });
    std::vector<Engine::BridgeValue> yes{true};
    // Answers the first share. Its handler runs inside this call and starts the second share,
    // which adds listeners[1] before the call returns.
    listeners[0]->Call("OnComplete", yes);
    ASSERT_EQ(listeners.size(), 2u);
    ASSERT_NE(share.ShareListener(), nullptr) << "the share asked for inside the handler is pending";
    listeners[1]->Call("OnComplete", yes);
    EXPECT_EQ(told, (std::vector<std::string>{"first ok", "second ok"}));
    // An answer to a share that was replaced tells nobody.
    share.SocialShare("https://c", "third", [&](bool) { told.push_back("third"); });
    share.SocialShare("https://d", "fourth", [&](bool) { told.push_back("fourth"); });
    listeners[2]->Call("OnComplete", yes);
    listeners[3]->Call("OnComplete", yes);
    EXPECT_EQ(told.back(), "fourth");
    // Looking at the last entry alone would miss a third handler that ran before the fourth, so
    // the whole list is counted.
    EXPECT_EQ(std::count(told.begin(), told.end(), "third"), 0);

    ShareInviteUrlAndroidPlatform invite;
    std::vector<std::string> links;
    // Without the attribution service started there is no link: an empty text, not none.
    invite.GenerateShareInviteUrl("mail", "spring", "", [&](const std::string& link) { links.push_back(link); });
    EXPECT_EQ(links, (std::vector<std::string>{""}));

    // Started, it hands the link to the handler, which may ask for another at once.
    int asked = 0;
    Engine::BridgeClass& sdk = bridge->DefineClass(AppsFlyerWrapper::SDK_CLASS);
    for (const char* call : {"getSdkVersion", "initSDK", "startSDK", "anonymizeUser", "AFLog"})
        sdk.StaticMethods[call] = [](Engine::BridgeArgs) { return Engine::BridgeValue(); };
    // Counts the request and returns no link. The link comes later through the listener, which
    // leaves the moment of the answer to the test.
    sdk.StaticMethods["generateUserInviteLink"] = [&](Engine::BridgeArgs) {
        ++asked;
        return Engine::BridgeValue();
    };
    AppsFlyerWrapper::SetAPIKeys({"", "", "key", "app"});
    AppsFlyerWrapper::LoadConversionData();
    AppsFlyerListener* listener = AppsFlyerWrapper::SDKListener();
    ASSERT_NE(listener, nullptr);
    // Drops the empty text left by the request made before the service was started, so the list
    // below holds just the two new answers.
    links.clear();
    invite.GenerateShareInviteUrl("mail", "spring", "", [&](const std::string& link) {
        links.push_back(link);
        invite.GenerateShareInviteUrl("mail", "again", "", [&](const std::string& again) { links.push_back(again); });
    });
    listener->onInviteLinkGenerated("https://invite.example/1");
    EXPECT_TRUE(invite.HasPendingRequest()) << "the request made inside the handler is pending";
    // A failure reaches the handler as an empty text too. The same listener serves both requests,
    // so this answer goes to the one made inside the first handler.
    listener->onInviteLinkGeneratedFailure("offline");
    EXPECT_EQ(links, (std::vector<std::string>{"https://invite.example/1", ""}));
    EXPECT_EQ(asked, 2);
    Engine::Bridge::Set(nullptr);
}

namespace {

/// Starts the module with a promotion whose picture is the given address, and waits for the tile's load to end.
Promo& LoadPicture(BusinessServer& server, BusinessWorld& world, const std::string& imageUrl) {
    // The address is pasted into the JSON without escaping, so callers must pass one without
    // quotes or backslashes.
    server.PromoBody = R"({"image_url": ")" + imageUrl + R"(", "page_url": "p"})";
    world.UseServer(server);
    Facade::OnApplicationStart();
    Promo& promo = *Controller::Existing()->GetPromo();
    // EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns a reference.
    EXPECT_TRUE(
        world.RunUntil([&] { return promo.State() == PromoState::Complete || promo.State() == PromoState::Error; }));
    return promo;
}

std::string StreamingFolder() {
    std::filesystem::path folder = std::filesystem::path(Engine::Paths::PersistentData()) / "streaming";
    std::filesystem::create_directories(folder / "promo");
    // The unnamed stream closes at the end of the statement, so the whole picture is on disk
    // before the path is returned. Binary mode keeps the PNG bytes from being translated.
    std::ofstream(folder / "promo" / "tile.png", std::ios::binary) << MakePng(64, 40);
    return folder.string();
}

}  // namespace

TEST(Faults, APictureAmongTheAppsOwnFilesLoadsWithoutARequest) {
    // Must come before the start, since the placeholder in the promotion's address is replaced by
    // this folder.
    Engine::Paths::SetResources(StreamingFolder());
    BusinessServer server;
    BusinessWorld world;
    Promo& promo = LoadPicture(server, world, "%streamingAssetsPath%/promo/tile.png");
    EXPECT_EQ(promo.State(), PromoState::Complete);
    ASSERT_NE(promo.Image(), nullptr);
    // 64 is the width StreamingFolder gave its picture, which shows that this very file was
    // decoded.
    EXPECT_EQ(promo.Image()->Width(), 64);
    EXPECT_TRUE(server.RequestsTo("/promo").empty());
}

TEST(Faults, AFileOutsideTheStreamingAssetsFolderIsNeverRead) {
    Engine::Paths::SetResources(StreamingFolder());
    std::string outside = Engine::Paths::PersistentData() + "/private.png";
    // A real, readable PNG that lies beside the streaming folder. Its place is then the one reason
    // left for the load to fail.
    std::ofstream(outside, std::ios::binary) << MakePng(8, 8);
    BusinessServer server;
    BusinessWorld world;
    Promo& promo = LoadPicture(server, world, "file://" + outside);
    // The address holds no placeholder, so the answer parses and the refusal comes from the tile
    // when it loads the picture, not from the service.
    EXPECT_EQ(promo.State(), PromoState::Error);
    EXPECT_EQ(promo.Error(), std::optional<std::string>(
                                 "Could not download image: the file lies outside the streaming-assets folder"));
    EXPECT_EQ(promo.Image(), nullptr);
}
