#include "business/native/version_display_util.h"

#include <algorithm>

#include "business/controller.h"
#include "business/facade.h"
#include "business/native/native.h"
#include "platform/assets/resources.h"
#include "platform/assets/text_asset.h"
#include "platform/core/data.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace KavoBiz {
namespace {

constexpr float BASE_FONT_SIZE = 15.0f;     // pixels, the GUI's own text
constexpr float MANIFEST_KEY_SHARE = 0.3f;  // of the screen width

}  // namespace

ENGINE_REGISTER(VersionDisplayUtil, "KavoBiz.VersionDisplayUtil");

void VersionDisplayUtil::Describe(Engine::Schema<VersionDisplayUtil>&) {}

const VersionTextStyle& VersionDisplayUtil::VersionStyle() {
    if (!m_VersionStyle)
        m_VersionStyle = VersionTextStyle{24.0f, true};
    return *m_VersionStyle;
}

const VersionTextStyle& VersionDisplayUtil::BuildManifestStyle() {
    if (!m_BuildManifestStyle)
        m_BuildManifestStyle = VersionTextStyle{18.0f};
    return *m_BuildManifestStyle;
}

const VersionTextStyle& VersionDisplayUtil::BuildManifestRightStyle() {
    if (!m_BuildManifestRightStyle) {
        VersionTextStyle style = BuildManifestStyle();
        style.Italic = true;
        style.AlignRight = true;
        style.RightMargin = std::max(style.RightMargin, 10.0f);
        m_BuildManifestRightStyle = style;
    }
    return *m_BuildManifestRightStyle;
}

void VersionDisplayUtil::OnStart() {
    Controller* controller = Controller::Instance();
    Native* native = controller ? controller->GetNative() : nullptr;
    std::string version = native ? native->BundleVersion() + "." + native->BundleVersionCode() : std::string("?");
    m_VersionText = version + " (GooglePlay) built with " + ENGINE_NAME + " " + ENGINE_VERSION;
    auto manifest = Engine::Resources::Load<Engine::TextAsset>(BUILD_MANIFEST);
    if (!manifest)
        return;
    std::optional<Engine::Data> data = Engine::Data::ParseJson(manifest->Text());
    if (!data || !data->IsObject())
        return;
    std::vector<std::pair<std::string, std::string>> entries;
    for (const Engine::Data::Member& member : data->GetMembers())
        entries.emplace_back(member.Key, member.Value.IsString() ? member.Value.AsString() : member.Value.ToJson());
    m_BuildManifestInfo = std::move(entries);
}

void VersionDisplayUtil::OnUpdate() {
    int fingers = Engine::Input::RawTouchCount();
    if (fingers >= MinTouchCount && !m_TouchingCoroutine) {
        m_TouchingCoroutine = StartRoutine(TouchingCoroutine());
    } else if (fingers < MinTouchCount && m_TouchingCoroutine) {
        StopRoutine(m_TouchingCoroutine);
        m_TouchingCoroutine = {};
    }
}

Engine::Routine VersionDisplayUtil::TouchingCoroutine() {
    co_await Engine::Seconds(TouchDuration);
    StartRoutine(DisplayVersion());
}

Engine::Routine VersionDisplayUtil::DisplayVersion() {
    Facade::TrackEvent("Display Version");
    m_Display = true;
    m_ShowExtendedInfo = false;
    m_DisplayExpiryTime = std::max(m_DisplayExpiryTime, Engine::Time::Now() + DisplayDuration);
    while (Engine::Time::Now() < m_DisplayExpiryTime)
        co_await Engine::NextFrame();
    m_Display = false;
}

void VersionDisplayUtil::ExtendDisplayExpiryTime(float minExtension) {
    m_DisplayExpiryTime = std::max(m_DisplayExpiryTime, Engine::Time::Now() + minExtension);
}

void VersionDisplayUtil::ToggleExtendedInfo() {
    if (!HasExtendedInfo())
        return;
    m_ShowExtendedInfo = !m_ShowExtendedInfo;
    if (m_ShowExtendedInfo)
        ExtendDisplayExpiryTime(ExtendedDuration);
}

void VersionDisplayUtil::OnGui() {
    if (!m_Display)
        return;
    // Without a window there is no GUI frame to draw into.
    if (!Engine::Gui::InFrame())
        return;
    Engine::Vector2Int screen = Engine::Device::ScreenSize();
    float width = static_cast<float>(screen.x);
    // The GUI counts from the top; the safe area from the bottom.
    Engine::Rect safe = Engine::Device::SafeArea();
    float top = static_cast<float>(screen.y) - (safe.Y + safe.Height);
    Engine::Gui::SetNextWindowPos({0, top});
    Engine::Gui::SetNextWindowSize({width, 0});
    int flags = Engine::Gui::NoTitleBar | Engine::Gui::NoResize | Engine::Gui::NoMove | Engine::Gui::NoCollapse |
                Engine::Gui::AlwaysAutoResize | Engine::Gui::NoSavedSettings;
    if (Engine::Gui::Begin("Version", nullptr, flags)) {
        Engine::Gui::SetWindowFontScale(VersionStyle().FontSize / BASE_FONT_SIZE);
        float textWidth = Engine::Gui::TextWidth(m_VersionText);
        Engine::Gui::Indent(std::max(0.0f, (Engine::Gui::ContentRegionAvail().x - textWidth) * 0.5f));
        Engine::Gui::Text(m_VersionText);
        Engine::Gui::Unindent(std::max(0.0f, (Engine::Gui::ContentRegionAvail().x - textWidth) * 0.5f));
        if (HasExtendedInfo() && Engine::Gui::IsItemClicked())
            ToggleExtendedInfo();
        if (m_ShowExtendedInfo) {
            Engine::Gui::Spacing();
            Engine::Gui::SetWindowFontScale(BuildManifestStyle().FontSize / BASE_FONT_SIZE);
            for (const auto& [key, value] : *m_BuildManifestInfo) {
                std::string label = key + ":";
                float keyWidth = width * MANIFEST_KEY_SHARE;
                float labelWidth = Engine::Gui::TextWidth(label);
                Engine::Gui::Indent(std::max(0.0f, keyWidth - labelWidth - BuildManifestRightStyle().RightMargin));
                Engine::Gui::Text(label);
                Engine::Gui::Unindent(std::max(0.0f, keyWidth - labelWidth - BuildManifestRightStyle().RightMargin));
                Engine::Gui::SameLine(keyWidth);
                Engine::Gui::Text(value);
            }
        }
    }
    Engine::Gui::End();
}

}  // namespace KavoBiz
