/*
 * Provides an HTTP server for tests of web code, with a route for each kind of answer: plain,
 * wrong status, slow, cut short, oversized or redirected. The constructor sets up the routes and
 * starts the server, and the destructor stops it. A test stores bytes with SetFile() and fetches
 * them through /files, /half or /whole; FileHits() and LastRange() then tell what was asked.
 * Handlers run on server threads, so the files and the last range are guarded by one mutex and the
 * hit count is atomic.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "support/loopback_server.h"

namespace Testing {

// Begins with the eight byte PNG signature, but what follows is no image data: it passes a look at
// the first bytes and would not decode.
inline const std::string PNG_BYTES = std::string("\x89PNG\r\n\x1a\n", 8) + "rest of an image";

/// A loopback server that answers well, badly, late and not at all.
class TestServer {
public:
    // Start() comes last, so no request can arrive while routes are still being added. Handlers
    // that capture this need the object to stay where it is while the server runs.
    TestServer() {
        httplib::Server& routes = m_Server.Routes();
        routes.Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Kind", "greeting");
            res.set_content("hello", "text/plain");
        });
        // Sends the body back unchanged and reports two request headers in its own, so a test can
        // see what really went over the wire.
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
                // Sends no body for up to 500 x 10 ms = 5 seconds. The wait is cut into short
                // sleeps so that stopping the server does not have to sit it out.
                for (int i = 0; i < 500 && !m_Server.Stopping(); ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                // False makes the library drop the connection, so the answer never ends properly.
                return false;
            });
        });
        routes.Get("/short", [](const httplib::Request&, httplib::Response& res) {
            // Announces 1000 bytes but delivers 10. The provider is called again at offset 10 and
            // gives up there.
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
        // The content type claims a PNG while the body is HTML, so the header alone would mislead.
        routes.Get("/fake.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html>not an image</html>", "image/png");
        });
        routes.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(BIG_BYTES, 'b'), "application/octet-stream");
        });
        routes.Get(R"(/raw/.*)", [](const httplib::Request& req, httplib::Response& res) {
            // The target as it stood in the request line, which shows how the client escaped the
            // path.
            res.set_content(req.target, "text/plain");
        });
        routes.Get(R"(/files/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard lock(m_FilesMutex);
            // Counted before the lookup, so requests for unknown names are hits too.
            ++m_FileHits;
            m_LastRange = req.get_header_value("Range");
            auto found = m_Files.find(req.matches[1].str());
            if (found == m_Files.end()) {
                res.status = 404;
                return;
            }
            // Hands over the whole content; the library cuts out the part when a Range header asks
            // for one.
            res.set_content(found->second, "application/octet-stream");
        });
        // The first half of a file, then a hang-up.
        routes.Get(R"(/half/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            // File() copies the bytes under the lock and the provider keeps that copy, so sending
            // needs no lock and a later SetFile() cannot change a running answer.
            std::string bytes = File(req.matches[1].str());
            res.set_content_provider(bytes.size(), "application/octet-stream",
                                     [bytes](size_t offset, size_t, httplib::DataSink& sink) {
                                         if (offset > 0)
                                             return false;
                                         // A file of 10 bytes is announced as 10 and breaks off
                                         // after 5.
                                         sink.write(bytes.data(), bytes.size() / 2);
                                         return true;
                                     });
        });
        // A whole file in chunks, whatever range is asked for.
        routes.Get(R"(/whole/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
            // Has to come before the lock below: File() takes the same mutex, which is not
            // recursive, and it clears m_LastRange, which is then set from this request.
            std::string bytes = File(req.matches[1].str());
            {
                std::lock_guard lock(m_FilesMutex);
                m_LastRange = req.get_header_value("Range");
            }
            // The server library would answer the range itself; this server is one that does not know them.
            const_cast<httplib::Request&>(req).ranges.clear();
            res.set_chunked_content_provider("application/octet-stream",
                                             [bytes](size_t offset, httplib::DataSink& sink) {
                                                 // The first call sends everything and the next, at
                                                 // the end offset, finishes. An empty file finishes
                                                 // at once.
                                                 if (offset < bytes.size())
                                                     sink.write(bytes.data() + offset, bytes.size() - offset);
                                                 else
                                                     sink.done();
                                                 return true;
                                             });
        });
        // A little every quarter of a second, for two seconds: slow, yet never silent for long.
        routes.Get("/drip", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
                if (offset >= DRIP_BYTES || m_Server.Stopping()) {
                    // Ends the chunked answer properly, so stopping early gives a shorter but
                    // complete response.
                    sink.done();
                    return true;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
                // 100 bytes at a time, eight times 250 ms apart.
                sink.write(std::string(DRIP_BYTES / 8, 'd').data(), DRIP_BYTES / 8);
                return true;
            });
        });
        // More than an answer in memory may hold, without a length.
        routes.Get("/huge", [this](const httplib::Request&, httplib::Response& res) {
            res.set_chunked_content_provider("application/octet-stream",
                                             [this](size_t offset, httplib::DataSink& sink) {
                                                 // Reached after 68 chunks of 256 KB, unless the
                                                 // server is stopping.
                                                 if (offset >= HUGE_BYTES || m_Server.Stopping()) {
                                                     sink.done();
                                                     return true;
                                                 }
                                                 static const std::string chunk(256 * 1024, 'h');
                                                 // A failed write is passed on, so the sending ends
                                                 // when the client hangs up.
                                                 return sink.write(chunk.data(), chunk.size());
                                             });
        });
        routes.Get("/to-text", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/text"); });
        // Leads away from HTTP to a local file, unlike the redirect above.
        routes.Get("/to-file",
                   [](const httplib::Request&, httplib::Response& res) { res.set_redirect("file:///etc/passwd"); });
        m_Server.Start();
    }
    ~TestServer() { m_Server.Stop(); }  // before the files its handlers read go
    std::string Url(const std::string& path) const { return m_Server.Url(path); }

    /// Serves bytes at /files/<name>.
    void SetFile(const std::string& name, std::string bytes) {
        // Handlers may be reading the map on another thread. An existing name gets the new bytes.
        std::lock_guard lock(m_FilesMutex);
        m_Files[name] = std::move(bytes);
    }
    // Counts requests to /files; /half and /whole do not add to it.
    int FileHits() const { return m_FileHits; }
    /// The Range header of the last request for a file, or empty.
    std::string LastRange() {
        std::lock_guard lock(m_FilesMutex);
        return m_LastRange;
    }

    static constexpr size_t BIG_BYTES = 256 * 1024;
    // A multiple of eight, so that /drip is done after exactly eight steps.
    static constexpr size_t DRIP_BYTES = 800;
    static constexpr size_t HUGE_BYTES = 17u << 20;

private:
    // Declared first and so destroyed last, after the mutex and the files. That is why the
    // destructor has to stop it explicitly.
    Testing::LoopbackServer m_Server;
    std::mutex m_FilesMutex;
    std::map<std::string, std::string> m_Files;
    std::string m_LastRange;

    // An unknown name gives an empty string, not a 404 as /files does. It also forgets the last
    // range, so after a /half request LastRange() is empty.
    std::string File(const std::string& name) {
        std::lock_guard lock(m_FilesMutex);
        m_LastRange.clear();
        auto found = m_Files.find(name);
        return found == m_Files.end() ? std::string() : found->second;
    }
    // Raised on server threads and read by the test without the mutex.
    std::atomic<int> m_FileHits = 0;
};

}  // namespace Testing
