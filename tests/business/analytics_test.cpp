// The analytics front, its HTTP sender and the crash reporter.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <thread>

#include "business/analytics/analytics.h"
#include "business/analytics/analytics_controller.h"
#include "business/analytics/analytics_observer.h"
#include "business/analytics/crash_reporter.h"
#include "business/analytics/event_info.h"
#include "business/analytics/mixpanel.h"
#include "business/business_fixture.h"
#include "business/controller.h"
#include "business/facade.h"
#include "business/service/service.h"
#include "platform/bridge/bridge.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/storage/settings.h"
#include "support/log_capture.h"

using namespace BusinessTesting;
using namespace KavoBiz;

namespace {

// Names come out in arrival order, which need not be the order of sending. Tests that send several
// events therefore wait for a count and compare sorted or swapped results.
std::vector<std::string> EventNames(const BusinessServer& server) {
    std::vector<std::string> names;
    for (const Engine::Data& record : TrackedEvents(server))
        names.push_back(record.Get("event").AsString());
    return names;
}

}  // namespace

TEST(EventValues, SinglePrecisionIsShortestNativelyAndWidenedForTheHttpSender) {
    // 2.625 is 21/8, exact in binary, so both forms print it alike. 1.1 is not: the nearest float,
    // read as a double, is about 1.1000000238, and the widened form shows those digits. An
    // EventValue holding nothing is written as null, not left out.
    EventInfo info{{"a", 2.625f}, {"b", 1.1f}, {"n", int64_t{5}}, {"t", std::string("x\"y")}, {"none", EventValue()}};
    // Keys keep the order in which they were added, so a new key set later ends up last in the
    // JSON.
    info.Set("list", StringList{"p", "q"});
    EXPECT_EQ(ToJson(info), R"({"a":2.625,"b":1.1,"n":5,"t":"x\"y","none":null,"list":["p","q"]})");
    EXPECT_EQ(ToJson(info, FloatForm::Widened),
              R"({"a":2.625,"b":1.100000023841858,"n":5,"t":"x\"y","none":null,"list":["p","q"]})");
    // With the third argument true, keys are rewritten at every depth: capitals become lower case,
    // and one after a space also gets an underscore while the space stays. "Platform Features"
    // thus gives "platform _features"; the value "true" is untouched.
    EventInfo nested{{"Platform Features", MakeMap({{"Location Service", std::string("true")}})}};
    EXPECT_EQ(ToJson(nested, FloatForm::Shortest, true), R"({"platform _features":{"location _service":"true"}})");
}

TEST(HttpSender, BuildsTheRecordInOrderAndRefusesAPropertyNamedTwice) {
    Mixpanel::Token = "tok";
    Mixpanel::DistinctID = "id-1";
    Mixpanel::SuperProperties() = EventInfo{{"App Name", std::string("PudletGooglePlay")}, {"Screen Density", 1.1f}};
    EventInfo properties{{"count", int64_t{1}}};
    // The record's own two fields come first, then the super properties, then the event's
    // properties. The 1.1f shows that this path uses the widened float form.
    EXPECT_EQ(Mixpanel::EventRecord("App Started", &properties),
              R"({"event":"App Started","properties":{"distinct_id":"id-1","token":"tok",)"
              R"("App Name":"PudletGooglePlay","Screen Density":1.100000023841858,"count":1}})");
    // The record already holds a token of its own, so an event property of that name throws
    // instead of replacing it or appearing twice.
    EventInfo clash{{"token", std::string("other")}};
    EXPECT_THROW(Mixpanel::EventRecord("X", &clash), std::invalid_argument);
    // Base64 goes into the query as it stands.
    Engine::Settings::SetHost("analytics", "https://analytics.example");
    // The bytes FB FF BF split into the six-bit groups 62, 63, 62, 63, so the result consists
    // purely of the two characters that a URL encoder would alter.
    EXPECT_EQ(Mixpanel::EncodeTo64("\xfb\xff\xbf"), "+/+/");
    EXPECT_EQ(Mixpanel::TrackUrl("+/="), "https://analytics.example/track/?data=+/=");
    Engine::Settings::SetHost("analytics", "");
    EXPECT_EQ(Mixpanel::TrackUrl("abc"), "") << "no host, no request";
}

TEST(HttpSender, SendsToTheHostKeepsOneDistinctIdAndWarnsOfARefusal) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    auto log = Testing::LogCapture::Install();
    // This call must log one error and send nothing: the wait for exactly two track requests below
    // counts on it.
    Mixpanel::SendEvent("Nothing");
    EXPECT_EQ(log->Count(Engine::LogType::Error, "Attempted to send an event without setting"), 1);

    Mixpanel::Token = "tok";
    // With no id in memory and none stored, the send makes one and saves it in the preferences.
    // The length of 36 and the dash at index 8 match the usual 8-4-4-4-12 text form of a UUID.
    Mixpanel::DistinctID.clear();
    Mixpanel::SendEvent("First");
    std::string id = Engine::Preferences::GetString(Mixpanel::PREF_DISTINCT_ID);
    EXPECT_EQ(id.size(), 36u);
    EXPECT_EQ(id[8], '-');
    // Clearing only the copy in memory imitates a restart. The second send has to pick up the
    // stored id, not make a new one.
    Mixpanel::DistinctID.clear();
    // The server reads this switch when it handles a request, so "First" may be refused too if it
    // is still under way. That is why the warning is checked with "more than zero", not an exact
    // count.
    server.Track = Answer::Garbage;
    Mixpanel::SendEvent("Second");
    ASSERT_TRUE(world.RunUntil([&] { return TrackedEvents(server).size() == 2; }));
    std::vector<Engine::Data> records = TrackedEvents(server);
    EXPECT_EQ(records[0].Get("properties").Get("distinct_id").AsString(), id);
    EXPECT_EQ(records[1].Get("properties").Get("distinct_id").AsString(), id);
    // The server records a request before answering it, so seeing both requests does not mean the
    // answer has been handled. The warning needs a wait of its own.
    ASSERT_TRUE(
        world.RunUntil([&] { return log->Count(Engine::LogType::Warning, "Error on mixpanel processing") > 0; }));
}

TEST(AnalyticsFront, WhenOffSetPropertyOnlyKeepsTheValueAndNothingIsConfigured) {
    BusinessServer server;
    BusinessWorld world({.Analytics = AnalyticsMode::Disabled});
    world.UseServer(server);
    // A crash record of an earlier run stays where it is while analytics is off.
    std::string record = Engine::Paths::PersistentData() + "/exception.txt";
    // The temporary stream closes at the end of the statement, so the record is complete on disk
    // before the controller exists.
    std::ofstream(record) << R"({"type":"X","message":"m","stackTrace":"s"})";
    Controller* controller = Controller::Instance();
    ASSERT_NE(controller, nullptr);
    Analytics& analytics = *controller->GetAnalytics();
    analytics.SetProperty("AppsFlyer-Campaign", std::string("spring"));
    analytics.TrackEvent("App Started");
    world.RunFrames(10);
    EXPECT_FALSE(analytics.MixpanelInitialized());
    EXPECT_FALSE(analytics.MixpanelNativeInitialized());
    EXPECT_FALSE(MixpanelCrashReporter::IsInitialized());
    EXPECT_TRUE(std::filesystem::exists(record));
    // This looks at requests of every kind, not only tracked events, so the service must have
    // stayed quiet as well.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(Mixpanel::Token.empty());
}

TEST(AnalyticsFront, TheFirstEventConfiguresOnceWithTheReleaseTokenAndAgainWhenTheServiceIsDone) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    Facade::OnApplicationStart();
    Analytics& analytics = *Controller::Existing()->GetAnalytics();
    EventInfo count{{"count", int64_t{1}}};
    Facade::TrackEvent("App Started", &count);
    EXPECT_TRUE(analytics.MixpanelNativeInitialized());
    // The server version arrives with the service's configuration, where the fixture sets it to 3.
    // The first event goes out before that answer, so the property is still absent.
    EXPECT_FALSE(analytics.MixpanelProperties().Has("X-Promo Server Version"));
    ASSERT_TRUE(world.RunUntil([&] { return Controller::Existing()->GetService()->IsLoaded(); }));
    // Two more frames pass after loading, so that the second configuration is in place before
    // "Later" is tracked.
    world.RunFrames(2);
    Facade::TrackEvent("Later");
    ASSERT_TRUE(world.RunUntil([&] { return TrackedEvents(server).size() == 2; }));
    std::vector<Engine::Data> records = TrackedEvents(server);
    // Requests run side by side and may arrive in either order.
    if (records[0].Get("event").AsString() != "App Started")
        std::swap(records[0], records[1]);
    const Engine::Data& first = records[0].Get("properties");
    EXPECT_EQ(records[0].Get("event").AsString(), "App Started");
    // This is the value UseServer stores under "analyticsRelease"; the world runs in the
    // Production analytics mode by default.
    EXPECT_EQ(first.Get("token").AsString(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(first.Get("count").AsNumber(), 1);
    EXPECT_EQ(first.Get("X-Promo SDK Version").AsNumber(), 5);
    EXPECT_FALSE(first.Has("Installed Apps"));
    const Engine::Data& second = records[1].Get("properties");
    EXPECT_EQ(second.Get("X-Promo Server Version").AsNumber(), 3);
    EXPECT_TRUE(second.Get("Installed Apps").IsArray());
}

TEST(AnalyticsController, CountsLaunchesRecordsTheInstallTimeAndOrdersObservers) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    AnalyticsController::TrackEventAppStarted();
    int32_t installed = Engine::Preferences::GetInt(AnalyticsController::PREF_APP_INSTALL_TIME);
    EXPECT_GT(installed, 1700000000);
    // A second call counts as a second launch: the counter goes to 2, while the install time
    // written by the first call must stay unchanged.
    AnalyticsController::TrackEventAppStarted();
    EXPECT_EQ(AnalyticsController::AppLaunchCounter(), 2);
    EXPECT_EQ(Engine::Preferences::GetInt(AnalyticsController::PREF_APP_INSTALL_TIME), installed);

    // Each observer appends its name to one property, so the final text spells out the call order:
    // "early", then "earlylate", then "earlylatesame".
    struct Observer final : IAnalyticsObserver {
        Observer(int priority, std::string name) : m_Priority(priority), m_Name(std::move(name)) {}
        int Priority() const override { return m_Priority; }
        void OnTrackEvent(const std::string&, EventInfo& info) override {
            const EventValue* order = info.Find("order");
            // The old value is turned into a new string before Set runs, so the pointer from Find
            // is not used after the map changes.
            info.Set("order", (order ? ToText(*order) : std::string()) + m_Name);
        }
        int m_Priority;
        std::string m_Name;
    };
    // Lower priorities run first, and equal ones keep the order in which they were added. "late"
    // and "same" share 10 to check the second rule, and "early" is added second to check the
    // first.
    Observer late(10, "late"), early(-5, "early"), same(10, "same");
    AnalyticsController::AddObserver(&late);
    AnalyticsController::AddObserver(&early);
    AnalyticsController::AddObserver(&same);
    // Removing null is accepted and leaves the registered observers in place.
    AnalyticsController::RemoveObserver(nullptr);
    EventInfo info;
    AnalyticsController::TrackEvent("App Exit", info);
    EXPECT_EQ(ToText(*info.Find("order")), "earlylatesame");
    ASSERT_TRUE(world.RunUntil([&] { return EventNames(server).size() == 3; }));
    std::vector<std::string> names = EventNames(server);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"App Exit", "App Started", "App Started"}));
    double counts = 0;
    // The two launches carry the counts 1 and 2, and an event without a count adds 0. A sum gives
    // 3 whichever request arrives first.
    for (const Engine::Data& record : TrackedEvents(server))
        counts += record.Get("properties").Has("count") ? record.Get("properties").Get("count").AsNumber() : 0;
    EXPECT_EQ(counts, 1 + 2);
}

TEST(CrashReporter, SendsTheLastRunsRecordBeforeAppStartedAndDeletesIt) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    std::string record = Engine::Paths::PersistentData() + "/exception.txt";
    // The json delimiter is needed because the text contains a closing parenthesis followed by a
    // quote, in "at Fill()", which would end a plain raw string early.
    std::ofstream(record) << R"json({"type":"OutOfRange","message":"index 9","stackTrace":"at Fill()"})json";
    AnalyticsController::TrackEventAppStarted();
    // No frame has run yet, so the deletion must happen inside the call above and not wait for the
    // server's answer.
    EXPECT_FALSE(std::filesystem::exists(record));
    ASSERT_TRUE(world.RunUntil([&] { return EventNames(server).size() == 2; }));
    std::vector<Engine::Data> records = TrackedEvents(server);
    // The two requests run side by side: the server may see them in either order.
    if (records[0].Get("event").AsString() != "App Crashed")
        std::swap(records[0], records[1]);
    EXPECT_EQ(records[0].Get("event").AsString(), "App Crashed");
    EXPECT_EQ(records[1].Get("event").AsString(), "App Started");
    const Engine::Data& crash = records[0].Get("properties");
    EXPECT_EQ(crash.Get("Exception Type").AsString(), "OutOfRange");
    EXPECT_EQ(crash.Get("Exception Message").AsString(), "index 9");
    EXPECT_EQ(crash.Get("Exception StackTrace").AsString(), "at Fill()");

    // An exception in the log goes out as "App Unhandled Exception", once.
    try {
        throw std::runtime_error("lost a sock");
    } catch (...) {
        // The log reads the exception being handled, so this call only works inside the catch
        // block.
        Engine::Log::CurrentException();
    }
    ASSERT_TRUE(world.RunUntil([&] { return EventNames(server).size() == 3; }));
    std::vector<Engine::Data> later = TrackedEvents(server);
    // Index 2 is certain to be the new event, because the first two had already arrived before the
    // exception was logged.
    const Engine::Data& logged = later[2].Get("properties");
    EXPECT_EQ(later[2].Get("event").AsString(), "App Unhandled Exception");
    // The type field carries both the class name and the what() text, so the cause is found here
    // and not in the message.
    EXPECT_EQ(logged.Get("Exception Type").AsString(), "std::runtime_error: lost a sock");
    EXPECT_EQ(logged.Get("Exception Message").AsString(), "Exception");
    world.RunFrames(10);
    EXPECT_EQ(EventNames(server).size(), 3u);
}

TEST(CrashReporter, ANullMemberIsSentAsNull) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    std::string record = Engine::Paths::PersistentData() + "/exception.txt";
    std::ofstream(record) << R"({"type":"OutOfRange","message":null,"stackTrace":null})";
    int exceptions = Engine::Log::ExceptionCount();
    AnalyticsController::TrackEventAppStarted();
    EXPECT_FALSE(std::filesystem::exists(record));
    // Null members are valid and log no exception, unlike the absent member in the next test. The
    // count is compared with an earlier reading because it may not start at zero.
    EXPECT_EQ(Engine::Log::ExceptionCount(), exceptions);
    ASSERT_TRUE(world.RunUntil([&] { return EventNames(server).size() == 2; }));
    std::vector<Engine::Data> records = TrackedEvents(server);
    if (records[0].Get("event").AsString() != "App Crashed")
        std::swap(records[0], records[1]);
    ASSERT_EQ(records[0].Get("event").AsString(), "App Crashed");
    const Engine::Data& crash = records[0].Get("properties");
    EXPECT_EQ(crash.Get("Exception Type").AsString(), "OutOfRange");
    // Checking for the keys as well tells a member sent as null from one that was left out.
    ASSERT_TRUE(crash.Has("Exception Message") && crash.Has("Exception StackTrace"));
    EXPECT_TRUE(crash.Get("Exception Message").IsNull());
    EXPECT_TRUE(crash.Get("Exception StackTrace").IsNull());
}

TEST(CrashReporter, ABadRecordIsLoggedAndDroppedAndAFailedSendIsKeptForTheNextRun) {
    BusinessServer server;
    BusinessWorld world;
    world.UseServer(server);
    std::string record = Engine::Paths::PersistentData() + "/exception.txt";
    // Without "stackTrace" the record is refused. It is still deleted, so it cannot fail again at
    // each later start.
    std::ofstream(record) << R"({"type":"X","message":"no stack"})";
    int exceptions = Engine::Log::ExceptionCount();
    AnalyticsController::TrackEventAppStarted();
    EXPECT_FALSE(std::filesystem::exists(record));
    EXPECT_GT(Engine::Log::ExceptionCount(), exceptions);
    ASSERT_TRUE(world.RunUntil([&] { return !EventNames(server).empty(); }));
    // Extra frames give a wrongly sent "App Crashed" time to arrive before the exact comparison.
    world.RunFrames(5);
    EXPECT_EQ(EventNames(server), (std::vector<std::string>{"App Started"}));

    // A crash that cannot be sent from where it happens is written down instead.
    auto* reporter = dynamic_cast<MixpanelCrashReporterAndroidPlatform*>(MixpanelCrashReporter::CrashReporter());
    ASSERT_NE(reporter, nullptr);
    // The handler is called from a thread other than the one running the frames, the case in which
    // the crash goes to the file. Joining before the read makes sure the writing is over.
    std::thread worker(
        [reporter] { reporter->HandleUnhandledException(std::make_exception_ptr(std::length_error("too long"))); });
    worker.join();
    std::ifstream file(record);
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The type loses its "std::" here, unlike in the logged exception above. An empty stack trace
    // is still written, since a record lacking that member would be refused at the next start.
    EXPECT_EQ(text, R"({"type":"length_error","message":"too long","stackTrace":""})");
}
