#include "business/native/web_view_panel.h"

#include "platform/bridge/bridge_message.h"
#include "platform/device/browser.h"
#include "platform/device/device.h"
#include "platform/gui/gui.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoBiz {
namespace {

Engine::Ref<WebViewPanel> s_Panel;

constexpr float PANEL_WIDTH_SHARE = 0.6f;  // of the screen's width
constexpr float PANEL_HEIGHT = 200.0f;     // pixels
constexpr float BUTTON_WIDTH = 160.0f;     // pixels

}  // namespace

ENGINE_REGISTER(WebViewPanel, "KavoBiz.WebViewPanel");

void WebViewPanel::Describe(Engine::Schema<WebViewPanel>&) {}

WebViewPanel& WebViewPanel::Instance() {
    if (!s_Panel) {
        Engine::Node& node = Engine::Node::Create(OBJECT_NAME);
        s_Panel = &node.AddComponent<WebViewPanel>();
        node.MakePersistent();
    }
    return *s_Panel;
}

WebViewPanel* WebViewPanel::Existing() {
    return s_Panel.Get();
}

void WebViewPanel::Show(const std::string& url) {
    m_Url = url;
    if (m_Showing)
        return;
    m_Showing = true;
    // The phone's web view reports from its own side, after the call that opened it has returned.
    StartRoutine(ReportAppearAsync());
}

Engine::Routine WebViewPanel::ReportAppearAsync() {
    co_await Engine::NextFrame();
    Engine::SendBridgeMessage(TARGET_OBJECT, "InvokeOnWebViewWillAppear", "");
}

bool WebViewPanel::CanOpen() const {
    return Engine::Browser::IsOpenable(m_Url);
}

void WebViewPanel::Open() {
    if (!m_Showing)
        return;
    bool opened = CanOpen() && Engine::Browser::Open(m_Url);
    Close();
    if (!opened)
        Engine::SendBridgeMessage(TARGET_OBJECT, "InvokeOnWebViewDidDisappear", "error");
}

void WebViewPanel::Close() {
    if (!m_Showing)
        return;
    m_Showing = false;
    StopAllRoutines();
    Engine::SendBridgeMessage(TARGET_OBJECT, "InvokeOnWebViewDidDisappear", "");
}

void WebViewPanel::OnGui() {
    if (!m_Showing)
        return;
    // Without a window there is no GUI frame to draw into.
    if (!Engine::Gui::InFrame())
        return;
    Engine::Vector2Int screen = Engine::Device::ScreenSize();
    Engine::Vector2 size{static_cast<float>(screen.x) * PANEL_WIDTH_SHARE, PANEL_HEIGHT};
    Engine::Gui::SetNextWindowPos({static_cast<float>(screen.x) * 0.5f, static_cast<float>(screen.y) * 0.5f}, true,
                                  {0.5f, 0.5f});
    Engine::Gui::SetNextWindowSize(size);
    bool open = true;
    if (Engine::Gui::Begin("For grown-ups", &open)) {
        Engine::Gui::TextWrapped("This page opens in your web browser:");
        Engine::Gui::Spacing();
        Engine::Gui::TextWrapped(m_Url);
        Engine::Gui::Spacing();
        if (CanOpen()) {
            if (Engine::Gui::Button("Open", {BUTTON_WIDTH, 0}))
                Open();
        } else {
            Engine::Gui::TextWrapped("This address cannot be opened in a browser.");
        }
        Engine::Gui::SameLine();
        if (m_Showing && Engine::Gui::Button("Close", {BUTTON_WIDTH, 0}))
            Close();
    }
    Engine::Gui::End();
    if (!open)
        Close();
}

}  // namespace KavoBiz
