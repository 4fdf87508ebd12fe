#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/scene_event.h"
#include "platform/ui/event_system.h"

namespace Engine {

template <class T>
class Schema;

/// A UI control that calls its listeners when tapped: pressed and released over it, while interactable.
class Button final : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    static void Describe(Schema<Button>& schema);

    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }
    bool IsPressed() const { return m_Pressed; }

    /// Listeners added by code.
    Event<> OnClick;
    /// Calls written in scene data.
    const SceneEvent& OnClickCalls() const { return m_OnClick; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerClick(PointerEventData& data) override;
    /// Clicks as a tap would, for scripts and tests.
    void Press();

private:
    bool CanClick() const;

    bool m_Interactable = true;
    SceneEvent m_OnClick;
    bool m_Pressed = false;
};

}  // namespace Engine
