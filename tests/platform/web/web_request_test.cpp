/*
 * Exercises the life of a web request from Send to its result, mostly against a local TestServer
 * and once against a scripted responder. Send either refuses a request on the spot or leaves it
 * active, and stepping World frames brings it to its end, which is why the tests loop in
 * RunUntilDone before reading anything. The result separates success, HTTP errors, network errors
 * and unusable data. The active count and the responder are static, shared by the whole process,
 * so a test that leaves either changed would affect those after it.
 */
#include "platform/web/web_request.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/scene/world.h"
#include "platform/web/test_server.h"

using namespace Engine;
using Result = WebRequest::Result;

using Testing::PNG_BYTES;
using Testing::TestServer;

namespace {

constexpr auto GIVE_UP_AFTER = std::chrono::seconds(10);

// A port on which nothing listens.
int ClosedPort() {
    // The zeroed address asks for port 0, which lets the system pick a free port; getsockname then
    // reads back which one it was. The socket never listens and is closed before the port is used,
    // so a connection there is refused.
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    // The socket address holds the port in network byte order, so it is converted before it goes
    // into a URL.
    return ntohs(address.sin_port);
}

// Frames must keep running while the test waits, as sleeping alone would not move the request on.
// The time limit turns a request that never ends into a failure instead of a hang.
void RunUntilDone(WebRequest& request) {
    auto start = std::chrono::steady_clock::now();
    while (!request.IsDone() && std::chrono::steady_clock::now() - start < GIVE_UP_AFTER) {
        World::Get().Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(request.IsDone()) << request.Url();
}

}  // namespace

TEST(WebRequest, GetAndPostCarryCodesHeadersAndBodies) {
    TestServer server;
    auto get = WebRequest::Get(server.Url("/text"));
    get->Send();
    auto json = WebRequest::PostJson(server.Url("/echo"), R"({"a": 1})");
    json->Send();
    // The bytes 0 and 255 would be lost or changed if the body were handled as a C string or as
    // text.
    auto raw = WebRequest::Post(server.Url("/echo"), {0, 1, 2, 255}, "application/x-thing");
    raw->SetHeader("X-Token", "t0k");
    raw->Send();
    auto redirected = WebRequest::Get(server.Url("/to-text"));
    redirected->Send();
    // A POST without a body must still complete, and come back as an empty success.
    auto empty = WebRequest::Post(server.Url("/echo"), {}, "text/plain");
    empty->Send();
    // All five were sent before the first wait, so they are under way together and may finish in
    // any order.
    for (auto* request : {get.get(), json.get(), raw.get(), redirected.get(), empty.get()})
        RunUntilDone(*request);
    EXPECT_EQ(empty->GetResult(), Result::Success) << empty->Error();
    EXPECT_TRUE(empty->Body().empty());
    EXPECT_EQ(redirected->Text(), "hello");
    EXPECT_EQ(redirected->ResponseCode(), 200);

    EXPECT_EQ(get->GetResult(), Result::Success) << get->Error();
    EXPECT_EQ(get->ResponseCode(), 200);
    EXPECT_EQ(get->Text(), "hello");
    // The two lookups differ only in case, as header names are matched without regard to it.
    EXPECT_EQ(get->ResponseHeader("x-kind"), "greeting");
    EXPECT_EQ(get->ResponseHeader("X-Kind"), "greeting");
    EXPECT_EQ(get->DownloadProgress(), 1.0f);

    EXPECT_EQ(json->Text(), R"({"a": 1})");
    EXPECT_EQ(json->ResponseHeader("X-Got-Type"), "application/json");
    EXPECT_EQ(raw->Body(), (WebRequest::Bytes{0, 1, 2, 255}));
    EXPECT_EQ(raw->ResponseHeader("X-Got-Type"), "application/x-thing");
    EXPECT_EQ(raw->ResponseHeader("X-Got-Token"), "t0k");
}

TEST(WebRequest, FailuresAreToldApart) {
    TestServer server;
    // Code is the last status received, and it can look fine while the transfer failed: "/short"
    // answers 200 and still ends as a NetworkError. It is 0 when no answer came at all, as from
    // the closed port.
    struct Case {
        std::string Url;
        Result Expected;
        long Code;
    };
    std::vector<Case> cases = {
        {server.Url("/missing"), Result::HttpError, 404},
        {server.Url("/broken"), Result::HttpError, 500},
        {server.Url("/short"), Result::NetworkError, 200},
        {server.Url("/to-file"), Result::NetworkError, 302},  // a redirect may not leave http
        {"http://127.0.0.1:" + std::to_string(ClosedPort()) + "/text", Result::NetworkError, 0},
    };
    for (const Case& c : cases) {
        auto request = WebRequest::Get(c.Url);
        request->Send();
        RunUntilDone(*request);
        EXPECT_EQ(request->GetResult(), c.Expected) << c.Url << ": " << request->Error();
        EXPECT_EQ(request->ResponseCode(), c.Code) << c.Url;
        EXPECT_FALSE(request->Error().empty()) << c.Url;
    }
    auto missing = WebRequest::Get(server.Url("/missing"));
    missing->Send();
    RunUntilDone(*missing);
    EXPECT_EQ(missing->Text(), "no such page");  // an error page is still readable
}

TEST(WebRequest, OnlyHttpAndHttpsUrlsAreFetched) {
    // The list mixes other schemes, http and https without a host, a bare address without a
    // scheme, and the empty string.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://", "https:///x",
                            "javascript:alert(1)", "", "127.0.0.1/text"}) {
        auto request = WebRequest::Get(url);
        // No frame is run after this, so the checks below hold only if Send itself finishes the
        // request.
        request->Send();
        EXPECT_TRUE(request->IsDone()) << url;  // refused before any network work
        EXPECT_EQ(request->GetResult(), Result::NetworkError) << url;
    }
}

TEST(WebRequest, HeadersCannotSmuggleLines) {
    TestServer server;
    // A line break in a name or value would end the header and begin another, and a colon in the
    // name would move the point where the value starts. An empty name is refused as well. The
    // refusal shows up in the result after Send, not at SetHeader.
    for (auto [name, value] : std::vector<std::pair<std::string, std::string>>{
             {"X-Token", "a\r\nX-Admin: yes"}, {"X-Token\r\nX-Admin", "yes"}, {"", "x"}, {"X-A: b", "c"}}) {
        auto request = WebRequest::Get(server.Url("/text"));
        request->SetHeader(name, value);
        request->Send();
        EXPECT_TRUE(request->IsDone()) << name;
        EXPECT_EQ(request->GetResult(), Result::NetworkError) << name;
    }
}

TEST(WebRequest, StallingServerNeitherBlocksTheFrameNorOutlivesTheTimeout) {
    TestServer server;
    auto request = WebRequest::Get(server.Url("/stall"));
    request->SetTimeout(0.3f);
    // The clock starts before Send, so connecting and one frame together must fit into 200 ms.
    // That is less than the 300 ms timeout, which is why the request must still be unfinished
    // afterwards.
    auto before = std::chrono::steady_clock::now();
    request->Send();
    World::Get().Frame(1.0f / 60.0f);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
    EXPECT_FALSE(request->IsDone());
    RunUntilDone(*request);
    EXPECT_EQ(request->GetResult(), Result::NetworkError);
    // The timeout should strike after 0.3 seconds; the wide margin allows for a busy machine.
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
}

TEST(WebRequest, DroppingTheLastHandleAbortsTheTransfer) {
    TestServer server;
    auto request = WebRequest::Get(server.Url("/stall"));
    request->Send();
    World::Get().Frame(1.0f / 60.0f);
    // The count covers the whole process, so exactly one also means that earlier tests left
    // nothing running.
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    request.reset();
    // The count drops without another frame, so the list of active requests must not keep a
    // request alive by itself.
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    World::Get().Frame(1.0f / 60.0f);  // the pump must not touch the freed request

    auto aborted = WebRequest::Get(server.Url("/stall"));
    aborted->Send();
    // Unlike a dropped handle, an aborted request can still be read, and it reports its end at
    // once.
    aborted->Abort();
    EXPECT_EQ(aborted->GetResult(), Result::NetworkError);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST(WebRequest, UrlsGoOutExactlyAsGiven) {
    TestServer server;
    // A client that tidied this path would send "/raw/a%2Fb/d" and might decode "%41" to "A" or
    // reject the malformed "%zz". The server answers with the target it received, so a single
    // altered character fails the comparison.
    const std::string path = "/raw/a%2Fb/./c/../d?q=%41%20b&x=%zz";
    auto request = WebRequest::Get(server.Url(path));
    request->Send();
    RunUntilDone(*request);
    EXPECT_EQ(request->Text(), path) << request->Error();
}

TEST(WebRequest, TextureDownloadsMustBeImages) {
    TestServer server;
    auto image = WebRequest::GetTexture(server.Url("/image.png"));
    auto fake = WebRequest::GetTexture(server.Url("/fake.png"));
    image->Send();
    fake->Send();
    RunUntilDone(*image);
    RunUntilDone(*fake);
    EXPECT_EQ(image->GetResult(), Result::Success) << image->Error();
    EXPECT_EQ(std::string(image->Body().begin(), image->Body().end()), PNG_BYTES);
    // The URL ends in ".png" too, so the decision rests on more than the name.
    EXPECT_EQ(fake->GetResult(), Result::DataError);
}

TEST(WebRequest, DownloadsToAFileOnlyWhenWhole) {
    TestServer server;
    auto folder = std::filesystem::temp_directory_path() / ("pudlet-web-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    struct Case {
        std::string Path;
        bool Kept;
    };
    for (const Case& c : {Case{"/big", true}, Case{"/short", false}, Case{"/missing", false}}) {
        std::string target = (folder / "download").string();
        // The cases share one target, and the file kept from "/big" would otherwise make the
        // failing cases appear to have written one.
        std::filesystem::remove(target);
        auto request = WebRequest::Get(server.Url(c.Path));
        request->SetDownloadFile(target);
        request->Send();
        RunUntilDone(*request);
        EXPECT_EQ(request->IsSuccess(), c.Kept) << c.Path << ": " << request->Error();
        EXPECT_EQ(std::filesystem::exists(target), c.Kept) << c.Path;
        // These requests are not resumable, so a failed one must clear away its partial file; a
        // resumable one keeps it for the next try.
        EXPECT_FALSE(std::filesystem::exists(target + ".part")) << c.Path;
        if (c.Kept) {
            EXPECT_EQ(std::filesystem::file_size(target), TestServer::BIG_BYTES);
            // The bytes went to the file and are not held in memory a second time.
            EXPECT_TRUE(request->Body().empty());
        }
    }
    std::filesystem::remove_all(folder);
}

namespace {

// Answers by path, and notes what it was asked.
class ScriptedResponder final : public WebResponder {
public:
    std::vector<std::string> Asked;
    WebAnswer Respond(const WebRequest& request) override {
        // Each entry is method, URL and body joined by spaces, so a GET without a body ends in a
        // space. The expected strings in the test rely on that.
        Asked.push_back(request.Method() + " " + request.Url() + " " +
                        std::string(request.RequestBody().begin(), request.RequestBody().end()));
        WebAnswer answer;
        if (request.Url().ends_with("/gone")) {
            answer.Code = 404;
        } else if (request.Url().ends_with("/offline")) {
            // An answer marked as not reached becomes a NetworkError, and its Error text is passed
            // on to the request.
            answer.Reached = false;
            answer.Error = "offline";
        } else {
            answer.Headers["x-kind"] = "scripted";
            answer.Body = {'o', 'k'};
        }
        return answer;
    }
};

}  // namespace

TEST(WebRequest, AStandInAnswersInTheNextFrameAndCanBeRemoved) {
    auto responder = std::make_shared<ScriptedResponder>();
    WebRequest::SetResponder(responder);
    // Names under ".invalid" are reserved and never resolve, so a request that slipped past the
    // responder could not succeed.
    auto ok = WebRequest::PostJson("https://example.invalid/ok", "{}");
    auto gone = WebRequest::Get("https://example.invalid/gone");
    auto offline = WebRequest::Get("https://example.invalid/offline");
    auto refused = WebRequest::Get("file:///etc/passwd");
    for (auto* request : {ok.get(), gone.get(), offline.get(), refused.get()})
        request->Send();
    // The responder is consulted during Send, before a frame has run. The file URL is missing from
    // the list because it is refused before the responder is asked.
    EXPECT_EQ(responder->Asked,
              (std::vector<std::string>{"POST https://example.invalid/ok {}", "GET https://example.invalid/gone ",
                                        "GET https://example.invalid/offline "}));
    // The answer already exists but is held back until the next frame, so callers see the same
    // delay as with a real transfer.
    EXPECT_FALSE(ok->IsDone());
    World::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(ok->GetResult(), Result::Success);
    EXPECT_EQ(ok->Text(), "ok");
    EXPECT_EQ(ok->ResponseHeader("X-Kind"), "scripted");
    EXPECT_EQ(gone->GetResult(), Result::HttpError);
    EXPECT_EQ(offline->GetResult(), Result::NetworkError);
    EXPECT_EQ(offline->Error(), "offline");
    EXPECT_EQ(refused->GetResult(), Result::NetworkError);

    auto dropped = WebRequest::Get("https://example.invalid/ok");
    dropped->Send();
    dropped.reset();  // a pending answer for a released request is never delivered
    World::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);

    // Without this, the responder would go on answering for later tests; the request below shows
    // that the network is used again.
    WebRequest::SetResponder(nullptr);
    TestServer server;
    auto real = WebRequest::Get(server.Url("/text"));
    real->Send();
    RunUntilDone(*real);
    EXPECT_EQ(real->Text(), "hello");
}
