/*
 * Passes what happens to a ball on to its cannon, which decides whether the ball bursts. The ball
 * listens for touches just while it is enabled, and CannonToy switches its node off between shots.
 * Touches and contacts do nothing to a ball whose Cannon reference is empty; CannonToy sets it in
 * ResetBall and again on firing.
 */
#include "pudlet/activities/playtime/cannon_ball.h"

#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/cannon_toy.h"

namespace Pudlet::Play {

ENGINE_REGISTER(CannonBall, "Pudlet.Play.CannonBall");

void CannonBall::Describe(Engine::Schema<CannonBall>& schema) {
    schema.Field("Direction", &CannonBall::m_Direction);
}

Engine::Rigidbody2D* CannonBall::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

Engine::Collider2D* CannonBall::Collider() {
    return Engine::CachedOnNode(m_Collider, GetNode());
}

Engine::Renderer* CannonBall::Renderer() {
    return Engine::CachedInChildren(m_Renderer, GetNode(), true);
}

Engine::Camera* CannonBall::GetCamera() {
    // A camera that was not found is searched for again on the next call; one that was found is
    // kept, even when firing moves the ball to another parent.
    if (!m_Camera)
        m_Camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    return m_Camera.Get();
}

void CannonBall::OnEnable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, TOUCH_PRIORITY, true);
}

void CannonBall::OnDisable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

bool CannonBall::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Engine::Camera* camera = GetCamera();
    Engine::Collider2D* collider = Collider();
    if (!camera || !collider || !touch)
        return false;
    // The touch is turned into a world point first, as OverlapPoint tests the collider in world
    // space. A miss returns false; a hit returns true even without a cannon.
    Engine::Vector3 at = KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode(), *camera);
    if (!collider->OverlapPoint({at.x, at.y}))
        return false;
    if (CannonToy* cannon = Cannon.Get())
        cannon->ExplodeBall(*this);
    return true;
}

void CannonBall::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (CannonToy* cannon = Cannon.Get())
        cannon->OnCannonBallCollisionEnter2D(*this, collision);
}

// Lasting contacts go through the same test as new ones: a ball that lands on the visible floor
// does not burst then, but does once it has rolled out of view.
void CannonBall::OnCollisionStay2D(const Engine::Collision2D& collision) {
    if (CannonToy* cannon = Cannon.Get())
        cannon->OnCannonBallCollisionEnter2D(*this, collision);
}

}  // namespace Pudlet::Play
