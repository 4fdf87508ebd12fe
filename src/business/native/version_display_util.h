#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoBiz {

/// How a line of the version overlay is drawn.
struct VersionTextStyle {
    float FontSize = 18.0f;  // pixels
    bool Bold = false;
    bool Italic = false;
    bool AlignRight = false;
    float RightMargin = 0.0f;  // pixels
};

/// A hidden overlay on the title: three or more fingers held for 3 s show the version for 10 s; a tap on that
/// line reveals the build manifest for 20 s.
class VersionDisplayUtil final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VersionDisplayUtil>& schema);

    static constexpr int MinTouchCount = 3;
    static constexpr float TouchDuration = 3.0f;      // seconds of game time
    static constexpr float DisplayDuration = 10.0f;   // seconds of game time
    static constexpr float ExtendedDuration = 20.0f;  // seconds from the tap that opens the details
    static constexpr const char* BUILD_MANIFEST = "BuildManifest";
    static constexpr const char* ENGINE_NAME = "Pudlet Engine";
    static constexpr const char* ENGINE_VERSION = "1.0";

    bool Display() const { return m_Display; }
    const std::string& VersionText() const { return m_VersionText; }
    const std::optional<std::vector<std::pair<std::string, std::string>>>& BuildManifestInfo() const {
        return m_BuildManifestInfo;
    }
    bool HasExtendedInfo() const { return m_BuildManifestInfo.has_value(); }
    bool ShowExtendedInfo() const { return m_ShowExtendedInfo; }
    /// Switches the details, as a tap on the version line does.
    void ToggleExtendedInfo();
    float DisplayExpiryTime() const { return m_DisplayExpiryTime; }
    void ExtendDisplayExpiryTime(float minExtension);

    const VersionTextStyle& VersionStyle();
    const VersionTextStyle& BuildManifestStyle();
    const VersionTextStyle& BuildManifestRightStyle();

    Engine::Routine TouchingCoroutine();
    Engine::Routine DisplayVersion();

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnGui() override;

    bool m_Display = false;
    std::string m_VersionText;
    std::optional<std::vector<std::pair<std::string, std::string>>> m_BuildManifestInfo;
    bool m_ShowExtendedInfo = false;
    float m_DisplayExpiryTime = 0.0f;
    Engine::RoutineHandle m_TouchingCoroutine;
    std::optional<VersionTextStyle> m_VersionStyle;
    std::optional<VersionTextStyle> m_BuildManifestStyle;
    std::optional<VersionTextStyle> m_BuildManifestRightStyle;
};

}  // namespace KavoBiz
