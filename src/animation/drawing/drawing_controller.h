#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "foundation/touch/touch_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoDrawing {

class DrawingSurface;
class IDrawingTool;

/// AfterCameraRender renders after every camera's drawing, LatePerFrame in the late update, Manual only when told.
enum class DrawingControllerRenderMode : int32_t { AfterCameraRender = 0, LatePerFrame = 1, Manual = 2 };

/// Takes touches at its priority, decides which of them draw, hands those to the tool and has the tool render
/// into the surface once a frame. The drawing as a whole begins with its first drawing touch and ends with its
/// last.
class DrawingController final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    using Predicate = std::function<bool(const KavoTouch::Touch&)>;

    static void Describe(Engine::Schema<DrawingController>& schema);

    Engine::Event<DrawingController&> DrawingBegan;
    Engine::Event<DrawingController&> DrawingEnded;
    /// When set, a touch draws only once this lets it.
    Predicate IsAllowedToDrawWithTouch;

    int Priority() const { return m_Priority; }
    DrawingControllerRenderMode RenderMode() const { return m_RenderMode; }
    bool SwallowTouches() const { return m_SwallowTouches; }
    /// The surface set, else the first on this node or its active descendants, kept once found.
    DrawingSurface* Surface();
    /// The same look-up for the tool.
    IDrawingTool* Tool();
    void SetTool(IDrawingTool* tool);
    /// The touches that draw, in the order they began drawing.
    const std::vector<std::shared_ptr<KavoTouch::Touch>>& Touches() const { return m_Touches; }
    Engine::Node& Transform() { return GetNode(); }

    /// The tool draws what is new into the surface.
    void Render();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void Reset() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnAfterCameraRender(Engine::Camera& camera);
    bool IsDrawing(const KavoTouch::Touch* touch) const;

    int m_Priority = 0;
    DrawingControllerRenderMode m_RenderMode = DrawingControllerRenderMode::AfterCameraRender;
    bool m_SwallowTouches = true;
    Engine::Ref<DrawingSurface> m_Surface;
    Engine::Ref<Engine::Component> m_Tool;
    std::vector<std::shared_ptr<KavoTouch::Touch>> m_Touches;
};

}  // namespace KavoDrawing
