/*
 * Turns each log message into a console message, queues it under a lock and hands the original on
 * to the previous handler.
 */
#include "devtools/log_capture.h"

#include "foundation/data/text_util.h"

namespace KavoDebug {

void LogCapture::Handle(const Engine::LogMessage& message) {
    std::string text = message.Text();
    if (message.Type == Engine::LogType::Exception && !message.StackTrace.empty())
        text += "\n" + message.StackTrace;
    Add(message.Type, KavoUtils::TextUtil::Trimmed(text), message.Context, false);
    // Outside the lock: the next handler may be slow, or log itself.
    if (m_Previous)
        m_Previous->Handle(message);
}

void LogCapture::Add(Engine::LogType type, std::string text, const Engine::Object* context, bool forceToast) {
    ConsoleMessage message;
    message.Message = std::move(text);
    message.LogType = type;
    message.ForceToast = forceToast;
    message.Context = const_cast<Engine::Object*>(context);
    message.Time = m_FrameTime.load();
    // The message is built before the lock, which keeps other logging threads waiting less.
    std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(message));
    const size_t limit = static_cast<size_t>(std::max(0, m_Limit.load()));
    // A lowered limit can drop several at once; 0 or less drops even the message just added.
    while (m_Pending.size() > limit)
        m_Pending.pop_front();
}

}  // namespace KavoDebug
