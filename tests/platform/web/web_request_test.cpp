#include "platform/web/web_request.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/scene/world.h"

using namespace Engine;
using Result = WebRequest::Result;

namespace {

constexpr auto GIVE_UP_AFTER = std::chrono::seconds(10);
const std::string PNG_BYTES = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of an image";

/// A server on 127.0.0.1 that answers well, badly, late and not at all.
class TestServer {
public:
    TestServer() {
        m_Server.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Kind", "greeting");
            res.set_content("hello", "text/plain");
        });
        m_Server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Got-Token", req.get_header_value("X-Token"));
            res.set_content(req.body, "application/octet-stream");
        });
        m_Server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        m_Server.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        m_Server.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink&) {
                for (int i = 0; i < 500 && !m_Stopping; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        });
        m_Server.Get("/short", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             return false;  // hang up after the first bytes
                                         sink.write("0123456789", 10);
                                         return true;
                                     });
        });
        m_Server.Get("/image.png",
                     [](const httplib::Request&, httplib::Response& res) { res.set_content(PNG_BYTES, "image/png"); });
        m_Server.Get("/fake.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not an image</html>", "image/png");
        });
        m_Server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(BIG_BYTES, 'b'), "application/octet-stream");
        });
        m_Server.Get(R"(/raw/.*)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.target, "text/plain");
        });
        m_Server.set_keep_alive_max_count(1);  // no idle connections to hold up stop()
        m_Port = m_Server.bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server.listen_after_bind(); });
        // stop() is lost on a server that is not yet listening.
        while (!m_Server.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TestServer() {
        m_Stopping = true;
        m_Server.stop();
        m_Thread.join();
    }
    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(m_Port) + path; }

    static constexpr size_t BIG_BYTES = 256 * 1024;

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    std::atomic<bool> m_Stopping = false;
    int m_Port = 0;
};

// A port on which nothing listens.
int ClosedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    close(fd);
    return ntohs(address.sin_port);
}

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
    auto raw = WebRequest::Post(server.Url("/echo"), {0, 1, 2, 255}, "application/x-thing");
    raw->SetHeader("X-Token", "t0k");
    raw->Send();
    for (auto* request : {get.get(), json.get(), raw.get()})
        RunUntilDone(*request);

    EXPECT_EQ(get->GetResult(), Result::Success) << get->Error();
    EXPECT_EQ(get->ResponseCode(), 200);
    EXPECT_EQ(get->Text(), "hello");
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
    struct Case {
        std::string Url;
        Result Expected;
        long Code;
    };
    std::vector<Case> cases = {
        {server.Url("/missing"), Result::HttpError, 404},
        {server.Url("/broken"), Result::HttpError, 500},
        {server.Url("/short"), Result::NetworkError, 200},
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
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://", "https:///x",
                            "javascript:alert(1)", "", "127.0.0.1/text"}) {
        auto request = WebRequest::Get(url);
        request->Send();
        EXPECT_TRUE(request->IsDone()) << url;  // refused before any network work
        EXPECT_EQ(request->GetResult(), Result::NetworkError) << url;
    }
}

TEST(WebRequest, StallingServerNeitherBlocksTheFrameNorOutlivesTheTimeout) {
    TestServer server;
    auto request = WebRequest::Get(server.Url("/stall"));
    request->SetTimeout(0.3f);
    auto before = std::chrono::steady_clock::now();
    request->Send();
    World::Get().Frame(1.0f / 60.0f);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
    EXPECT_FALSE(request->IsDone());
    RunUntilDone(*request);
    EXPECT_EQ(request->GetResult(), Result::NetworkError);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(3));
}

TEST(WebRequest, DroppingTheLastHandleAbortsTheTransfer) {
    TestServer server;
    auto request = WebRequest::Get(server.Url("/stall"));
    request->Send();
    World::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(WebRequest::ActiveCount(), 1u);
    request.reset();
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
    World::Get().Frame(1.0f / 60.0f);  // the pump must not touch the freed request

    auto aborted = WebRequest::Get(server.Url("/stall"));
    aborted->Send();
    aborted->Abort();
    EXPECT_EQ(aborted->GetResult(), Result::NetworkError);
    EXPECT_EQ(WebRequest::ActiveCount(), 0u);
}

TEST(WebRequest, UrlsGoOutExactlyAsGiven) {
    TestServer server;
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
        std::filesystem::remove(target);
        auto request = WebRequest::Get(server.Url(c.Path));
        request->SetDownloadFile(target);
        request->Send();
        RunUntilDone(*request);
        EXPECT_EQ(request->IsSuccess(), c.Kept) << c.Path << ": " << request->Error();
        EXPECT_EQ(std::filesystem::exists(target), c.Kept) << c.Path;
        EXPECT_FALSE(std::filesystem::exists(target + ".part")) << c.Path;
        if (c.Kept) {
            EXPECT_EQ(std::filesystem::file_size(target), TestServer::BIG_BYTES);
            EXPECT_TRUE(request->Body().empty());
        }
    }
    std::filesystem::remove_all(folder);
}
