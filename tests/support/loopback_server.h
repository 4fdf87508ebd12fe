#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

namespace Testing {

/// An HTTP server on 127.0.0.1, at a port the system picks, that answers from a thread of its own. Add the routes to
/// `Routes()`, then `Start()`. An owner whose handlers use its other members calls `Stop()` first in its destructor.
class LoopbackServer {
public:
    LoopbackServer() : m_Server(std::make_unique<httplib::Server>()) {}
    /// Answers over TLS with the certificate and private key in those PEM files.
    LoopbackServer(const std::string& certificatePath, const std::string& keyPath)
        : m_Server(std::make_unique<httplib::SSLServer>(certificatePath.c_str(), keyPath.c_str())), m_Tls(true) {}
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    httplib::Server& Routes() { return *m_Server; }

    /// False where the TLS server could not load its certificate or key.
    bool IsValid() const { return m_Server->is_valid(); }

    void Start() {
        m_Server->set_keep_alive_max_count(1);  // no idle connections to hold up stop()
        m_Port = m_Server->bind_to_any_port("127.0.0.1");
        m_Thread = std::thread([this] { m_Server->listen_after_bind(); });
        // stop() is lost on a server that is not yet listening.
        while (!m_Server->is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    /// Tells stalling handlers to give up, then waits for the server's thread to end.
    void Stop() {
        m_Stopping = true;
        if (!m_Thread.joinable())
            return;
        m_Server->stop();
        m_Thread.join();
    }

    /// Set once stopping begins, for handlers that stall.
    bool Stopping() const { return m_Stopping; }

    int Port() const { return m_Port; }

    std::string Url(const std::string& path = "") const {
        return (m_Tls ? "https://127.0.0.1:" : "http://127.0.0.1:") + std::to_string(m_Port) + path;
    }

private:
    std::unique_ptr<httplib::Server> m_Server;
    bool m_Tls = false;
    std::thread m_Thread;
    std::atomic<bool> m_Stopping = false;
    int m_Port = 0;
};

}  // namespace Testing
