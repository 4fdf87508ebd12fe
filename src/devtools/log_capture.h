#pragma once

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include "devtools/console_message.h"
#include "platform/core/log.h"

namespace KavoDebug {

/// The overlay's place in the log's handler chain: records every message, from any thread, in a bounded queue
/// that the main thread drains, then passes the message on as it came.
class LogCapture final : public Engine::LogHandler {
public:
    explicit LogCapture(std::shared_ptr<Engine::LogHandler> previous) : m_Previous(std::move(previous)) {}

    void Handle(const Engine::LogMessage& message) override;

    /// Queues a message; the oldest pending ones go once more than the limit are waiting.
    void Add(Engine::LogType type, std::string text, const Engine::Object* context, bool forceToast);
    /// Everything pending, oldest first, under the queue's lock; the visitor may not log.
    template <class Visitor>
    void Drain(Visitor&& visit) {
        std::lock_guard lock(m_Mutex);
        for (ConsoleMessage& message : m_Pending)
            visit(std::move(message));
        m_Pending.clear();
    }

    void SetLimit(int limit) { m_Limit.store(limit); }
    /// The main thread stamps the frame time here, so other threads never read the clock.
    void SetFrameTime(float seconds) { m_FrameTime.store(seconds); }
    float FrameTime() const { return m_FrameTime.load(); }
    const std::shared_ptr<Engine::LogHandler>& Previous() const { return m_Previous; }

private:
    std::shared_ptr<Engine::LogHandler> m_Previous;
    std::mutex m_Mutex;
    std::deque<ConsoleMessage> m_Pending;  // guarded by m_Mutex
    std::atomic<int> m_Limit{500};
    std::atomic<float> m_FrameTime{0};
};

}  // namespace KavoDebug
