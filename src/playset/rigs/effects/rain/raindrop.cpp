/*
 * Steps a single drop and resets it on its way out of and back into its pool. Hand-out gives it a
 * random size, a stretch speed and a fresh frame count; between hand-out and return its user calls
 * UpdateRaindrop once per step, and the return stops its motion. The body, spring and colorer are
 * separate components looked up on the drop's node, and the code here skips whatever is missing.
 */
#include "playset/rigs/effects/rain/raindrop.h"

#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/stretch_spring.h"
#include "playset/motion/stretchable.h"
#include "playset/motion/vector_equality.h"
#include "playset/rigs/effects/material_colorer.h"

namespace KavoPlayset::Effects::Rain {

ENGINE_REGISTER(Raindrop, "KavoPlayset.Effects.Rain.Raindrop");
ENGINE_REGISTER(RaindropPool, "KavoPlayset.Effects.Rain.RaindropPool");

// The drop's own down axis, which it keeps pointed along its motion.
constexpr Engine::Vector3 DOWN{0.0f, -1.0f, 0.0f};

void Raindrop::Describe(Engine::Schema<Raindrop>& schema) {
    schema.Field("m_ScaleTransform", &Raindrop::m_ScaleTransform);
    schema.Field("m_SizeDeviation", &Raindrop::m_SizeDeviation);
    schema.Field("m_StretchVelocity", &Raindrop::m_StretchVelocity);
}

// The cached reference is mutable so that this const getter can fill it. The result may be null,
// and callers test for that.
Core::Moveable* Raindrop::GetMoveable() const {
    return Engine::CachedOnNode(m_Moveable, GetNode());
}

Core::Stretchable* Raindrop::GetStretchable() const {
    return Engine::CachedOnNode(m_Stretchable, GetNode());
}

Core::StretchSpring* Raindrop::GetStretchSpring() const {
    return Engine::CachedOnNode(m_StretchSpring, GetNode());
}

Effects::Color::MaterialColorer* Raindrop::Colorer() const {
    return Engine::CachedOnNode(m_Colorer, GetNode());
}

// One axis is enough because SetScale writes the same value to all three. Without a scale node the
// size reads as 0, which RainLayer takes as a splash that has shrunk away.
float Raindrop::Scale() const {
    Engine::Node* node = m_ScaleTransform.Get();
    return node ? node->LocalScale().z : 0.0f;
}

void Raindrop::SetScale(float scale) {
    if (Engine::Node* node = m_ScaleTransform.Get())
        node->SetLocalScale(Engine::Vector3(scale));
}

// Reading falls back on the drop's own node when there is no body, while SetRotation then does
// nothing.
Engine::Quaternion Raindrop::Rotation() const {
    Core::Moveable* body = GetMoveable();
    return body ? body->GetNode().Rotation() : GetNode().Rotation();
}

void Raindrop::SetRotation(const Engine::Quaternion& rotation) {
    if (Core::Moveable* body = GetMoveable())
        body->GetNode().SetRotation(rotation);
}

void Raindrop::UpdateRaindrop(Engine::Vector2 acceleration) {
    ++m_FrameCount;
    Core::Moveable* body = GetMoveable();
    if (body) {
        // Velocity changes before the move, so gravity already counts in the first frame: from
        // rest with 0.01 per frame, the drop is 0.01 down after one frame and 0.03 after two.
        body->SetVelocity(body->Velocity() + acceleration);
        body->ApplyVelocity();
        Engine::Vector2 velocity = body->Velocity();
        // A drop at rest has no direction to point along, so it keeps the one it had.
        if (Core::IsNonZero(velocity))
            SetRotation(Engine::Math::FromToRotation(DOWN, Engine::Vector3(velocity, 0.0f)));
    }
    if (Core::StretchSpring* spring = GetStretchSpring())
        spring->ApplySpring();
}

void Raindrop::Repool() {
    if (KavoUtils::IComponentPool* pool = m_Pool.Get())
        pool->Repool(this);
}

void Raindrop::OnDepool(KavoUtils::IComponentPool* pool) {
    // Kept so that Repool can find the way back; RainLayer also draws an impact's splashes from
    // it.
    m_Pool = pool;
    m_FrameCount = 0;
    // The size lies between 1 minus the deviation and 1: a deviation of 0.4 and a draw of 0.5 give
    // 0.8. A splash starts shrinking from this size.
    SetScale(1.0f - m_SizeDeviation * Engine::Random::Value());
    if (Core::Stretchable* stretchable = GetStretchable())
        stretchable->SetScaleVelocity(m_StretchVelocity);
}

void Raindrop::OnRepool(KavoUtils::IComponentPool*) {
    // UpdateRaindrop adds to whatever velocity is there and the emitter sets none, so without this
    // a reused drop would start with the speed of its last fall.
    if (Core::Moveable* body = GetMoveable())
        body->SetVelocity({0.0f, 0.0f});
    if (Core::Stretchable* stretchable = GetStretchable())
        stretchable->SetDistanceVelocity(0.0f);
}

void RaindropPool::Describe(Engine::Schema<RaindropPool>& schema) {
    DescribeFields(schema);
}

void RaindropPool::OnStart() {
    GetNode().SetActive(false);
}

void Raindrop::SetPool(KavoUtils::IComponentPool* pool) {
    m_Pool = pool;
}

void Raindrop::SetScaleTransform(Engine::Node* node) {
    m_ScaleTransform = node;
}

}  // namespace KavoPlayset::Effects::Rain
