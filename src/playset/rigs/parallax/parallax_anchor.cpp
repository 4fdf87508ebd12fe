/*
 * Holds a body at a fixed point in a dock's node space. Enabling captures that point and
 * subscribes to the dock; each OnDidParallax then moves the body to where the point now lies. The
 * point has to be captured before the dock moves, or the body keeps a wrong offset.
 */
#include "playset/rigs/parallax/parallax_anchor.h"

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/parallax/parallax_transform.h"

namespace KavoPlayset::Core::Parallax {

ENGINE_REGISTER(ParallaxAnchor, "KavoPlayset.Core.Parallax.ParallaxAnchor");

void ParallaxAnchor::Describe(Engine::Schema<ParallaxAnchor>& schema) {
    schema.Field("m_Dock", &ParallaxAnchor::m_Dock);
    schema.Field("m_MotionScale", &ParallaxAnchor::m_MotionScale);
}

Moveable* ParallaxAnchor::GetMoveable() const {
    if (!m_Moveable)
        m_Moveable = GetNode().GetComponent<Moveable>();
    return m_Moveable.Get();
}

void ParallaxAnchor::OnEnable() {
    RefreshAnchorPoint();
    if (KavoPlayset::Parallax::ParallaxTransform* listened = m_Listened.Get())
        listened->OnDidParallax.Unsubscribe(m_Connection);
    // Keeps hold of the dock subscribed to, so the handler can be removed from it after SetDock
    // has changed m_Dock. A new dock is listened to from the next enable.
    m_Listened = m_Dock;
    if (KavoPlayset::Parallax::ParallaxTransform* dock = m_Dock.Get())
        m_Connection = dock->OnDidParallax.Subscribe(this, &ParallaxAnchor::OnDidParallax);
}

void ParallaxAnchor::OnDisable() {
    if (KavoPlayset::Parallax::ParallaxTransform* listened = m_Listened.Get())
        listened->OnDidParallax.Unsubscribe(m_Connection);
    m_Listened.Reset();
}

void ParallaxAnchor::OnDidParallax(KavoPlayset::Parallax::ParallaxTransform&) {
    ApplyAnchor();
}

void ParallaxAnchor::RefreshAnchorPoint() {
    KavoPlayset::Parallax::ParallaxTransform* dock = m_Dock.Get();
    Moveable* body = GetMoveable();
    if (!dock || !body)
        return;
    Engine::Vector3 local = dock->Transform().InverseTransformPoint(body->Transform().Position());
    m_AnchorPoint = {local.x, local.y};
}

void ParallaxAnchor::ApplyAnchor() {
    KavoPlayset::Parallax::ParallaxTransform* dock = m_Dock.Get();
    Moveable* body = GetMoveable();
    if (!dock || !body)
        return;
    Engine::Vector3 target = dock->Transform().TransformPoint({m_AnchorPoint.x, m_AnchorPoint.y, 0.0f});
    Engine::Vector2 jump = Engine::Vector2(target.x, target.y) - body->Position();
    // Replaces the velocity instead of adding to it. If the target is x 12 and the body stands at
    // 11.5, the jump is 0.5, and a motion scale of 0.4 leaves velocity 0.2.
    body->SetVelocity(m_MotionScale * jump);
    body->SetPosition(body->Position() + jump);
    // Raised last, so listeners find the body already in place.
    OnDidApplyAnchor(*this);
}

}  // namespace KavoPlayset::Core::Parallax
