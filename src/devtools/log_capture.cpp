#include "devtools/log_capture.h"

#include <algorithm>
#include <cctype>

namespace KavoDebug {
namespace {

std::string Trimmed(const std::string& text) {
    auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    auto begin = std::find_if_not(text.begin(), text.end(), isSpace);
    auto end = std::find_if_not(text.rbegin(), std::string::const_reverse_iterator(begin), isSpace).base();
    return std::string(begin, end);
}

}  // namespace

void LogCapture::Handle(const Engine::LogMessage& message) {
    std::string text = message.Text();
    if (message.Type == Engine::LogType::Exception && !message.StackTrace.empty())
        text += "\n" + message.StackTrace;
    Add(message.Type, Trimmed(text), message.Context, false);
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
    std::lock_guard lock(m_Mutex);
    m_Pending.push_back(std::move(message));
    const size_t limit = static_cast<size_t>(std::max(0, m_Limit.load()));
    while (m_Pending.size() > limit)
        m_Pending.pop_front();
}

}  // namespace KavoDebug
