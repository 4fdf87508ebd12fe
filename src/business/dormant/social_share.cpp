/*
 * Hands shares and invite links to the platform bridge and carries the answer back to the caller's
 * handler. The two util classes forward to one platform object each, made on first use. A share is
 * answered through a listener built for that share alone, while an invite link comes back through
 * the attribution listener's event, subscribed to for one request at a time. Both paths clear
 * their stored state before calling the handler, so a handler may start the next request.
 */
#include "business/dormant/social_share.h"

#include "business/dormant/apps_flyer.h"
#include "business/native/native.h"
#include "platform/bridge/bridge.h"
#include "platform/core/log.h"

namespace KavoBiz {

void SocialShareAndroidPlatform::SocialShareListenerProxy::OnComplete(bool success) {
    // The action runs from here, so that it may clear itself.
    std::function<void(bool)> action = std::move(CompleteAction);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; a
    // second report then does nothing.
    CompleteAction = nullptr;
    if (action)
        action(success);
}

void SocialShareAndroidPlatform::SocialShare(const std::string& url, const std::string& text,
                                             CompletionHandler completionHandler) {
    // Disposing empties the old proxy's action, so a late report for the earlier share reaches
    // nobody even if something still holds that proxy.
    if (m_ShareListener)
        m_ShareListener->Dispose();
    auto proxy = std::make_shared<SocialShareListenerProxy>();
    m_ShareListener = proxy;
    // The action is stored inside the proxy, so a shared pointer captured in it would keep the
    // proxy alive for good. The member is the owner, and the weak pointer expires once the member
    // lets go.
    std::weak_ptr<SocialShareListenerProxy> weak = proxy;
    proxy->CompleteAction = [this, weak, handler = std::move(completionHandler)](bool success) {
        // Forget this share before telling the caller, so that a share the caller starts from the handler stays.
        if (m_ShareListener == weak.lock())
            m_ShareListener = nullptr;
        if (handler)
            handler(success);
    };
    auto listener = std::make_shared<Engine::BridgeObject>(LISTENER_CLASS);
    listener->DefineMethod("OnComplete", [weak](Engine::BridgeArgs args) -> Engine::BridgeValue {
        // A report without arguments counts as failure.
        bool success = !args.empty() && Engine::BridgeAs<bool>(args[0], "OnComplete's flag");
        // The lock keeps the proxy alive through the call, since the action resets
        // m_ShareListener, which may be the last other owner.
        if (auto proxy = weak.lock())
            proxy->OnComplete(success);
        return {};
    });
    std::vector<Engine::BridgeValue> args{Native::CurrentActivity(), url, text, listener};
    Engine::Bridge::Get().CallStatic(SHARE_CLASS, "_SocialShare_Share", args);
}

void SocialShareMockPlatform::SocialShare(const std::string& url, const std::string& text,
                                          CompletionHandler completionHandler) {
    Engine::Log::Info("Social share Mock Platform\nUrl: {0}\nText: {1}", url, text);
    if (completionHandler)
        completionHandler(true);
}

ISocialSharePlatform& SocialShareUtil::Platform() {
    static SocialShareAndroidPlatform platform;
    return platform;
}

void SocialShareUtil::SocialShare(const std::string& url, const std::string& text,
                                  ISocialSharePlatform::CompletionHandler completionHandler) {
    Platform().SocialShare(url, text, std::move(completionHandler));
}

void ShareInviteUrlAndroidPlatform::GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                                           const std::string& oneLinkId,
                                                           CompletionHandler completionHandler) {
    // Stored before anything can report, because the branch without a listener answers through
    // OnInviteLinkGenerated at once. A request still pending loses its handler here.
    m_LinkGeneratedAction = std::move(completionHandler);
    if (!oneLinkId.empty())
        AppsFlyerWrapper::CallSdk("setAppInviteOneLinkID", {oneLinkId});
    EventInfo parameters{{"channel", channel}, {"campaign", campaign}};
    AppsFlyerListener* listener = AppsFlyerWrapper::SDKListener();
    if (!listener) {
        // The attribution service was never started: there is no listener to report a link.
        OnInviteLinkGenerated(false, {});
        return;
    }
    // Dropping the previous subscription keeps this object subscribed once, however many requests
    // are made before a link arrives.
    listener->OnInviteLinkGenerated.Unsubscribe(m_Subscription);
    m_Subscription = listener->OnInviteLinkGenerated.Subscribe(
        [this](bool success, const std::string& link) { OnInviteLinkGenerated(success, link); });
    AppsFlyerWrapper::CallSdk("generateUserInviteLink", {ToJson(parameters), listener->BridgeHandle()});
}

void ShareInviteUrlAndroidPlatform::OnInviteLinkGenerated(bool success, const std::string& link) {
    if (AppsFlyerListener* listener = AppsFlyerWrapper::SDKListener())
        listener->OnInviteLinkGenerated.Unsubscribe(m_Subscription);
    m_Subscription = {};
    // Take the handler out first: a request made inside it must not be forgotten with this one.
    CompletionHandler handler = std::move(m_LinkGeneratedAction);
    m_LinkGeneratedAction = nullptr;
    // The handler gets no flag, so an empty string is the sign of failure.
    if (handler)
        handler(success ? link : std::string());
}

void ShareInviteUrlMockPlatform::GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                                        const std::string&, CompletionHandler completionHandler) {
    Engine::Log::Info("GenerateShareInviteUrl Mock Platform\nChannel: {0}\nCampaign: {1}", channel, campaign);
    if (completionHandler)
        completionHandler(PLACEHOLDER_LINK);
}

IShareInviteUrlPlatform& ShareInviteUrlUtil::Platform() {
    static ShareInviteUrlAndroidPlatform platform;
    return platform;
}

void ShareInviteUrlUtil::GenerateShareInviteUrl(const std::string& channel, const std::string& campaign,
                                                const std::string& oneLinkId,
                                                IShareInviteUrlPlatform::CompletionHandler completionHandler) {
    Platform().GenerateShareInviteUrl(channel, campaign, oneLinkId, std::move(completionHandler));
}

}  // namespace KavoBiz
