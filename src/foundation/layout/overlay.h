#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoLayout {

enum class OverlayType {
    None = 0,
    iPhoneX_Notch_Left = 1,
    iPhoneX_Notch_Left_SafeArea = 2,
    iPhoneX_Notch_Right = 3,
    iPhoneX_Notch_Right_SafeArea = 4
};

/// A mock of a screen's cut-outs, shown while laying a scene out.
class IOverlayElement {
public:
    virtual ~IOverlayElement() = default;
    virtual OverlayType GetOverlayType() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

/// One mock cut-out: its node is shown while its type is the active one.
class OverlayElement final : public Engine::Component, public IOverlayElement {
public:
    static void Describe(Engine::Schema<OverlayElement>& schema);

    OverlayType GetOverlayType() const override { return m_OverlayType; }
    void Activate() override;
    void Deactivate() override;

private:
    OverlayType m_OverlayType = OverlayType::None;
};

/// Shows the mock cut-outs of one screen below it and hides the others. A layout aid; the app never calls it.
class Overlay final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Overlay>& schema);

    OverlayType ActiveOverlay() const { return m_ActiveOverlay; }
    void SetActiveOverlay(OverlayType type);
    void OnOverlayTypeChanged();

private:
    OverlayType m_ActiveOverlay = OverlayType::None;
};

}  // namespace KavoLayout
