/*
 * Follows a bug report from its JSON text to the console line that tells how the upload ended.
 * SupportServer takes uploads on a loopback server, records them and answers as the test has told
 * it to. The test thread meanwhile runs frames in AwaitLine until the expected line shows up in
 * the overlay's console. The support host setting has to point at the server before a report is
 * sent.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <mutex>
#include <regex>
#include <thread>

#include "devtools/bug_report.h"
#include "devtools/bug_report_records.h"
#include "devtools/dev_ui.h"
#include "devtools/window_fixture.h"
#include "platform/core/data.h"
#include "platform/scene/world.h"
#include "platform/storage/settings.h"
#include "support/loopback_server.h"

using namespace KavoDebug;

namespace {

/// The support service on 127.0.0.1, answering uploads with a settable code and body.
class SupportServer {
public:
    SupportServer() {
        // The handler runs on a server thread. It records the upload first and stalls afterwards,
        // so an upload counts as received even while its answer is held back.
        m_Server.Routes().Post("/api/1.0/support/uploadConsoleLog",
                               [this](const httplib::Request& req, httplib::Response& res) {
                                   {
                                       // The inner block ends this lock before the stall loop.
                                       // Held any longer, it would block Uploads and SetAnswer on
                                       // the test thread for as long as the request waits.
                                       std::lock_guard lock(m_Lock);
                                       Bodies.push_back(req.body);
                                       ContentTypes.push_back(req.get_header_value("Content-Type"));
                                   }
                                   // Stopping is tested as well, so a server that is shutting down
                                   // does not wait for ever on a stalled request.
                                   while (Stall && !m_Server.Stopping())
                                       std::this_thread::sleep_for(std::chrono::milliseconds(2));
                                   res.status = Code;
                                   std::lock_guard lock(m_Lock);
                                   res.set_content(Answer, "application/json");
                               });
        m_Server.Start();
    }
    ~SupportServer() {
        // Cleared before Stop, so that a handler still in the loop can finish its answer.
        Stall = false;
        m_Server.Stop();
    }
    std::string Url() const { return m_Server.Url(); }
    // Call it between uploads, as the test does, so that one answer carries the code and the body
    // of the same call.
    void SetAnswer(int code, std::string body) {
        std::lock_guard lock(m_Lock);
        Code = code;
        Answer = std::move(body);
    }
    size_t Uploads() {
        std::lock_guard lock(m_Lock);
        return Bodies.size();
    }

    // Code and Stall are atomic because the handler reads them without holding the lock.
    std::atomic<int> Code = 200;
    std::atomic<bool> Stall = false;
    std::string Answer = R"({"status": 1})";
    // Bodies and ContentTypes grow together, so one index means the same upload in both. The test
    // reads them directly only after the upload has ended.
    std::vector<std::string> Bodies;
    std::vector<std::string> ContentTypes;

private:
    Testing::LoopbackServer m_Server;
    std::mutex m_Lock;
};

class BugReportTest : public DevtoolsTesting::WindowTest {
protected:
    /// Runs frames until the console shows a line starting with the text; the line, or empty.
    static std::string AwaitLine(const std::string& start) {
        // Gives up after 600 frames. The 2 ms sleep in each adds up to at least 1.2 seconds, which
        // leaves the upload time to make progress off this thread.
        for (int frame = 0; frame < 600; ++frame) {
            Frame();
            // The search starts at the oldest message, so a matching line left from an earlier
            // upload would be returned at once.
            for (const ConsoleMessage& message : DevUI::Instance().ConsoleMessages())
                if (message.Message.starts_with(start))
                    return message.Message;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return {};
    }
};

}  // namespace

TEST(BugReport, SectionsKeepTheirFirstPlaceAndCommasLeadTheLaterLines) {
    BugReport empty;
    // A comma is written in front of each line after the first and not behind a line, so an empty
    // report is just the two braces.
    EXPECT_EQ(empty.ToJsonString(), "{\n}\n");
    BugReport report;
    Engine::Data one = Engine::Data::MakeObject();
    one["a"] = 1;
    report.Add("first", one);
    report.Add("second", Engine::Data("x"));
    // Adding "first" again replaces its value but keeps its place ahead of "second".
    one["a"] = 2;
    report.Add("first", one);
    EXPECT_EQ(report.ToJsonString(), "{\n\"first\" : {\"a\":2}\n,\"second\" : \"x\"\n}\n");
}

TEST_F(BugReportTest, TheOverlaysSectionHoldsEveryFactAndMessage) {
    // The overlay is made before the warning is logged, and two frames follow, so that the message
    // is in the console when the report is built.
    DevUI& ui = DevUI::Instance();
    Engine::Log::Warning("a warning to report");
    Frame();
    Frame();
    BugReport report = BugReporter::Instance().CreateBugReport();
    ASSERT_EQ(report.Sections().size(), 1u);
    EXPECT_EQ(report.Sections()[0].first, "appInfo");
    // A section is kept as JSON text, so it has to be parsed again before its members can be
    // checked.
    auto data = Engine::Data::ParseJson(report.Sections()[0].second);
    ASSERT_TRUE(data);
    std::vector<std::string> keys;
    for (const auto& member : data->GetMembers())
        keys.push_back(member.Key);
    // Compared as a list, so the order of the members matters as well as their names.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"productInfo", "dateTime", "buildManifest", "systemInfo", "consoleMessages"}));
    EXPECT_TRUE(std::regex_match(data->Get("dateTime").AsString(), std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\dZ)")));
    EXPECT_EQ(data->Get("productInfo").Get("platform").AsString(), "Android");
    // Without a manifest among the resources, its nine strings are there and empty.
    EXPECT_EQ(data->Get("buildManifest").Size(), 9u);
    EXPECT_EQ(data->Get("buildManifest").Get("scmCommitId").AsString(), "");
    const Engine::Data& system = data->Get("systemInfo");
    // Pins the number of facts; a new one in the system information changes this count.
    EXPECT_EQ(system.Size(), 31u);
    EXPECT_EQ(system.Get("deviceSystemVersion").AsString(), "");
    EXPECT_TRUE(system.Get("supportsImageEffects").AsBool());
    const Engine::Data& messages = data->Get("consoleMessages");
    // Equal sizes mean that no console message is left out of the report. The loop then looks for
    // the one logged above.
    ASSERT_EQ(messages.Size(), ui.ConsoleMessages().size());
    bool found = false;
    for (const Engine::Data& message : messages.Elements())
        found |= message.Get("message").AsString() == "a warning to report" &&
                 message.Get("logType").AsString() == "Warning";
    EXPECT_TRUE(found);

    const std::string dump = DevUI::GetSystemInfoDump();
    // In the text dump each fact is a name with a colon, then its value on a line of its own
    // behind a tab. Booleans read "True".
    EXPECT_TRUE(dump.starts_with("System Info:\ndeviceType:\n\t")) << dump;
    EXPECT_NE(dump.find("\nsupportsRenderToCubemap:\n\tTrue"), std::string::npos);
}

// Export from the console: "Exporting..." while it runs, one upload at a time, then each answer's line.
TEST_F(BugReportTest, PlaythroughExportUploadsOnceAndReportsTheAnswer) {
    SupportServer server;
    Engine::Settings::SetHost(BugReporter::SUPPORT_HOST_SETTING, server.Url());
    DevUI::Instance();
    Frame();
    EXPECT_EQ(BugReporter::GetExportUrl(), server.Url() + "/api/1.0/support/uploadConsoleLog");

    // Holding the answer back keeps the first upload running for certain, so the second call meets
    // it every time.
    server.Stall = true;
    BugReporter& reporter = BugReporter::Instance();
    reporter.SendBugReport();
    EXPECT_TRUE(reporter.IsSendingBugReport());
    reporter.SendBugReport();  // ignored while the first one runs
    EXPECT_EQ(AwaitLine("[Export] Starting upload to "),
              "[Export] Starting upload to " + server.Url() + "/api/1.0/support/uploadConsoleLog...");
    server.Stall = false;
    EXPECT_EQ(AwaitLine("[Export] Upload complete"), "[Export] Upload complete");
    EXPECT_FALSE(reporter.IsSendingBugReport());
    // A single upload shows that the second call was dropped and not queued. The ASSERT also
    // guards the index used below.
    ASSERT_EQ(server.Uploads(), 1u);
    EXPECT_EQ(server.ContentTypes[0], "application/json");
    EXPECT_TRUE(server.Bodies[0].starts_with("{\n\"appInfo\" : {\"productInfo\":")) << server.Bodies[0];

    // Success needs both code 200 and status 1. A failure prints the raw body, unless the body has
    // an error title and description, which are then joined as "Full: no room". The four lines
    // differ from one another because AwaitLine would otherwise accept an older one.
    const struct {
        int code;
        const char* body;
        const char* line;
    } answers[] = {
        {200, R"({"status": 0})", R"([Export] Request failed: data = {"status": 0})"},
        {200, R"({"status": 0, "errorTitle": "Full", "errorDescription": "no room"})",
         "[Export] Request failed: error = Full: no room"},
        {500, R"({"status": 1})", R"([Export] Request failed: data = {"status": 1})"},
        {200, "<html>", "[Export] Request failed: data = <html>"},
    };
    for (const auto& answer : answers) {
        server.SetAnswer(answer.code, answer.body);
        DevUI::Instance().SetMaxConsoleMessages(500);
        reporter.SendBugReport();
        EXPECT_EQ(AwaitLine(answer.line), answer.line);
        // The line can appear while the reporter is still busy, and a report sent then would be
        // ignored.
        while (reporter.IsSendingBugReport())
            Frame();
    }
}

TEST_F(BugReportTest, ANetworkFailureIsAWarning) {
    // A port on which no server is expected to listen, so the connection fails before there is any
    // HTTP answer.
    Engine::Settings::SetHost(BugReporter::SUPPORT_HOST_SETTING, "http://127.0.0.1:1");
    DevUI::Instance();
    BugReporter::Instance().SendBugReport();
    // Only the start is given, since the status after it depends on how the connection failed.
    const std::string line = AwaitLine("[Export] Upload failed: status = ");
    EXPECT_FALSE(line.empty());
    for (const ConsoleMessage& message : DevUI::Instance().ConsoleMessages()) {
        if (message.Message == line) {
            EXPECT_EQ(message.LogType, Engine::LogType::Warning);
        }
    }
}
