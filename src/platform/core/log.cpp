/*
 * Turns log calls into messages, counts errors and exceptions, and hands each message to the one
 * installed handler. The second Write and CurrentException both end in Write(LogMessage), which
 * cuts long text, updates the counters and then calls the handler on the calling thread. The
 * handler pointer is shared state behind s_HandlerMutex, while the counters are atomics and need
 * no lock.
 */
#include "platform/core/log.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <typeinfo>

namespace Engine {
namespace {

class StderrHandler final : public LogHandler {
public:
    void Handle(const LogMessage& message) override {
        // Indexed by the numeric value of LogType, so the order here must follow the enum: Warning
        // is 2 and picks "warning".
        static constexpr const char* NAMES[] = {"error", "assert", "warning", "log", "exception"};
        // The text is built before the lock is taken, so threads wait for each other only while
        // writing.
        std::string text = message.Text();
        std::lock_guard lock(m_Mutex);
        std::fprintf(stderr, "[%s] %s\n", NAMES[static_cast<int>(message.Type)], text.c_str());
    }

private:
    std::mutex m_Mutex;
};

std::mutex s_HandlerMutex;
std::shared_ptr<LogHandler> s_Default = std::make_shared<StderrHandler>();
// Must stay below s_Default: these are initialised in order of definition, and the other way round
// this would copy an empty pointer.
std::shared_ptr<LogHandler> s_Handler = s_Default;
std::atomic<int> s_Errors{0};
std::atomic<int> s_Exceptions{0};

// Fills "{0}"-style items; anything else passes through, so bodies holding braces survive.
std::string FillItems(const std::string& format, const std::vector<std::string>& args) {
    // Without arguments even "{{" stays doubled; with at least one it becomes a single "{".
    if (args.empty())
        return format;
    std::string out;
    out.reserve(format.size() + 32);
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            size_t end = format.find('}', i);
            if (end != std::string::npos) {
                // The item is what stands between the braces. With two arguments "{1}" gives the
                // second, while "{7}", "{}" and "{name}" fail the test below, so only the "{" is
                // copied and the scan goes on behind it.
                std::string_view item(format.data() + i + 1, end - i - 1);
                size_t index = 0;
                bool digits = !item.empty();
                for (char d : item) {
                    if (d < '0' || d > '9') {
                        digits = false;
                        break;
                    }
                    index = index * 10 + static_cast<size_t>(d - '0');
                }
                if (digits && index < args.size()) {
                    // The argument is appended without being scanned, so braces inside it stay as
                    // they are.
                    out += args[index];
                    i = end;
                    continue;
                }
            }
        }
        out += c;
    }
    return out;
}

}  // namespace

std::string LogMessage::Text() const {
    return FillItems(Format, Args);
}

std::shared_ptr<LogHandler> Log::SetHandler(std::shared_ptr<LogHandler> handler) {
    std::lock_guard lock(s_HandlerMutex);
    auto previous = s_Handler;
    // A null handler brings back the default one, so s_Handler is not left empty.
    s_Handler = handler ? std::move(handler) : s_Default;
    return previous;
}

std::shared_ptr<LogHandler> Log::Handler() {
    std::lock_guard lock(s_HandlerMutex);
    // Returns a copy that keeps the handler alive for the caller even if another thread replaces
    // it meanwhile. The lock ends here, before Handle runs, so a handler may itself call
    // SetHandler or Handler.
    return s_Handler;
}

std::shared_ptr<LogHandler> Log::DefaultHandler() {
    return s_Default;
}

void Log::Write(LogMessage message) {
    // Adding up sizes is a cheap first test that spares short messages an extra filling. The
    // filled text can be shorter than the sum, hence the second test on its real size.
    size_t length = message.Format.size();
    for (const std::string& arg : message.Args)
        length += arg.size();
    if (length > MAX_MESSAGE_BYTES) {
        // A whole answer or file in one line helps nobody and can fill a disk: keep its start.
        std::string text = message.Text();
        if (text.size() > MAX_MESSAGE_BYTES) {
            size_t cut = MAX_MESSAGE_BYTES;
            // text[cut] is the first byte to be dropped. If a three-byte character starts at 4095,
            // byte 4096 is a continuation byte (10xxxxxx), so cut moves back to 4095 and the whole
            // character goes.
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xc0) == 0x80)
                --cut;  // not inside a UTF-8 sequence
            size_t dropped = text.size() - cut;
            text.resize(cut);
            text += "... (" + std::to_string(dropped) + " more bytes)";
            // The cut text travels as an argument, since as a format its braces would be filled a
            // second time.
            message.Format = "{0}";
            message.Args = {std::move(text)};
        }
    }
    if (message.Type == LogType::Error || message.Type == LogType::Assert)
        ++s_Errors;
    if (message.Type == LogType::Exception)
        ++s_Exceptions;
    Handler()->Handle(message);
}

void Log::Write(LogType type, const Object* context, std::string format, std::vector<std::string> args) {
    LogMessage message;
    message.Type = type;
    message.Context = context;
    message.Format = std::move(format);
    message.Args = std::move(args);
    Write(std::move(message));
}

void Log::CurrentException(const Object* context) {
    std::string text = "unknown exception";
    try {
        // Rethrows the exception in flight to learn its type; with none in flight this ends the
        // program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        int status = 0;
        // The demangled name is allocated with malloc, hence std::free below, which also accepts
        // the null of a failed call. In that case the raw type name is used.
        char* name = abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status);
        text = std::string(status == 0 && name ? name : typeid(e).name()) + ": " + e.what();
        std::free(name);
    } catch (...) {
    }
    Write(LogType::Exception, context, "{0}", {text});
}

int Log::ErrorCount() {
    return s_Errors;
}

int Log::ExceptionCount() {
    return s_Exceptions;
}

}  // namespace Engine
