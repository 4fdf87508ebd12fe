#pragma once

#include "foundation/layout/layout_component.h"
#include "platform/math/types.h"

namespace KavoLayout {

class Artboard;

/// A layout component placed relative to the artboard above it, measured by its renderers or a rectangle.
class ArtboardElement : public LayoutComponent {
public:
    static void Describe(Engine::Schema<ArtboardElement>& schema);

    /// The first artboard among the parents; throws Engine::InvalidOperation when there is none.
    Artboard& GetArtboard();
    /// World bounds: the renderers' union, or the rectangle carried to the world.
    virtual Engine::Bounds GetBounds();
    Engine::Bounds LocalBounds();
    /// The visible board's height.
    float ArtboardHeight();

    Engine::Vector2 Center{0.0f};
    Engine::Vector2 Extents{0.0f};
    bool UseRendererBounds = true;

protected:
    void Reset() override;
    /// The element's own bounds, before any padding that a subclass adds.
    Engine::Bounds ElementBounds() const;

private:
    Engine::Ref<Artboard> m_Artboard;
};

}  // namespace KavoLayout
