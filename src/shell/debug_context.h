#pragma once

#include <string>

namespace Engine {
class Object;
enum class LogType;
}  // namespace Engine

namespace KavoApp {

/// The app shell's console context: log lines passed with it are filed under the developer console's "KavoApp".
class DebugContext {
public:
    static const Engine::Object* KavoApp();
    /// Start-up: makes the group and hides its object.
    static void Init();
    /// A log line filed under the group.
    static void Log(Engine::LogType type, const std::string& text);
};

}  // namespace KavoApp
