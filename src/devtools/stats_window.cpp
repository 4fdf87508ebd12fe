#include "devtools/stats_window.h"

#include <algorithm>

#include "devtools/dev_ui.h"
#include "foundation/layout/screen_utility.h"
#include "foundation/touch/touch.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/gui/gui.h"

namespace KavoDebug {

void StatsWindow::Register(const std::string& clientName, Engine::Rect start) {
    m_Client = DevUI::AddDebugOnGUI(
        clientName, this, [this] { OnDebugGUI(); }, true, true);
    const float s = DevUI::Instance().Scale();
    m_WindowRect = {start.X / s, start.Y / s, start.Width, start.Height};
    m_PlaceWindow = true;
}

void StatsWindow::SetWindowRect(const Engine::Rect& rect) {
    m_WindowRect = rect;
    m_PlaceWindow = true;
}

Engine::Rect StatsWindow::Clamped(Engine::Rect rect, Engine::Vector2 screen) {
    // On a screen smaller than the window the upper bound lies below zero, and zero wins.
    rect.X = std::max(0.0f, std::min(rect.X, screen.x - rect.Width));
    rect.Y = std::max(0.0f, std::min(rect.Y, screen.y - rect.Height));
    return rect;
}

bool StatsWindow::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!m_Client || !m_Client->IsEnabled())
        return false;
    const float s = DevUI::Instance().Scale();
    const Engine::Vector2 p = touch->Position();
    const Engine::Vector2 gui{p.x / s, (KavoLayout::ScreenUtility::Size().y - p.y) / s};
    return m_WindowRect.Contains(gui);
}

void StatsWindow::OnDisable() {
    if (!m_IsRegisteredForTouch)
        return;
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    m_IsRegisteredForTouch = false;
}

void StatsWindow::DrawWindow(const std::string& title) {
    using Engine::Gui;
    if (!m_IsRegisteredForTouch)
        if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance()) {
            dispatcher->Add(this, TOUCH_PRIORITY, true);
            m_IsRegisteredForTouch = true;
        }
    const float s = DevUI::Instance().Scale();
    Gui::SetNextWindowPos({m_WindowRect.X * s, m_WindowRect.Y * s}, m_PlaceWindow);
    Gui::SetNextWindowSize({m_WindowRect.Width * s, m_WindowRect.Height * s});
    m_PlaceWindow = false;
    // The window's own id keeps two of them apart whatever their titles say.
    const std::string label = title + "###" + std::to_string(reinterpret_cast<uintptr_t>(this));
    if (Gui::Begin(label, nullptr, Gui::NoResize | Gui::NoCollapse | Gui::NoSavedSettings)) {
        Gui::SetWindowFontScale(s);
        const Engine::Vector2 at = Gui::WindowPos();
        const Engine::Rect moved{at.x / s, at.y / s, m_WindowRect.Width, m_WindowRect.Height};
        const Engine::Rect kept = Clamped(moved, KavoLayout::ScreenUtility::Size() / s);
        m_PlaceWindow = !(kept == moved);
        m_WindowRect = kept;
        Gui::SameLine(Gui::WindowSize().x - (CLOSE_BUTTON_SIDE + 8) * s);
        if (Gui::SmallButton("X"))
            m_Client->SetEnabled(false);
        DrawContents();
    }
    Gui::End();
}

}  // namespace KavoDebug
