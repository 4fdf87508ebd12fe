#pragma once

#include <memory>

#include "foundation/touch/touch.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Camera;
class Node;
}  // namespace Engine

namespace KavoPlayset::Core {

/// Which touch holds an object, through which camera, and where on the object the finger took hold.
class Grabbable final : public Engine::Component {
public:
    using TouchPointer = std::shared_ptr<KavoTouch::Touch>;

    static void Describe(Engine::Schema<Grabbable>& schema);

    /// Takes hold; only while active and enabled. A grab while held replaces the holder without a release.
    void Grab(Engine::Camera* camera, const TouchPointer& touch);
    /// Lets go; only by the holding touch itself.
    void Release(const TouchPointer& touch);

    bool IsGrabbed() const;
    Engine::Camera* GetCamera() const { return m_Camera.Get(); }
    const TouchPointer& GetTouch() const { return m_Touch; }
    /// The grab offset in the grab node's own space, so that it turns and scales with the node.
    Engine::Vector2 LocalGrabOffset() const { return m_LocalGrabOffset; }
    /// The grab node: the one set, else this component's own.
    Engine::Node& Transform();

    /// World x, y of the grab node.
    Engine::Vector2 Position();
    /// While held, the touch's screen point carried to the world through the camera; else Position.
    Engine::Vector2 TouchPosition();
    /// World offset from Position to where the finger took hold.
    Engine::Vector2 GrabOffset();
    void SetGrabOffset(Engine::Vector2 offset);

    /// (grabbable, touch)
    Engine::Event<Grabbable&, const TouchPointer&> OnGrab;
    Engine::Event<Grabbable&, const TouchPointer&> OnRelease;

private:
    void OnDisable() override;

    Engine::Ref<Engine::Node> m_Transform;
    Engine::Ref<Engine::Camera> m_Camera;
    TouchPointer m_Touch;
    Engine::Vector2 m_LocalGrabOffset{0.0f};
};

}  // namespace KavoPlayset::Core
