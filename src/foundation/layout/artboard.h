#pragma once

#include "foundation/layout/layout_component.h"
#include "platform/math/types.h"
#include "platform/render/camera.h"

namespace KavoLayout {

/// A design-size board with its own orthographic camera, which always shows the board's full height and as
/// much of its width as the screen's shape allows. The node's position is the board's top-left corner.
class Artboard final : public LayoutComponent {
public:
    static void Describe(Engine::Schema<Artboard>& schema);

    /// The camera on this node or its active children; one is made when there is none.
    Engine::Camera& GetCamera();
    float Aspect() const { return Size.x / Size.y; }
    /// The visible board.
    Engine::Bounds GetBounds() { return CalculateBounds(true); }
    /// The visible board (screen's aspect) or the design board (its own aspect) in world space.
    Engine::Bounds CalculateBounds(bool useCameraAspect);
    void Apply() override;

    Engine::Color BackgroundColor{1.0f};
    bool BackgroundOpaque = true;
    int CameraDepth = -1;
    int Layer = 0;  // 0 to 31
    bool LockToLayer = true;
    Engine::Vector2 Size{1136.0f, 640.0f};  // world units

protected:
    void Reset() override;

private:
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace KavoLayout
