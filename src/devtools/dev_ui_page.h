#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/event.h"
#include "platform/scene/node.h"
#include "platform/scene/ref.h"

namespace KavoDebug {

class DevUIPage;
using DrawPage = std::function<void(DevUIPage&)>;

/// One page of the overlay's window: a name in the page chooser and the callback that draws its content.
class DevUIPage {
public:
    std::string Name;
    Engine::Ref<Engine::Object> ContextObject;
    /// The objects of a group page; none for a plain page.
    std::shared_ptr<std::vector<Engine::Ref<Engine::Node>>> ContextGroup;
    DrawPage OnPageDraw;
    DrawPage OnPostPageDraw;
    Engine::Vector2 Scroller{0.0f};
    Engine::Rect LastRect;  // GUI units of the whole screen

    bool IsInvalid() const { return !OnPageDraw || (!ContextObject && !ContextGroup); }
};

/// A free-standing window of another module, drawn by the overlay while switched on.
class DebugOnGUIClient {
public:
    std::string Name;
    std::function<void()> OnDebugGUI;
    Engine::Ref<Engine::Object> ContextObject;

    bool IsEnabled() const { return m_IsEnabled; }
    void SetEnabled(bool enabled);
    Engine::Event<DebugOnGUIClient&> OnEnabledDidChange;

private:
    bool m_IsEnabled = false;
};

}  // namespace KavoDebug
