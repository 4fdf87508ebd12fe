/*
 * Switches mock cut-outs on and off so that only the elements whose type equals the chosen one are
 * shown.
 */
#include "foundation/layout/overlay.h"

#include "platform/scene/node.h"

namespace KavoLayout {

ENGINE_REGISTER(OverlayElement, "KavoLayout.OverlayElement");
ENGINE_REGISTER(Overlay, "KavoLayout.Overlay");

void OverlayElement::Describe(Engine::Schema<OverlayElement>& schema) {
    schema.Field("m_OverlayType", &OverlayElement::m_OverlayType);
}

void OverlayElement::Activate() {
    GetNode().SetActive(true);
}

void OverlayElement::Deactivate() {
    GetNode().SetActive(false);
}

void Overlay::Describe(Engine::Schema<Overlay>& schema) {
    schema.Field("m_ActiveOverlay", &Overlay::m_ActiveOverlay);
}

void Overlay::SetActiveOverlay(OverlayType type) {
    m_ActiveOverlay = type;
    OnOverlayTypeChanged();
}

void Overlay::OnOverlayTypeChanged() {
    // Elements hidden by an earlier pass must be in this list too, or they could not be shown
    // again.
    for (IOverlayElement* element : GetNode().GetComponentsInChildren<IOverlayElement>(true)) {
        // The match is exact: choosing iPhoneX_Notch_Left hides an iPhoneX_Notch_Left_SafeArea
        // element.
        if (element->GetOverlayType() == m_ActiveOverlay)
            element->Activate();
        else
            element->Deactivate();
    }
}

}  // namespace KavoLayout
