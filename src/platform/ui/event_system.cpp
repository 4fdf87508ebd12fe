/*
 * Turns touches into pointer, click and drag calls on UI components. Each frame the current system
 * matches touches to its held pointers by finger id: a new touch is raycast and its press owner
 * stored, a move may start or continue a drag on that owner, and an end or cancel removes the
 * pointer and releases it. Raycasts cover canvases with an active raycaster and return the topmost
 * graphic first. Drags, releases and clicks depend on the owner stored at the press, not just on
 * what lies under the finger later.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace Engine {

ENGINE_REGISTER(GraphicRaycaster, "Engine.GraphicRaycaster");
ENGINE_REGISTER(EventSystem, "Engine.EventSystem");

namespace {

// The one system that handles touches; the others return at once from their update.
EventSystem* s_Current = nullptr;

// The first component up from the node that handles a pointer event of the given kind.
template <class Handler>
Handler* FindHandler(Node* node, Node** owner = nullptr) {
    // Inactive nodes and disabled handlers are passed over, and the search goes on to the parent.
    // A null start node yields null, so callers can pass the result of a raycast that hit nothing.
    for (; node; node = node->Parent()) {
        if (!node->ActiveInHierarchy())
            continue;
        std::vector<Handler*> handlers;
        node->GetComponents(handlers);
        for (Handler* handler : handlers) {
            // Handler interfaces don't derive from Component, so a cross-cast is needed to ask
            // whether the object is enabled.
            auto* component = dynamic_cast<Component*>(handler);
            if (component && component->IsActiveAndEnabled()) {
                if (owner)
                    *owner = node;
                return handler;
            }
        }
    }
    return nullptr;
}

}  // namespace

void GraphicRaycaster::Describe(Schema<GraphicRaycaster>& schema) {
    schema.Field("IgnoreReversedGraphics", &GraphicRaycaster::m_IgnoreReversedGraphics);
}

void EventSystem::Describe(Schema<EventSystem>& schema) {
    schema.Field("DragThreshold", &EventSystem::m_DragThreshold);
}

EventSystem* EventSystem::Current() {
    return s_Current;
}

void EventSystem::OnEnable() {
    // The first system enabled keeps the slot; enabling a second doesn't displace it.
    if (!s_Current)
        s_Current = this;
}

void EventSystem::OnDisable() {
    if (s_Current == this)
        s_Current = nullptr;
    // Held presses end as cancelled, so handlers still get their up and end-drag calls but no
    // click.
    for (PointerEventData& pointer : m_Pointers)
        Release(pointer, true);
    m_Pointers.clear();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPoint) const {
    struct Hit {
        Graphic* Target;
        int Order;
        size_t Index;
    };
    std::vector<Hit> hits;
    // Runs on across all canvases and counts skipped graphics too, so a larger index means later
    // in the traversal and breaks ties between equal sorting orders.
    size_t index = 0;
    for (GraphicRaycaster* raycaster : World::Get().FindComponents<GraphicRaycaster>()) {
        if (!raycaster->IsActiveAndEnabled())
            continue;
        Canvas* canvas = raycaster->GetNode().GetComponent<Canvas>();
        if (!canvas)
            continue;
        Matrix4 toScreen = canvas->WorldToScreen();
        // Later in the hierarchy draws on top, so it is hit first.
        for (Graphic* graphic : raycaster->GetNode().GetComponentsInChildren<Graphic>()) {
            ++index;
            if (!graphic->IsActiveAndEnabled() || !graphic->RaycastTarget())
                continue;
            // A group that doesn't block raycasts lets the touch through to whatever lies beneath.
            if (!CanvasGroup::BlocksRaycastsAt(graphic->GetNode()))
                continue;
            // The root's sorting order is used, since nested canvases are drawn as part of their
            // root's tree.
            if (graphic->Raycast(screenPoint, toScreen))
                hits.push_back({graphic, canvas->RootCanvas().SortingOrder(), index});
        }
    }
    // Highest order first, then latest index: hits with (order, index) of (0, 7), (1, 2) and (0,
    // 9) come out as (1, 2), (0, 9), (0, 7).
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.Order != b.Order ? a.Order > b.Order : a.Index > b.Index; });
    std::vector<Graphic*> result;
    for (const Hit& hit : hits)
        result.push_back(hit.Target);
    return result;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    for (const PointerEventData& pointer : m_Pointers)
        if (pointer.PointerId == pointerId && pointer.PointerCurrentRaycast)
            return true;
    return false;
}

// Only the topmost graphic is tried; if neither it nor its ancestors handle the press, graphics
// beneath don't get it. A down handler anywhere up the chain wins over a click handler, even a
// nearer one. With only a click handler its node becomes the owner without a call, so that the
// release can recognise the click.
void EventSystem::Press(PointerEventData& data) {
    std::vector<Graphic*> hits = RaycastAll(data.Position);
    Node* hit = hits.empty() ? nullptr : &hits.front()->GetNode();
    data.PointerCurrentRaycast = hit;
    Node* owner = nullptr;
    if (auto* handler = FindHandler<IPointerDownHandler>(hit, &owner)) {
        data.PointerPress = owner;
        handler->OnPointerDown(data);
    } else if (FindHandler<IPointerClickHandler>(hit, &owner)) {
        data.PointerPress = owner;
    }
}

// Calls go out in a fixed order: up, end of drag, then click. The owner is read once at the start
// and cleared at the end.
void EventSystem::Release(PointerEventData& data, bool cancelled) {
    Node* pressed = data.PointerPress.Get();
    if (pressed) {
        if (auto* handler = FindHandler<IPointerUpHandler>(pressed))
            handler->OnPointerUp(data);
    }
    if (data.Dragging) {
        if (auto* handler = FindHandler<IDragHandler>(pressed))
            handler->OnEndDrag(data);
    }
    if (!cancelled && pressed) {
        // The release point is raycast afresh, because a click counts only if the finger lifts
        // over something whose click handler sits on the very node that took the press. A drag
        // rules the click out, even if it ends where it began.
        std::vector<Graphic*> hits = RaycastAll(data.Position);
        Node* over = hits.empty() ? nullptr : &hits.front()->GetNode();
        Node* clickOwner = nullptr;
        auto* click = FindHandler<IPointerClickHandler>(over, &clickOwner);
        if (click && clickOwner == pressed && !data.Dragging)
            click->OnPointerClick(data);
    }
    data.PointerPress.Reset();
}

void EventSystem::OnUpdate() {
    if (s_Current != this)
        return;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        const TouchState& touch = Input::GetTouch(i);
        auto found = std::find_if(m_Pointers.begin(), m_Pointers.end(),
                                  [&touch](const PointerEventData& p) { return p.PointerId == touch.FingerId; });
        if (touch.Phase == TouchPhase::Began) {
            PointerEventData data;
            data.PointerId = touch.FingerId;
            data.Position = data.PressPosition = touch.Position;
            m_Pointers.push_back(data);
            // The stored element is passed, not the local copy, so the owner and hit node set by
            // the press are kept for later frames.
            Press(m_Pointers.back());
            continue;
        }
        // A touch whose beginning this system didn't see is ignored until the finger goes down
        // again.
        if (found == m_Pointers.end())
            continue;
        PointerEventData& data = *found;
        // The delta must be taken before the position is overwritten.
        data.Delta = touch.Position - data.Position;
        data.Position = touch.Position;
        if (touch.Phase == TouchPhase::Moved) {
            Node* pressed = data.PointerPress.Get();
            auto* drag = pressed ? FindHandler<IDragHandler>(pressed) : nullptr;
            // Distance is measured from the press point, not from the last frame, so slow movement
            // adds up. With a threshold of 10, a press at (100, 100) moved to (106, 108) is
            // exactly 10 away and starts the drag. The first drag call follows in the same frame.
            if (drag && !data.Dragging &&
                glm::length(data.Position - data.PressPosition) >= static_cast<float>(m_DragThreshold)) {
                data.Dragging = true;
                drag->OnBeginDrag(data);
            }
            if (drag && data.Dragging)
                drag->OnDrag(data);
        } else if (touch.Phase == TouchPhase::Ended || touch.Phase == TouchPhase::Canceled) {
            // The pointer is copied and erased before any handler runs, so handlers already see
            // this finger as no longer held.
            PointerEventData finished = data;
            m_Pointers.erase(found);
            Release(finished, touch.Phase == TouchPhase::Canceled);
        }
    }
}

}  // namespace Engine
