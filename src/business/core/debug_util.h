#pragma once

#include <exception>
#include <string_view>

namespace Engine {
class Object;
}

namespace KavoBiz {

/// The module's log front. It discards what it is given: the business module writes nothing to the log.
class DebugUtil {
public:
    static void Log(std::string_view, const Engine::Object* = nullptr) {}
    static void LogWarning(std::string_view, const Engine::Object* = nullptr) {}
    static void LogError(std::string_view, const Engine::Object* = nullptr) {}
    static void LogException(const std::exception&, const Engine::Object* = nullptr) {}
};

}  // namespace KavoBiz
