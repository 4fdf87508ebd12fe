/*
 * Moves a drop of food through two phases, split by m_IsFree. While it hangs, FollowBlob places it
 * and records the blob's motion in m_Velocity, and the update methods return at once. Drip starts
 * a chain of routines: DripAsync grows the drop, sets it free with a speed taken from m_Velocity,
 * and starts ScaleDownAsync, which destroys the node. Once free, OnUpdate moves the drop and
 * OnLateUpdate stretches its mesh along that motion.
 */
#include "pudlet/activities/food/blob_drip.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/food_blob.h"
#include "pudlet/activities/food/stretch_along_motion.h"

namespace Pudlet::Food {

ENGINE_REGISTER(BlobDrip, "Pudlet.Food.BlobDrip");

namespace {

constexpr float SWING_PER_SPEED = 2;       // units of swing per unit per frame of sideways motion
constexpr float FALL_SIDEWAYS = 0.25f;     // of the sideways motion the falling drop keeps
constexpr float FALL_SIDEWAYS_MAX = 0.1f;  // units per frame
constexpr float SHRINK_WAIT_MIN = 0.4f;    // s
constexpr float SHRINK_WAIT_MAX = 0.6f;    // s

}  // namespace

void BlobDrip::Describe(Engine::Schema<BlobDrip>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("MeshContainer", &BlobDrip::m_MeshContainer);
    schema.Field("MeshRenderer", &BlobDrip::m_MeshRenderer);
}

void BlobDrip::OnStart() {
    m_IsFree = false;
    // Seeds the position that the first FollowBlob call measures from; otherwise that call would
    // read the distance from the world origin as speed.
    m_PreviousPosition = Engine::Vector2(GetNode().Position());
}

void BlobDrip::FollowBlob(FoodBlob& blob) {
    float step = Engine::Time::DeltaTime();
    Engine::Vector3 blobPosition = blob.GetNode().Position();
    m_Velocity = Engine::Vector2(blobPosition) - m_PreviousPosition;
    // The swing goes against the motion: a blob moving 0.03 to the right in a frame gives a target
    // of -0.06, and from 0.055 on the target stays at the SWING limit.
    float swingTarget = std::clamp(-SWING_PER_SPEED * m_Velocity.x, -SWING, SWING);
    m_SwingOffset.x = Engine::Math::MoveTowards(m_SwingOffset.x, swingTarget, step);
    // Bends the swing into an arc: at x = 0 the sine is 1 and the drop hangs 0.11 below the blob,
    // while at x = ±0.11 it is 0 and the drop is level with it.
    float lift =
        -SWING * std::sin(std::numbers::pi_v<float> * Engine::Math::InverseLerp(-SWING, SWING, m_SwingOffset.x));
    m_SwingOffset.y = Engine::Math::MoveTowards(m_SwingOffset.y, lift, step);
    Engine::Node& node = GetNode();
    node.SetPosition({blobPosition.x + m_SwingOffset.x, blobPosition.y + m_SwingOffset.y, node.Position().z});
    m_PreviousPosition = Engine::Vector2(blobPosition);
}

void BlobDrip::Drip(FoodBlob& fromBlob) {
    m_FromBlob = &fromBlob;
    GetNode().SetLocalScale(Engine::Vector3(0.0f));
    BowlController* bowl = fromBlob.GetBowlController();
    // A blob without a bowl yields a null material, which still replaces the renderer's current
    // one.
    m_Mat = bowl ? bowl->BlobMaterial() : nullptr;
    if (Engine::MeshRenderer* renderer = m_MeshRenderer.Get())
        renderer->SetSharedMaterial(m_Mat);
    StartRoutine(DripAsync());
}

Engine::Routine BlobDrip::DripAsync() {
    for (float t = 0; t < GROW_TIME; t += Engine::Time::DeltaTime()) {
        float scale = KavoEasing::Back::EaseOut(0, GROWN_SCALE, t / GROW_TIME, GROW_OVERSHOOT);
        GetNode().SetLocalScale(Engine::Vector3(scale));
        co_await Engine::NextFrame();
    }
    m_IsFree = true;
    // Takes the blob's last recorded motion as the starting speed. Only the sideways part is
    // scaled and capped; the vertical part carries over whole.
    m_PositionVelocity = {std::clamp(-FALL_SIDEWAYS * m_Velocity.x, -FALL_SIDEWAYS_MAX, FALL_SIDEWAYS_MAX),
                          m_Velocity.y};
    StartRoutine(ScaleDownAsync(), "ScaleDownAsync");
}

Engine::Routine BlobDrip::ScaleDownAsync() {
    co_await Engine::Seconds(Engine::Random::Range(SHRINK_WAIT_MIN, SHRINK_WAIT_MAX));
    // Reads the actual scale, because the growth loop ends without setting a final value and may
    // not stop exactly at GROWN_SCALE.
    float from = GetNode().LocalScale().x;
    for (float t = 0; t < SHRINK_TIME; t += Engine::Time::DeltaTime()) {
        GetNode().SetLocalScale(Engine::Vector3(Engine::Math::Lerp(from, 0, t / SHRINK_TIME)));
        co_await Engine::NextFrame();
    }
    GetNode().SetLocalScale(Engine::Vector3(0.0f));
    Engine::Node::Destroy(GetNode());
}

void BlobDrip::OnUpdate() {
    if (!m_IsFree)
        return;
    // Speed and gravity are per frame, so no delta time enters here. The drop keeps falling while
    // ScaleDownAsync waits and shrinks it.
    m_PositionVelocity.y -= FALL_GRAVITY;
    Engine::Node& node = GetNode();
    node.SetPosition(node.Position() + Engine::Vector3(m_PositionVelocity, 0));
    m_Velocity = m_PositionVelocity;
}

void BlobDrip::OnLateUpdate() {
    if (!m_IsFree)
        return;
    if (Engine::Node* container = m_MeshContainer.Get())
        StretchAlongMotion(*container, m_MeshRenderer.Get(), m_Velocity);
}

}  // namespace Pudlet::Food
