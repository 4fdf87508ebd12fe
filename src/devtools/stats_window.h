#pragma once

#include <memory>
#include <string>

#include "devtools/dev_ui_page.h"
#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoDebug {

/// What the overlay's small diagnostics windows share: a client of the overlay switched from its "External"
/// page, a movable window kept on screen with an "X" that hides it, and the touches that begin on it kept from
/// the app.
class StatsWindow : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static constexpr int TOUCH_PRIORITY = 99999;
    static constexpr float CLOSE_BUTTON_SIDE = 20;  // GUI units

    /// The window in GUI units, top-left origin.
    const Engine::Rect& WindowRect() const { return m_WindowRect; }
    void SetWindowRect(const Engine::Rect& rect);
    const std::shared_ptr<DebugOnGUIClient>& DebugGUIClient() const { return m_Client; }
    bool IsRegisteredForTouch() const { return m_IsRegisteredForTouch; }
    /// Keeps the window within a screen of that many GUI units.
    static Engine::Rect Clamped(Engine::Rect rect, Engine::Vector2 screen);

    /// The overlay's draw callback for this window.
    virtual void OnDebugGUI() = 0;

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) override {}

protected:
    /// Registers the client under the name; the window starts at the rectangle, in screen pixels.
    void Register(const std::string& clientName, Engine::Rect start);
    void OnDisable() override;
    /// The window with its title, the "X" and the contents; called by the overlay while the client is on.
    void DrawWindow(const std::string& title);
    virtual void DrawContents() = 0;

private:
    std::shared_ptr<DebugOnGUIClient> m_Client;
    Engine::Rect m_WindowRect;
    bool m_PlaceWindow = true;  // the GUI takes the stored place in the next pass
    bool m_IsRegisteredForTouch = false;
};

}  // namespace KavoDebug
