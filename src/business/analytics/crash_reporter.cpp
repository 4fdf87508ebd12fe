/*
 * Turns failures into analytics events along two paths. StartTracker first sends the record kept
 * by an earlier run, then installs a terminate handler and a log listener. An exception that
 * nothing caught goes from OnTerminate to the tracker, which sends it, or writes it to a file when
 * sending throws. An exception logged on the main thread goes through the listener and is sent
 * while the process runs on. Both paths rely on the file-level variables that
 * InitializePlatformTracker sets, and the reporter must outlive the handlers that point to it.
 */
#include "business/analytics/crash_reporter.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "business/facade.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/storage/paths.h"

namespace KavoBiz {
namespace {

// Set on entry to OnTerminate and never cleared. Atomic, because the handler runs on whichever
// thread failed while others may ask IsTerminating.
std::atomic<bool> s_Terminating = false;
std::terminate_handler s_PreviousTerminate = nullptr;
// Not owned: the reporter itself is held by MixpanelCrashReporter.
MixpanelCrashReporterAndroidPlatform* s_Tracker = nullptr;
std::thread::id s_MainThread;

/// The exception type's own name, without its namespaces.
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // The returned buffer comes from malloc, hence the free below; on failure it is null, which
    // free accepts.
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // The search for the last "::" stops at the first '<', so that scopes inside template
    // arguments do not count: "a::Box<b::Item>" gives "Box<b::Item>", not "Item>". Without a '<',
    // npos makes rfind search the whole name.
    size_t templateAt = name.find('<');
    size_t scope = name.rfind("::", templateAt);
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

/// A member of a stored record: its text, or none where the record holds null for a value it did not know.
EventValue Member(const Engine::Data& record, const char* key) {
    const Engine::Data* value = record.Find(key);
    if (value && value->IsNull())
        return std::monostate{};
    // A missing key is an error, unlike a stored null. The throw is caught in
    // SendAndPurgePreviousLaunchCrashLog, which drops the record.
    if (!value || !value->IsString())
        throw std::runtime_error(std::string("the crash record has no text \"") + key + "\"");
    return value->AsString();
}

EventInfo Properties(EventValue type, EventValue message, EventValue stackTrace) {
    return {{AbstractMixpanelCrashReporter::MixpanelExceptionType, std::move(type)},
            {AbstractMixpanelCrashReporter::MixpanelExceptionMessage, std::move(message)},
            {AbstractMixpanelCrashReporter::MixpanelExceptionStackTrace, std::move(stackTrace)}};
}

/// Hears exceptions in the log on the main thread, and passes every message on.
class CrashLogListener final : public Engine::LogHandler {
public:
    CrashLogListener(std::shared_ptr<Engine::LogHandler> previous, AbstractMixpanelCrashReporter& reporter)
        : m_Previous(std::move(previous)), m_Reporter(reporter) {}

    void Handle(const Engine::LogMessage& message) override {
        // Passed on first, so that the message reaches the log whatever becomes of the report.
        if (m_Previous)
            m_Previous->Handle(message);
        // Reporting writes to the log itself, so m_Inside stops an exception logged meanwhile from
        // starting another report. It can be a plain bool because the thread test comes before it:
        // other threads never get as far as reading it.
        if (message.Type != Engine::LogType::Exception || std::this_thread::get_id() != s_MainThread || m_Inside)
            return;
        m_Inside = true;
        try {
            m_Reporter.TrackUnhandledExceptionEvent(message.Text(), "Exception", message.StackTrace);
        } catch (...) {
            // A report that fails must not take the log down with it.
        }
        m_Inside = false;
    }

private:
    std::shared_ptr<Engine::LogHandler> m_Previous;
    AbstractMixpanelCrashReporter& m_Reporter;
    bool m_Inside = false;
};

[[noreturn]] void OnTerminate() {
    // Set before the report, so that code called during it already sees the process as ending.
    s_Terminating = true;
    if (s_Tracker)
        if (std::exception_ptr exception = std::current_exception())
            s_Tracker->HandleUnhandledException(exception);
    // A terminate handler must not return, so abort follows in case there was no earlier handler
    // or it came back.
    if (s_PreviousTerminate)
        s_PreviousTerminate();
    std::abort();
}

}  // namespace

std::string AbstractMixpanelCrashReporter::CrashLogFilePath() const {
    return m_PersistentDataPath + std::string(1, std::filesystem::path::preferred_separator) + CRASH_LOG_FILE;
}

void AbstractMixpanelCrashReporter::StartTracker() {
    // The path comes first, since CrashLogFilePath builds on it in the next step and in any later
    // save.
    m_PersistentDataPath = Engine::Paths::PersistentData();
    SendAndPurgePreviousLaunchCrashLog();
    InitializePlatformTracker();
}

void AbstractMixpanelCrashReporter::SendAndPurgePreviousLaunchCrashLog() {
    std::string path = CrashLogFilePath();
    std::error_code ignored;
    // With an error code the check does not throw: a failure counts as no file.
    if (!std::filesystem::exists(path, ignored))
        return;
    try {
        std::ifstream file(path, std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        // A file that could not be opened has its fail bit set without end of file, and so ends up
        // here.
        if (!file.good() && !file.eof())
            throw std::runtime_error("cannot read " + path);
        // Deleted before it is read, so that a bad record is dropped rather than tried again at every start.
        std::filesystem::remove(path);
        std::string error;
        std::optional<Engine::Data> record = Engine::Data::ParseJson(text.str(), &error);
        if (!record || !record->IsObject())
            throw std::runtime_error("the crash record is not a JSON object: " + error);
        EventInfo properties =
            Properties(Member(*record, JsonKeyExceptionType), Member(*record, JsonKeyExceptionMessage),
                       Member(*record, JsonKeyExceptionStackTrace));
        Facade::TrackEvent(MixpanelCrashEvent, &properties);
    } catch (...) {
        // A failed read gets here before the removal above, so the file is removed here too.
        // Otherwise it is already gone, and the result does not matter.
        std::filesystem::remove(path, ignored);
        Engine::Log::CurrentException();
    }
}

void AbstractMixpanelCrashReporter::TrackCrashEvent(const std::string& exceptionType,
                                                    const std::string& exceptionMessage,
                                                    const std::string& stackTrace) {
    Engine::Log::Info(
        "[MixpanelCrashReporter] - Unhandled crash exception occured.\nName: {0}\nMessage: {1}\nStackTrace: {2}",
        exceptionType, exceptionMessage, stackTrace);
    EventInfo properties = Properties(exceptionType, exceptionMessage, stackTrace);
    Facade::TrackEvent(MixpanelCrashEvent, &properties);
    // Only the crash event is archived at once: the terminate path that leads here offers no later
    // moment for it.
    Facade::ArchiveEvents();
}

void AbstractMixpanelCrashReporter::TrackUnhandledExceptionEvent(const std::string& exceptionType,
                                                                 const std::string& exceptionMessage,
                                                                 const std::string& stackTrace) {
    Engine::Log::Info(
        "[MixpanelCrashReporter] - Unhandled exception occured.\nName: {0}\nMessage: {1}\nStackTrace: {2}",
        exceptionType, exceptionMessage, stackTrace);
    EventInfo properties = Properties(exceptionType, exceptionMessage, stackTrace);
    Facade::TrackEvent(MixpanelUnhandledExceptionEvent, &properties);
}

void AbstractMixpanelCrashReporter::SaveCrashLogForNextLaunch(const std::string& exceptionType,
                                                              const std::string& exceptionMessage,
                                                              const std::string& stackTrace) {
    // These are the keys that SendAndPurgePreviousLaunchCrashLog looks up at the next start; the
    // two must stay in step.
    EventInfo record{{JsonKeyExceptionType, exceptionType},
                     {JsonKeyExceptionMessage, exceptionMessage},
                     {JsonKeyExceptionStackTrace, stackTrace}};
    std::string path = CrashLogFilePath();
    // Truncating keeps one record at most: a later crash replaces an earlier one that was not
    // sent.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << ToJson(record);
    if (!file)
        throw std::runtime_error("cannot write " + path);
}

void MixpanelCrashReporterAndroidPlatform::HandleUnhandledException(std::exception_ptr exception) {
    std::string type = "exception";
    std::string message;
    try {
        // Throwing it again is the way to get from an exception_ptr to the object, and so to its
        // type and text.
        std::rethrow_exception(exception);
    } catch (const std::exception& failure) {
        // On a reference to a polymorphic type, typeid gives the dynamic type, so a
        // std::runtime_error is reported as "runtime_error", not "exception".
        type = ShortTypeName(typeid(failure));
        message = failure.what();
    } catch (...) {
        // Not an exception object: nothing to report.
        return;
    }
    // The stack is gone once an exception has left its thread; the type and message are what remain.
    std::string stackTrace;
    try {
        TrackCrashEvent(type, message, stackTrace);
    } catch (...) {
        SaveCrashLogForNextLaunch(type, message, stackTrace);
    }
}

void MixpanelCrashReporterAndroidPlatform::InitializePlatformTracker() {
    // Set before the handlers are installed, because they read it. The thread that runs this
    // counts as the main thread from here on.
    s_Tracker = this;
    s_MainThread = std::this_thread::get_id();
    s_PreviousTerminate = std::set_terminate(OnTerminate);
    // The listener wraps the handler in use until now and forwards to it.
    Engine::Log::SetHandler(std::make_shared<CrashLogListener>(Engine::Log::Handler(), *this));
}

void MixpanelCrashReporterMockPlatform::InitializePlatformTracker() {
    Engine::Log::Warning("Mixpanel crash reporter is not supported on the current build target.");
}

void MixpanelCrashReporter::Initialize() {
    if (s_IsInitialized)
        return;
    // Set before the work, so a start that throws is not tried again in this run.
    s_IsInitialized = true;
    s_CrashReporter = std::make_unique<MixpanelCrashReporterAndroidPlatform>();
    s_CrashReporter->StartTracker();
}

bool MixpanelCrashReporter::IsTerminating() {
    return s_Terminating;
}

}  // namespace KavoBiz
