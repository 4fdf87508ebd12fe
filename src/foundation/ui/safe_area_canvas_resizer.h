#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"

namespace KavoUI {

/// Fits a root rectangle of a canvas to the screen's safe area, once, as the scene starts.
class SafeAreaCanvasResizer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SafeAreaCanvasResizer>& schema);

    /// The canvas on this node, else the nearest above it; none, with an error logged, when there is none.
    Engine::Canvas* GetCanvas();
    void ResizeRootToSafeArea();

private:
    void OnStart() override;

    Engine::Ref<Engine::RectTransform> m_RootRectTransform;
    Engine::Ref<Engine::Canvas> m_Canvas;
};

/// Screen rectangles of layout rectangles.
namespace CanvasExtentions {
/// The screen pixels a rectangle covers, from its upper-left corner with y growing downwards.
Engine::Rect GetScreenRect(const Engine::Canvas& canvas, const Engine::RectTransform& rectTransform);
}  // namespace CanvasExtentions

}  // namespace KavoUI
