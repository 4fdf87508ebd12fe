#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "playset/motion/sizing_body.h"

namespace KavoPlayset::Core {

/// A body that squashes and stretches along its up axis, keeping its area.
class Stretchable final : public SizingBody {
public:
    static void Describe(Engine::Schema<Stretchable>& schema);

    /// The node's local y scale; setting v makes the scale (1/v, v), z unchanged. 0 is never written.
    float StretchScale() const;
    void SetStretchScale(float scale);
    /// Unstretched size x (StretchScale - 1), without the sign; setting applies the sign to the whole scale, so an
    /// inverted body shows turned by half a turn. Ignored for a size of 0.
    float StretchDistance() const;
    void SetStretchDistance(float distance);
    /// The node's up direction in the world, times Sign.
    Engine::Vector2 StretchAxis() const;
    float UnstretchedSize() const { return Size(); }
    void SetUnstretchedSize(float size) { SetSize(size); }
    bool IsInverted() const { return m_IsInverted; }
    void SetIsInverted(bool inverted) { m_IsInverted = inverted; }
    /// -1 when inverted, else 1.
    float Sign() const { return m_IsInverted ? -1.0f : 1.0f; }

    float CurrentScale() const override { return StretchScale(); }
    void ApplyScale(float scale) override { SetStretchScale(scale); }
    Engine::Vector2 Axis() const override { return StretchAxis(); }

    Engine::Event<Stretchable&> OnDidStretch;

private:
    bool m_IsInverted = false;
};

}  // namespace KavoPlayset::Core
