#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/scene/event.h"

namespace KavoBiz {

/// Shares a link with a text through the system's share sheet.
class ISocialSharePlatform {
public:
    using CompletionHandler = std::function<void(bool success)>;
    virtual ~ISocialSharePlatform() = default;
    virtual void SocialShare(const std::string& url, const std::string& text, CompletionHandler completionHandler) = 0;
};

/// The phone's share sheet, through the business plug-in. One share is tracked at a time: a new one drops the
/// pending one, whose caller is never told.
class SocialShareAndroidPlatform final : public ISocialSharePlatform {
public:
    /// The listener of one share: the plug-in calls its OnComplete.
    class SocialShareListenerProxy {
    public:
        std::function<void(bool)> CompleteAction;
        void OnComplete(bool success);
        void Dispose() { CompleteAction = nullptr; }
    };

    void SocialShare(const std::string& url, const std::string& text, CompletionHandler completionHandler) override;
    const std::shared_ptr<SocialShareListenerProxy>& ShareListener() const { return m_ShareListener; }

    static constexpr const char* SHARE_CLASS = "com.kavokavo.kavobiz.SocialShareUtil";
    static constexpr const char* LISTENER_CLASS = "com.kavokavo.kavobiz.ISocialShareListener";

private:
    std::shared_ptr<SocialShareListenerProxy> m_ShareListener;
};

/// For other build targets: says what it would share and reports success at once.
class SocialShareMockPlatform final : public ISocialSharePlatform {
public:
    void SocialShare(const std::string& url, const std::string& text, CompletionHandler completionHandler) override;
};

class SocialShareUtil {
public:
    static ISocialSharePlatform& Platform();
    static void SocialShare(const std::string& url, const std::string& text,
                            ISocialSharePlatform::CompletionHandler completionHandler = nullptr);
};

/// Makes an invite link through the attribution service.
class IShareInviteUrlPlatform {
public:
    using CompletionHandler = std::function<void(const std::string& link)>;
    virtual ~IShareInviteUrlPlatform() = default;
    virtual void GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                        const std::string& oneLinkId, CompletionHandler completionHandler) = 0;
};

class ShareInviteUrlAndroidPlatform final : public IShareInviteUrlPlatform {
public:
    void GenerateShareInviteUrl(const std::string& channel, const std::string& campaign, const std::string& oneLinkId,
                                CompletionHandler completionHandler) override;
    /// The attribution listener's report of the link.
    void OnInviteLinkGenerated(bool success, const std::string& link);
    bool HasPendingRequest() const { return static_cast<bool>(m_LinkGeneratedAction); }

private:
    CompletionHandler m_LinkGeneratedAction;
    Engine::Connection m_Subscription;
};

class ShareInviteUrlMockPlatform final : public IShareInviteUrlPlatform {
public:
    void GenerateShareInviteUrl(const std::string& channel, const std::string& campaign, const std::string& oneLinkId,
                                CompletionHandler completionHandler) override;
    static constexpr const char* PLACEHOLDER_LINK = "https://invite.invalid/pudlet";
};

class ShareInviteUrlUtil {
public:
    static IShareInviteUrlPlatform& Platform();
    static void GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                       const std::string& oneLinkId,
                                       IShareInviteUrlPlatform::CompletionHandler completionHandler);
};

/// The app-icon badge: nothing to do on this platform; the values are only kept.
class AppIconBadgeUtility {
public:
    static inline int ElapsedDaysSinceBadgeShown = 0;
    static inline bool WasBadgeShown = false;
    static inline int NumberOfTimesBadgeShown = 0;
    static inline std::function<void()> RegisterBadgeNotificationAction;
    static inline std::function<void()> DidRegisterForBadgeNotificationAction;
    static constexpr const char* PrefKeyBadgeNotificationScheduledDate = "KavoBiz.BadgeNotificationScheduledDate";
    static constexpr const char* PrefKeyBadgeNotificationDisplayedCounter = "KavoBiz.BadgeNotificationDisplayedCounter";

    static void ScheduleBadgeNotification(int, const std::string&) {}
    static void CacheEventInfoIfBadgeWasShown() {}
    static void ResetBadgeCounters() {}
    static void CancelAllScheduledBadgeNotifications() {}
    static void OnApplicationPause(bool) {}
};

/// A request for a store review: nothing to do on this platform.
class AppStoreReviewRequest {
public:
    static void RequestReview() {}
};

}  // namespace KavoBiz
