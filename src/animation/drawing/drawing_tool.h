#pragma once

#include <memory>

namespace KavoTouch {
class Touch;
}  // namespace KavoTouch

namespace KavoDrawing {

class DrawingSurface;

/// What draws: it follows the drawing touches and renders what is new of them into the surface.
class IDrawingTool {
public:
    virtual ~IDrawingTool() = default;
    virtual void OnRender(DrawingSurface& surface) = 0;
    virtual bool OnTouchBegan(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) = 0;
    virtual void OnTouchMoved(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) = 0;
    virtual void OnTouchEnded(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) = 0;
    virtual void OnTouchCancelled(DrawingSurface& surface, const std::shared_ptr<KavoTouch::Touch>& touch) = 0;
};

}  // namespace KavoDrawing
