/*
 * Turns pointer events into clicks: a click runs the calls from scene data, then the listeners
 * added by code, provided the button can be clicked at that moment.
 */
#include "platform/ui/button.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/canvas_group.h"

namespace Engine {

ENGINE_REGISTER(Button, "Engine.Button");

void Button::Describe(Schema<Button>& schema) {
    schema.Field("Interactable", &Button::m_Interactable);
    schema.Field("OnClick", &Button::m_OnClick);
    schema.Operation("Press", &Button::Press);
}

// Asked afresh each time, so a button disabled between press and release does not fire.
bool Button::CanClick() const {
    return m_Interactable && IsActiveAndEnabled() && CanvasGroup::IsInteractable(GetNode());
}

void Button::OnPointerDown(PointerEventData&) {
    m_Pressed = CanClick();
}

void Button::OnPointerUp(PointerEventData&) {
    m_Pressed = false;
}

void Button::OnPointerClick(PointerEventData&) {
    if (CanClick())
        Press();
}

void Button::Press() {
    // Checked here too, because Press can be called directly, without a pointer event.
    if (!CanClick())
        return;
    m_OnClick.Invoke();
    OnClick();
}

}  // namespace Engine
