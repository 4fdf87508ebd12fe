#pragma once

#include <memory>

#include "foundation/touch/touch_observers.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
class Camera;
class Collider2D;
class Node;
class Renderer;
class Rigidbody2D;
struct Collision2D;
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Play {

class CannonToy;

/// One of the cannon's two balls: it flies to one side when fired and bursts when it hits a toy, lands beyond the
/// screen, is tapped, or has flown for a while.
class CannonBall final : public Engine::Component, public KavoTouch::ISingleTouchObserver {
public:
    static void Describe(Engine::Schema<CannonBall>& schema);

    static constexpr int TOUCH_PRIORITY = 1;

    /// +1 flies to the right, -1 to the left.
    int Direction() const { return m_Direction; }
    void SetDirection(int direction) { m_Direction = direction; }
    Engine::Ref<CannonToy> Cannon;
    Engine::Rigidbody2D* Body();
    Engine::Collider2D* Collider();
    Engine::Renderer* Renderer();
    Engine::Node& Transform() const { return GetNode(); }
    Engine::Camera* GetCamera();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) override {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter2D(const Engine::Collision2D& collision) override;
    void OnCollisionStay2D(const Engine::Collision2D& collision) override;

    int m_Direction = 1;
    Engine::Ref<Engine::Rigidbody2D> m_Body;
    Engine::Ref<Engine::Collider2D> m_Collider;
    Engine::Ref<Engine::Renderer> m_Renderer;
    Engine::Ref<Engine::Camera> m_Camera;
};

}  // namespace Pudlet::Play
