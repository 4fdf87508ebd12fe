#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "support/loopback_server.h"

namespace Testing {

inline const std::string PNG_BYTES = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of an image";

/// A loopback server that answers well, badly, late and not at all.
class TestServer {
public:
    TestServer() {
        httplib::Server& routes = m_Server.Routes();
        routes.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Kind", "greeting");
            res.set_content("hello", "text/plain");
        });
        routes.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_header("X-Got-Type", req.get_header_value("Content-Type"));
            res.set_header("X-Got-Token", req.get_header_value("X-Token"));
            res.set_content(req.body, "application/octet-stream");
        });
        routes.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such page", "text/plain");
        });
        routes.Get("/broken", [](const httplib::Request&, httplib::Response& res) {
            res.status = 500;
            res.set_content("oops", "text/plain");
        });
        routes.Get("/stall", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t, httplib::DataSink&) {
                for (int i = 0; i < 500 && !m_Server.Stopping(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                return false;
            });
        });
        routes.Get("/short", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(1000, "application/octet-stream",
                                     [](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             return false;  // hang up after the first bytes
                                         sink.write("0123456789", 10);
                                         return true;
                                     });
        });
        routes.Get("/image.png",
                   [](const httplib::Request&, httplib::Response& res) { res.set_content(PNG_BYTES, "image/png"); });
        routes.Get("/fake.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not an image</html>", "image/png");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(BIG_BYTES, 'b'), "application/octet-stream");
        });
        routes.Get(R"(/raw/.*)", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.target, "text/plain");
        });
        routes.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_FilesMutex);
            ++m_FileHits;
            auto found = m_Files.find(req.matches[1].str());
            if (found == m_Files.end()) {
                res.status = 404;
                return;
            }
            res.set_content(found->second, "application/octet-stream");
        });
        routes.Get("/to-text", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        routes.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        m_Server.Start();
    }
    ~TestServer() { m_Server.Stop(); }  // before the files its handlers read go
    std::string Url(const std::string& path) const { return m_Server.Url(path); }

    /// Serves bytes at /files/<name>.
    void SetFile(const std::string& name, std::string bytes) {
        std::lock_guard lock(m_FilesMutex);
        m_Files[name] = std::move(bytes);
    }
    int FileHits() const { return m_FileHits; }

    static constexpr size_t BIG_BYTES = 256 * 1024;

private:
    Testing::LoopbackServer m_Server;
    std::mutex m_FilesMutex;
    std::map<std::string, std::string> m_Files;
    std::atomic<int> m_FileHits = 0;
};

}  // namespace Testing
