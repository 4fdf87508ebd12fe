#include "devtools/console_message.h"

#include <algorithm>

namespace KavoDebug {

ConsoleMessageLevel ConvertLogType(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
            return ConsoleMessageLevel::Errors;
        case Engine::LogType::Assert:
        case Engine::LogType::Exception:
            return ConsoleMessageLevel::Exceptions;
        case Engine::LogType::Warning:
            return ConsoleMessageLevel::Warnings;
        case Engine::LogType::Log:
            return ConsoleMessageLevel::Messages;
    }
    return ConsoleMessageLevel::None;
}

ConsoleMessageLevel LevelFromStored(int stored) {
    if (stored < 0 || stored >= CONSOLE_MESSAGE_LEVEL_COUNT)
        return ConsoleMessageLevel::None;
    return static_cast<ConsoleMessageLevel>(stored);
}

const char* LevelName(ConsoleMessageLevel level) {
    static const char* const NAMES[CONSOLE_MESSAGE_LEVEL_COUNT] = {"None", "Exceptions", "Errors", "Warnings",
                                                                   "Messages"};
    return NAMES[static_cast<int>(LevelFromStored(static_cast<int>(level)))];
}

const char* LogTypeName(Engine::LogType type) {
    switch (type) {
        case Engine::LogType::Error:
            return "Error";
        case Engine::LogType::Assert:
            return "Assert";
        case Engine::LogType::Warning:
            return "Warning";
        case Engine::LogType::Log:
            return "Log";
        case Engine::LogType::Exception:
            return "Exception";
    }
    return "Log";
}

void ConsoleMessageGroup::AddContext(const Engine::Object& context) {
    m_Contexts.emplace_back(const_cast<Engine::Object*>(&context));
}

bool ConsoleMessageGroup::IncludesContext(const Engine::Object* context) {
    bool found = false;
    for (size_t i = m_Contexts.size(); i-- > 0;) {
        Engine::Object* object = m_Contexts[i].Get();
        if (!object)
            m_Contexts.erase(m_Contexts.begin() + static_cast<std::ptrdiff_t>(i));
        else if (object == context)
            found = true;
    }
    return found;
}

bool ConsoleMessageGroup::Before(const ConsoleMessageGroup& a, const ConsoleMessageGroup& b) {
    if (a.m_Order != b.m_Order)
        return a.m_Order < b.m_Order;
    return a.m_Name < b.m_Name;
}

}  // namespace KavoDebug
