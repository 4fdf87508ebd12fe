#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/date_time.h"
#include "platform/routines/routine.h"

namespace Engine {
class Component;
}

namespace KavoCore::AssetBundles {

enum class HostProviderState { Unknown = 0, Running = 1, Complete = 2, Error = 3 };

/// Asks the configuration service once which bundle host to use; hosted loads share one provider while it runs
/// and for a short while after. A routine waits on it while it runs.
class HostedAssetBundleHostProvider final : public Engine::WaitCondition,
                                            public std::enable_shared_from_this<HostedAssetBundleHostProvider> {
public:
    static constexpr float RUNNING_SECONDS = 30.0f;  // a lookup is cut off after this
    static constexpr float REUSE_SECONDS = 15.0f;    // an ended lookup is shared for this long
    static constexpr Engine::DateTime ZERO_DATE{1, 1, 1};

    static constexpr const char* AppInfoAppVersionKey = "AppVersion";
    static constexpr const char* AppInfoLocaleKey = "Locale";
    static constexpr const char* AppInfoPlatformKey = "Platform";
    static constexpr const char* AppInfoBundleIdKey = "BundleId";
    static constexpr const char* AppProductLineKey = "ProductLine";

    using AppInfo = std::map<std::string, std::string>;
    /// Fills in facts about the app for the lookup; the app sets none.
    static std::function<void(AppInfo&)> CollectAppInfo;

    /// Starts the lookup at once, with its routines on the runner.
    static std::shared_ptr<HostedAssetBundleHostProvider> Create(Engine::Component& runner,
                                                                 std::optional<std::string> url);

    /// None for an empty service address.
    static std::optional<std::string> GetRequestUrl(const std::string& serverUrl);
    static Engine::DateTime GetExpiresAt(HostProviderState state);

    bool HasExpiredData() const;
    /// Only while running: ends the lookup as failed.
    void Cancel();

    HostProviderState State() const { return m_State; }
    const Engine::DateTime& ExpiresAt() const { return m_ExpiresAt; }
    const std::string& HostName() const { return m_HostName; }
    bool KeepWaiting() override { return m_State == HostProviderState::Running; }

private:
    static Engine::Routine RequestAsync(std::shared_ptr<HostedAssetBundleHostProvider> self,
                                        std::optional<std::string> url);
    static Engine::Routine TimeoutAsync(std::shared_ptr<HostedAssetBundleHostProvider> self,
                                        Engine::DateTime expiresAt);
    void End(HostProviderState state);

    HostProviderState m_State = HostProviderState::Unknown;
    Engine::DateTime m_ExpiresAt = ZERO_DATE;
    std::string m_HostName;
};

}  // namespace KavoCore::AssetBundles
