/*
 * Tracks one hold as a pair of camera and touch, plus the offset at which the finger took hold.
 * The offset is stored in the grab node's space and converted on each read and write. Disabling
 * the component ends a hold through Release, so listeners hear of it as of any other.
 */
#include "playset/motion/grabbable.h"

#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Grabbable, "KavoPlayset.Core.Grabbable");

void Grabbable::Describe(Engine::Schema<Grabbable>& schema) {
    schema.Field("m_Transform", &Grabbable::m_Transform);
}

bool Grabbable::IsGrabbed() const {
    return m_Camera && m_Touch;
}

Engine::Node& Grabbable::Transform() {
    if (!m_Transform)
        m_Transform = &GetNode();
    return *m_Transform;
}

Engine::Vector2 Grabbable::Position() {
    return Engine::Vector2(Transform().Position());
}

Engine::Vector2 Grabbable::TouchPosition() {
    if (!IsGrabbed())
        return Position();
    return Engine::Vector2(m_Camera->ScreenToWorldPoint(Engine::Vector3(m_Touch->Position(), 0.0f)));
}

Engine::Vector2 Grabbable::GrabOffset() {
    return Engine::Vector2(Transform().TransformVector(Engine::Vector3(m_LocalGrabOffset, 0.0f)));
}

void Grabbable::SetGrabOffset(Engine::Vector2 offset) {
    m_LocalGrabOffset = Engine::Vector2(Transform().InverseTransformVector(Engine::Vector3(offset, 0.0f)));
}

void Grabbable::Grab(Engine::Camera* camera, const TouchPointer& touch) {
    if (!IsActiveAndEnabled())
        return;
    m_Camera = camera;
    m_Touch = touch;
    // Must follow the two assignments: without the pair, TouchPosition returns Position and the
    // offset would be zero. A finger at 5 on a node at 3 gives 2.
    SetGrabOffset(TouchPosition() - Position());
    OnGrab(*this, touch);
}

void Grabbable::Release(const TouchPointer& touch) {
    // Compares the pointers, so lifting a second finger does not end the first one's hold.
    if (!IsGrabbed() || touch != m_Touch)
        return;
    // The event gets its own hold on the touch: the stored one is cleared first.
    TouchPointer released = m_Touch;
    m_Camera.Reset();
    m_Touch.reset();
    // The state is cleared before the event, so a handler sees the object as free and may grab it
    // again without losing the new hold.
    m_LocalGrabOffset = Engine::Vector2(0.0f);
    OnRelease(*this, released);
}

void Grabbable::OnDisable() {
    if (IsGrabbed())
        Release(m_Touch);
}

}  // namespace KavoPlayset::Core
