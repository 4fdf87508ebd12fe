#pragma once

#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {

class Node;
class Graphic;
template <class T>
class Schema;

/// What a UI pointer handler is told: which finger, where, and what it pressed.
struct PointerEventData {
    int PointerId = 0;
    Vector2 Position{0.0f};  // pixels from the bottom left
    Vector2 PressPosition{0.0f};
    Vector2 Delta{0.0f};
    Ref<Node> PointerPress;  // the node that took the press
    Ref<Node> PointerCurrentRaycast;
    bool Dragging = false;
    bool Used = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) {}
    virtual void OnDrag(PointerEventData& data) = 0;
    virtual void OnEndDrag(PointerEventData& data) {}
};

/// Lets a canvas take part in the event system's raycasts. Put one on each root canvas that takes touches.
class GraphicRaycaster final : public Component {
public:
    static void Describe(Schema<GraphicRaycaster>& schema);
    bool IgnoreReversedGraphics() const { return m_IgnoreReversedGraphics; }

private:
    bool m_IgnoreReversedGraphics = true;
};

/// Sends the device's touches to UI handlers: each press goes to the topmost raycast-target graphic under it on a
/// canvas with a raycaster, and up the hierarchy to the first node that handles it. There is one current system.
class EventSystem final : public Component {
public:
    static void Describe(Schema<EventSystem>& schema);
    static EventSystem* Current();

    /// Pixels a press may move before it counts as a drag.
    int DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(int pixels) { m_DragThreshold = pixels; }
    /// True while a finger that went down over a UI graphic is held.
    bool IsPointerOverGameObject(int pointerId) const;
    /// The topmost graphics under a screen point, nearest first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPoint) const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Press(PointerEventData& data);
    void Release(PointerEventData& data, bool cancelled);

    int m_DragThreshold = 10;
    std::vector<PointerEventData> m_Pointers;
};

}  // namespace Engine
