#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace Testing {

inline const std::string PNG_BYTES = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of an image";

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
        m_Server.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_FilesMutex);
            ++m_FileHits;
            auto found = m_Files.find(req.matches[1].str());
            if (found == m_Files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        m_Server.Get("/to-text", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        m_Server.Get("/to-file",
                     [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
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

    /// Serves bytes at /files/<name>.
    void SetFile(const std::string& name, std::string bytes) {
        std::lock_guard lock(m_FilesMutex);
        m_Files[name] = std::move(bytes);
    }
    int FileHits() const { return m_FileHits; }

    static constexpr size_t BIG_BYTES = 256 * 1024;

private:
    httplib::Server m_Server;
    std::thread m_Thread;
    std::atomic<bool> m_Stopping = false;
    int m_Port = 0;
    std::mutex m_FilesMutex;
    std::map<std::string, std::string> m_Files;
    std::atomic<int> m_FileHits = 0;
};

}  // namespace Testing
