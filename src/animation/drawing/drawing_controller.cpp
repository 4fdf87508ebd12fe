/*
 * Decides which touches draw and passes them to a tool together with the surface to draw on.
 * Touches arrive from the dispatcher while the component is enabled, and the ones let through are
 * kept in m_Touches until they end. Surface and tool are looked up on first need. Rendering is
 * separate from touch handling: a camera event, the late update or a direct call triggers it,
 * depending on the mode.
 */
#include "animation/drawing/drawing_controller.h"

#include <algorithm>

#include "animation/drawing/drawing_surface.h"
#include "animation/drawing/drawing_tool.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(KavoDrawing::DrawingControllerRenderMode,
            {{"AfterCameraRender", KavoDrawing::DrawingControllerRenderMode::AfterCameraRender},
             {"LatePerFrame", KavoDrawing::DrawingControllerRenderMode::LatePerFrame},
             {"Manual", KavoDrawing::DrawingControllerRenderMode::Manual}});

namespace KavoDrawing {

ENGINE_REGISTER(DrawingController, "KavoDrawing.DrawingController");

namespace {

/// The first T on the node or below it whose node is active, by the nodes' own flags.
template <class T>
T* FindOnActive(Engine::Node& node) {
    // Depth first, a node before its children. The starting node's own flag is not tested, while
    // an inactive child hides its whole subtree.
    if (T* found = node.GetComponent<T>())
        return found;
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node& child = node.Child(i);
        if (!child.ActiveSelf())
            continue;
        if (T* found = FindOnActive<T>(child))
            return found;
    }
    return nullptr;
}

}  // namespace

void DrawingController::Describe(Engine::Schema<DrawingController>& schema) {
    schema.Field("m_Priority", &DrawingController::m_Priority);
    schema.Field("m_RenderMode", &DrawingController::m_RenderMode);
    schema.Field("m_SwallowTouches", &DrawingController::m_SwallowTouches);
    schema.Field("m_Surface", &DrawingController::m_Surface);
    schema.Operation("Render", &DrawingController::Render);
}

void DrawingController::Reset() {
    m_Tool.Reset();
}

DrawingSurface* DrawingController::Surface() {
    // A failed search is not remembered, so it runs again at the next call and finds a surface
    // added later.
    if (!m_Surface)
        m_Surface = FindOnActive<DrawingSurface>(GetNode());
    return m_Surface.Get();
}

IDrawingTool* DrawingController::Tool() {
    // The reference holds a component, so the tool is cast across from its interface here and back
    // again on return.
    if (!m_Tool)
        m_Tool = dynamic_cast<Engine::Component*>(FindOnActive<IDrawingTool>(GetNode()));
    return dynamic_cast<IDrawingTool*>(m_Tool.Get());
}

void DrawingController::SetTool(IDrawingTool* tool) {
    m_Tool = dynamic_cast<Engine::Component*>(tool);
}

bool DrawingController::IsDrawing(const KavoTouch::Touch* touch) const {
    return std::any_of(m_Touches.begin(), m_Touches.end(), [touch](const auto& t) { return t.get() == touch; });
}

void DrawingController::Render() {
    DrawingSurface* surface = Surface();
    IDrawingTool* tool = Tool();
    if (surface && tool)
        tool->OnRender(*surface);
}

// A new touch takes the path of a moved one, which starts any touch not drawing yet. One refused
// here is therefore asked about again at its next move and may begin drawing midway.
bool DrawingController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    OnTouchMoved(touch);
    return true;
}

void DrawingController::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    DrawingSurface* surface = Surface();
    IDrawingTool* tool = Tool();
    // A touch that already draws is not put to the predicate again.
    if (IsDrawing(touch.get())) {
        if (surface && tool)
            tool->OnTouchMoved(*surface, touch);
        return;
    }
    if (IsAllowedToDrawWithTouch && !IsAllowedToDrawWithTouch(*touch))
        return;
    if (!surface || !tool)
        return;
    // Recorded before the event, so that handlers already find it in Touches(). With two fingers
    // down, the first raises DrawingBegan and the second does not; DrawingEnded waits until both
    // are gone.
    m_Touches.push_back(touch);
    if (m_Touches.size() == 1)
        DrawingBegan.Raise(*this);
    tool->OnTouchBegan(*surface, touch);
}

void DrawingController::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Only a touch that drew ends anything: a refused one leaves the drawing as it is.
    if (!IsDrawing(touch.get()))
        return;
    DrawingSurface* surface = Surface();
    IDrawingTool* tool = Tool();
    if (surface && tool)
        tool->OnTouchEnded(*surface, touch);
    std::erase(m_Touches, touch);
    if (m_Touches.empty())
        DrawingEnded.Raise(*this);
}

void DrawingController::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A cancel counts as an end: the tool gets OnTouchEnded, and DrawingEnded is still raised
    // after the last touch.
    OnTouchEnded(touch);
}

void DrawingController::OnEnable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_Priority, m_SwallowTouches);
    Engine::Camera::OnAfterRender().Subscribe(this, &DrawingController::OnAfterCameraRender);
}

void DrawingController::OnDisable() {
    // A copy, because OnTouchEnded erases from m_Touches and would upset a loop running over it.
    std::vector<std::shared_ptr<KavoTouch::Touch>> drawing = m_Touches;
    for (const auto& touch : drawing)
        OnTouchEnded(touch);
    Engine::Camera::OnAfterRender().UnsubscribeAll(this);
    // Never made anew for a goodbye.
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

void DrawingController::OnLateUpdate() {
    if (m_RenderMode == DrawingControllerRenderMode::LatePerFrame)
        Render();
}

void DrawingController::OnAfterCameraRender(Engine::Camera&) {
    if (m_RenderMode == DrawingControllerRenderMode::AfterCameraRender)
        Render();
}

}  // namespace KavoDrawing
