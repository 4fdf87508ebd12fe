#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

enum class AnalyticsMode : int32_t { Disabled = 0, Development = 1, Production = 2 };

/// The analytics settings of a build: off, or which project token events go out with.
class AnalyticsOptions final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AnalyticsOptions>& schema);

    AnalyticsMode Mode() const { return m_Mode; }
    void SetMode(AnalyticsMode mode) { m_Mode = mode; }

protected:
    void Reset() override { m_Mode = AnalyticsMode::Development; }

private:
    AnalyticsMode m_Mode = AnalyticsMode::Disabled;
};

/// Event names of the home-screen tiles, and the settings that hold the project tokens.
struct MixpanelConstants {
    /// The tokens are settings (see docs/business.md); with none set, nothing is sent.
    static std::string TokenDebug();
    static std::string TokenRelease();
    static constexpr const char* TOKEN_DEBUG_SETTING = "analyticsDebug";
    static constexpr const char* TOKEN_RELEASE_SETTING = "analyticsRelease";

    static constexpr const char* EventForParentsClicksHomeScreenIcon = "For Parents - Clicked on Home Screen";
    static constexpr const char* EventXPromoClicksHomeScreenIcon = "X-Promo - Clicks Home Screen Icon";
    static constexpr const char* EventXPromoImpressionIconOnHomeScreen = "X-Promo - Impression Icon on Home Screen";
};

}  // namespace KavoBiz
