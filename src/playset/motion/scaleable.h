#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "playset/motion/sizing_body.h"

namespace KavoPlayset::Core {

/// A body that grows uniformly in x and y.
class Scaleable final : public SizingBody {
public:
    static void Describe(Engine::Schema<Scaleable>& schema);

    /// The node's local y scale; setting makes x and y that value (z unchanged). 0 is never written.
    float Scale() const;
    void SetScale(float scale);
    /// Unscaled size x (Scale - 1); setting is ignored for a size of 0.
    float ScaleDistance() const;
    void SetScaleDistance(float distance);
    /// The node's up direction in the world.
    Engine::Vector2 ScaleAxis() const;
    float UnscaledSize() const { return Size(); }
    void SetUnscaledSize(float size) { SetSize(size); }

    float CurrentScale() const override { return Scale(); }
    void ApplyScale(float scale) override { SetScale(scale); }
    Engine::Vector2 Axis() const override { return ScaleAxis(); }

    Engine::Event<Scaleable&> OnDidScale;
};

}  // namespace KavoPlayset::Core
