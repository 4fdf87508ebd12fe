#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

enum class ParentsMode : int32_t { Disabled = 0, Staging = 1, Production = 2 };

/// The parents' area settings of a build: which page the parents' tile opens.
class ParentsOptions final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ParentsOptions>& schema);

    ParentsMode Mode() const { return m_Mode; }
    void SetMode(ParentsMode mode) { m_Mode = mode; }
    bool IsEnabled() const { return m_Mode != ParentsMode::Disabled; }

    /// The page template of the mode: the parents' area host (a setting, see docs/business.md) followed by
    /// PAGE_PATH; none when the mode is Disabled or no host is set.
    std::optional<std::string> BaseUrl() const;
    /// The page address with language, platform, app code and module version filled in; none without a base
    /// address or an app code.
    std::optional<std::string> AppUrl() const;

    static std::string StagingUrlTemplate();
    static std::string ProductionUrlTemplate();

    static constexpr const char* PAGE_PATH = "/view?language={0}&platform={1}&app={2}&kavobiz_sdk_version={3}";
    static constexpr const char* STAGING_HOST = "parentsAreaStaging";
    static constexpr const char* PRODUCTION_HOST = "parentsArea";

protected:
    void Reset() override { m_Mode = ParentsMode::Production; }

private:
    ParentsMode m_Mode = ParentsMode::Production;
};

}  // namespace KavoBiz
