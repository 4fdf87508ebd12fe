/*
 * Turns the wake, start and update events into calls of the virtual Apply, each gated by its own
 * flag, so a subclass supplies only its layout rule.
 */
#include "foundation/layout/layout_component.h"

namespace KavoLayout {

ENGINE_REGISTER(LayoutComponent, "KavoLayout.LayoutComponent");

void LayoutComponent::Describe(Engine::Schema<LayoutComponent>& schema) {
    schema.Field("ApplyOnAwake", &LayoutComponent::ApplyOnAwake);
    schema.Field("ApplyOnStart", &LayoutComponent::ApplyOnStart);
    schema.Field("ApplyOnUpdate", &LayoutComponent::ApplyOnUpdate);
    schema.Field("ShowOptionsInEditor", &LayoutComponent::ShowOptionsInEditor);
}

void LayoutComponent::Reset() {
    ApplyOnAwake = true;
    ApplyOnStart = false;
    ApplyOnUpdate = false;
    ShowOptionsInEditor = false;
}

void LayoutComponent::OnWake() {
    // Waking also requires the component to be enabled; the start and update handlers test their
    // flag alone.
    if (Enabled() && ApplyOnAwake)
        Apply();
}

void LayoutComponent::OnStart() {
    if (ApplyOnStart)
        Apply();
}

void LayoutComponent::OnUpdate() {
    if (ApplyOnUpdate)
        Apply();
}

}  // namespace KavoLayout
