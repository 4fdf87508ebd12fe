#pragma once

#include <exception>
#include <memory>
#include <string>

namespace KavoBiz {

/// Turns failures into analytics events: an unhandled exception is sent as "App Crashed", or kept in
/// "exception.txt" for the next start when it cannot be sent; an exception in the log is sent as
/// "App Unhandled Exception".
class AbstractMixpanelCrashReporter {
public:
    virtual ~AbstractMixpanelCrashReporter() = default;

    static constexpr const char* MixpanelCrashEvent = "App Crashed";
    static constexpr const char* MixpanelUnhandledExceptionEvent = "App Unhandled Exception";
    static constexpr const char* MixpanelExceptionType = "Exception Type";
    static constexpr const char* MixpanelExceptionMessage = "Exception Message";
    static constexpr const char* MixpanelExceptionStackTrace = "Exception StackTrace";
    static constexpr const char* JsonKeyExceptionType = "type";
    static constexpr const char* JsonKeyExceptionMessage = "message";
    static constexpr const char* JsonKeyExceptionStackTrace = "stackTrace";
    static constexpr const char* CRASH_LOG_FILE = "exception.txt";

    const std::string& PersistentDataPath() const { return m_PersistentDataPath; }
    std::string CrashLogFilePath() const;

    void StartTracker();
    void SendAndPurgePreviousLaunchCrashLog();
    void TrackCrashEvent(const std::string& exceptionType, const std::string& exceptionMessage,
                         const std::string& stackTrace);
    void TrackUnhandledExceptionEvent(const std::string& exceptionType, const std::string& exceptionMessage,
                                      const std::string& stackTrace);
    void SaveCrashLogForNextLaunch(const std::string& exceptionType, const std::string& exceptionMessage,
                                   const std::string& stackTrace);

protected:
    virtual void InitializePlatformTracker() = 0;

private:
    std::string m_PersistentDataPath;
};

/// The reporter of the phone builds: it hears of exceptions that end a thread, and of exceptions in the log.
class MixpanelCrashReporterAndroidPlatform final : public AbstractMixpanelCrashReporter {
public:
    /// What the process-wide handler does with an exception that nothing caught: send it, or keep it.
    void HandleUnhandledException(std::exception_ptr exception);

protected:
    void InitializePlatformTracker() override;
};

/// For other build targets: only says that it does nothing.
class MixpanelCrashReporterMockPlatform final : public AbstractMixpanelCrashReporter {
protected:
    void InitializePlatformTracker() override;
};

class MixpanelCrashReporter {
public:
    static bool IsInitialized() { return s_IsInitialized; }
    static AbstractMixpanelCrashReporter* CrashReporter() { return s_CrashReporter.get(); }
    /// Starts the reporter once per run.
    static void Initialize();
    /// True while the process is ending: nothing can be sent any more.
    static bool IsTerminating();

private:
    static inline bool s_IsInitialized = false;
    static inline std::unique_ptr<AbstractMixpanelCrashReporter> s_CrashReporter;
};

}  // namespace KavoBiz
