#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"

namespace KavoDebug {

/// Which messages of a group pop up as toasts: each level adds the kinds of the one before it.
enum class ConsoleMessageLevel { None = 0, Exceptions = 1, Errors = 2, Warnings = 3, Messages = 4 };

constexpr int CONSOLE_MESSAGE_LEVEL_COUNT = 5;

/// The level a message of this log type needs before it toasts.
ConsoleMessageLevel ConvertLogType(Engine::LogType type);
/// A level read back from storage; anything outside the known levels reads as None.
ConsoleMessageLevel LevelFromStored(int stored);
const char* LevelName(ConsoleMessageLevel level);
const char* LogTypeName(Engine::LogType type);

/// One captured log line. It holds its context weakly, so a message never keeps an object alive.
struct ConsoleMessage {
    std::string Message;
    Engine::LogType LogType = Engine::LogType::Log;
    bool ForceToast = false;
    Engine::Ref<Engine::Object> Context;
    float Time = 0;  // frame time of capture, seconds

    float Age(float now) const { return now - Time; }
};

/// A named set of context objects whose messages share one toast level.
class ConsoleMessageGroup {
public:
    ConsoleMessageGroup(std::string name, ConsoleMessageLevel level, int order)
        : m_Name(std::move(name)), m_ToastLevel(level), m_Order(order) {}

    const std::string& Name() const { return m_Name; }
    ConsoleMessageLevel ToastLevel() const { return m_ToastLevel; }
    void SetToastLevel(ConsoleMessageLevel level) { m_ToastLevel = level; }
    int Order() const { return m_Order; }

    void AddContext(const Engine::Object& context);
    /// Forgets destroyed contexts, then says whether the object is one of the rest.
    bool IncludesContext(const Engine::Object* context);
    size_t ContextCount() const { return m_Contexts.size(); }

    /// Order ascending, then name; compared, never subtracted, since orders reach the integer limits.
    static bool Before(const ConsoleMessageGroup& a, const ConsoleMessageGroup& b);

private:
    std::string m_Name;
    ConsoleMessageLevel m_ToastLevel = ConsoleMessageLevel::None;
    int m_Order = 0;
    std::vector<Engine::Ref<Engine::Object>> m_Contexts;  // never saved
};

}  // namespace KavoDebug
