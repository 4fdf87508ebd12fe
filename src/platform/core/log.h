#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/format.h"

namespace Engine {

enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class Object;

/// One message on its way through the log: what kind, who said it, and the text with its arguments.
struct LogMessage {
    LogType Type = LogType::Log;
    const Object* Context = nullptr;
    std::string Format;
    std::vector<std::string> Args;
    std::string StackTrace;

    /// The format with its arguments filled in.
    std::string Text() const;
};

/// A link in the log's handler chain. A handler may pass the message on to the one it replaced.
class LogHandler {
public:
    virtual ~LogHandler() = default;
    virtual void Handle(const LogMessage& message) = 0;
};

/// The engine's log. Safe to call from any thread; handlers are called on the calling thread.
class Log {
public:
    /// A message's text is cut after this many bytes, with a note of how much was left out.
    static constexpr size_t MAX_MESSAGE_BYTES = 4096;

    /// Installs a handler and returns the one it replaces, so that the new one can chain to it.
    static std::shared_ptr<LogHandler> SetHandler(std::shared_ptr<LogHandler> handler);
    static std::shared_ptr<LogHandler> Handler();
    /// The handler that writes to standard error; the chain's end.
    static std::shared_ptr<LogHandler> DefaultHandler();

    static void Write(LogMessage message);
    static void Write(LogType type, const Object* context, std::string format, std::vector<std::string> args = {});

    template <class... Args>
    static void Info(std::string_view format, Args&&... args) {
        Write(LogType::Log, nullptr, "{0}", {Format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Warning(std::string_view format, Args&&... args) {
        Write(LogType::Warning, nullptr, "{0}", {Format(format, std::forward<Args>(args)...)});
    }
    template <class... Args>
    static void Error(std::string_view format, Args&&... args) {
        Write(LogType::Error, nullptr, "{0}", {Format(format, std::forward<Args>(args)...)});
    }
    /// Logs the exception in flight as an exception; call from inside a catch block.
    static void CurrentException(const Object* context = nullptr);

    /// Counts of errors and exceptions since start, for drivers and tests.
    static int ErrorCount();
    static int ExceptionCount();
};

/// Raised by engine calls that are used wrongly (a dead reference, a locked list).
class InvalidOperation : public std::exception {
public:
    explicit InvalidOperation(std::string what) : m_What(std::move(what)) {}
    const char* what() const noexcept override { return m_What.c_str(); }

private:
    std::string m_What;
};

}  // namespace Engine
