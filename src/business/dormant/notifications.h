#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "business/analytics/analytics_observer.h"
#include "platform/device/date_time.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

/// A date and time with what its clock is: UTC, the user's local time, or not said (read as local).
struct ZonedDateTime {
    enum class Kind { Unspecified, Utc, Local };
    Engine::DateTime Value;
    Kind Zone = Kind::Unspecified;

    /// The instant, as milliseconds since 1970 in UTC; local and unspecified times use the user's zone now.
    int64_t ToUtcMilliseconds() const;
    /// The same instant on the user's local clock.
    ZonedDateTime ToLocal() const;
    static ZonedDateTime UtcNow();
    static ZonedDateTime LocalNow();
    /// The earliest representable time, for a text that does not read.
    static ZonedDateTime MinValue();
    /// The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffff" with "Z" or the local offset.
    std::string RoundTrip() const;
    /// Reads the round-trip form or the general form "MM/dd/yyyy HH:mm:ss"; none when it reads as neither.
    static std::optional<ZonedDateTime> Parse(const std::string& text);
};

/// One local notification, as the service stores it.
class KavoNotification {
public:
    KavoNotification() = default;
    KavoNotification(std::string id, const ZonedDateTime& date, std::string bodyText,
                     const std::vector<std::pair<std::string, std::string>>* extraData = nullptr);

    std::string ID;
    std::string BodyText;
    std::string ImageFile;
    std::string SoundFile;
    std::string m_ScheduledTimeInvariantString;
    std::vector<std::string> m_Keys;
    std::vector<std::string> m_Values;

    /// The stored time; a text that does not read gives the minimum time.
    ZonedDateTime ScheduledTime() const;
    /// Stores the time in the general form, first carried to the local clock so that no zone is lost.
    void SetScheduledTime(const ZonedDateTime& time);
    std::string ScheduledTimeString() const;
    /// The extra data, or none when the two lists differ in length (which is logged).
    std::optional<std::vector<std::pair<std::string, std::string>>> GetExtraData() const;
};

struct KavoNotificationData {
    std::vector<std::shared_ptr<KavoNotification>> notifications;
    std::string ToJson() const;
    /// None for a text that gives no record.
    static std::optional<KavoNotificationData> FromJson(const std::string& text);
};

class INotificationUtilPlatform {
public:
    virtual ~INotificationUtilPlatform() = default;
    virtual void RequestAuthorizationWithOptions() = 0;
    virtual void ScheduleNotification(const KavoNotification& notification) = 0;
    virtual void CancelNotification(const std::string& notificationID) = 0;
};

class NotificationUtilMockPlatform final : public INotificationUtilPlatform {
public:
    void RequestAuthorizationWithOptions() override;
    void ScheduleNotification(const KavoNotification&) override {}
    void CancelNotification(const std::string&) override {}
};

class NotificationUtil {
public:
    static INotificationUtilPlatform& Platform();
    /// Replaces the platform (tests); none puts the mock back.
    static void SetPlatform(std::shared_ptr<INotificationUtilPlatform> platform);
    static void RequestAuthorizationWithOptions() { Platform().RequestAuthorizationWithOptions(); }
    static void ScheduleNotification(const KavoNotification& notification) {
        Platform().ScheduleNotification(notification);
    }
    static void CancelNotification(const std::string& id) { Platform().CancelNotification(id); }
};

/// Keeps the scheduled local notifications in a preference, refuses past and duplicate ones, drops expired ones
/// at start and on every resume, and adds the last fired notification to one analytics event.
class NotificationService final : public Engine::Component, public IAnalyticsObserver {
public:
    static void Describe(Engine::Schema<NotificationService>& schema);

    static constexpr const char* OBJECT_NAME = "[ Notification Service - Singleton ]";
    static NotificationService& Instance();

    void InitializeService(const std::string& prefix, const std::string& analyticsEventName);
    void ScheduleNotification(const std::shared_ptr<KavoNotification>& notification);
    bool RemoveAndCancelNotification(const std::shared_ptr<KavoNotification>& notification);
    KavoNotificationData& GetCurrentListOfKavoNotifications();
    const std::string& PreferenceKey() const { return m_PreferenceKey; }

    std::shared_ptr<KavoNotification> LastFiredNotification;
    std::function<void(const std::string&)> HandleDeepLinkAction;

    int Priority() const override { return m_Priority; }
    void OnTrackEvent(const std::string& eventName, EventInfo& eventInfo) override;

private:
    void OnPause(bool paused) override;
    void CheckNotifications();
    void Save();

    std::string m_PreferenceKey;
    std::string m_AnalyticsEventName;
    int m_Priority = 0;
    std::optional<KavoNotificationData> m_Current;
};

template <class T>
class INotification {
public:
    virtual ~INotification() = default;
    virtual bool OnFireNotificationCheck(T value) = 0;
    virtual KavoNotification GetNotification() = 0;
    virtual std::string GetUniqueID() = 0;
};

/// Base of the scheduler components: finds which of its notifications the service holds.
template <class T>
class NotificationSchedulerBase : public Engine::Component {
public:
    std::vector<std::shared_ptr<INotification<T>>>& Notifications() { return m_Notifications; }
    std::vector<std::shared_ptr<KavoNotification>>& ScheduledNotifications() { return m_ScheduledNotifications; }

    void RemovePreviouslyScheduledNotifications() {
        NotificationService& service = NotificationService::Instance();
        for (auto it = m_ScheduledNotifications.rbegin(); it != m_ScheduledNotifications.rend(); ++it)
            service.RemoveAndCancelNotification(*it);
        m_ScheduledNotifications.clear();
    }

protected:
    void OnStart() override { OnInitialize(); }
    virtual void OnInitialize() {
        for (const auto& stored : NotificationService::Instance().GetCurrentListOfKavoNotifications().notifications)
            for (const auto& own : m_Notifications)
                if (own && stored->ID == own->GetUniqueID())
                    m_ScheduledNotifications.push_back(stored);
    }

private:
    std::vector<std::shared_ptr<INotification<T>>> m_Notifications;
    std::vector<std::shared_ptr<KavoNotification>> m_ScheduledNotifications;
};

/// A component with no behaviour, kept for scene data that names it.
class NotificationDevUI final : public Engine::Component {
public:
    static void Describe(Engine::Schema<NotificationDevUI>& schema);
};

}  // namespace KavoBiz
