/*
 * Keeps a diagnostics window's place, size and touch handling in step with the GUI. Register hands
 * the overlay a callback to OnDebugGUI and must come before DrawWindow, whose close button uses
 * the client. DrawWindow reads back where the GUI put the window, clamps it and stores it in GUI
 * units, and OnTouchBegan tests touches against that stored rectangle.
 */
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
    // Only the position is converted from pixels; width and height are taken as GUI units. At
    // scale 2, {100, 60, 200, 80} is stored as {50, 30, 200, 80}.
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
    // The y axis is flipped, as touches count from the bottom and the rectangle from the top. At
    // scale 2 on a screen 800 pixels high, a touch at (100, 700) becomes (50, 50).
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
    // While there is no dispatcher the flag stays false, and the next pass tries again.
    if (!m_IsRegisteredForTouch)
        if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance()) {
            dispatcher->Add(this, TOUCH_PRIORITY, true);
            m_IsRegisteredForTouch = true;
        }
    const float s = DevUI::Instance().Scale();
    Gui::SetNextWindowPos({m_WindowRect.X * s, m_WindowRect.Y * s}, m_PlaceWindow);
    m_PlaceWindow = false;
    // The window's own id keeps two of them apart whatever their titles say.
    const std::string label = title + "###" + std::to_string(reinterpret_cast<uintptr_t>(this));
    // The window grows to hold its contents, from the size it was given.
    if (Gui::Begin(label, nullptr, Gui::AlwaysAutoResize | Gui::NoCollapse | Gui::NoSavedSettings)) {
        Gui::SetWindowFontScale(s);
        const Engine::Vector2 at = Gui::WindowPos();
        const Engine::Vector2 size = Gui::WindowSize();
        const Engine::Rect moved{at.x / s, at.y / s, std::max(m_WindowRect.Width, size.x / s),
                                 std::max(m_WindowRect.Height, size.y / s)};
        const Engine::Rect kept = Clamped(moved, KavoLayout::ScreenUtility::Size() / s);
        // True only when clamping changed the rectangle, so the next pass puts the window back on
        // screen; otherwise the GUI's own position, such as after a drag, stands.
        m_PlaceWindow = !(kept == moved);
        m_WindowRect = kept;
        // The contents keep the window at least as large as its rectangle.
        const Engine::Vector2 start = Gui::CursorPos();
        Gui::Dummy({m_WindowRect.Width * s - 2 * start.x, 0});
        Gui::SetCursorPos(start);
        DrawContents();
        // The button is drawn after the contents, so the cursor is saved and put back around it.
        // Width 200, scale 2 and a start of 8 give x = 180 * 2 - 8 = 352, and the 40-pixel button
        // ends 8 short of the edge.
        const Engine::Vector2 end = Gui::CursorPos();
        Gui::SetCursorPos({(m_WindowRect.Width - CLOSE_BUTTON_SIDE) * s - start.x, start.y});
        if (Gui::Button("X", {CLOSE_BUTTON_SIDE * s, CLOSE_BUTTON_SIDE * s}))
            m_Client->SetEnabled(false);
        Gui::SetCursorPos(end);
        Gui::Dummy({0, std::max(0.0f, m_WindowRect.Height * s - end.y - start.x)});
    }
    Gui::End();
}

}  // namespace KavoDebug
