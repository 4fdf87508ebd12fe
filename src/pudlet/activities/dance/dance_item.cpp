/*
 * Moves a toy that can be dragged, shaken and dropped, and reports its triggers and its discard to
 * an observer above it in the hierarchy. Touch callbacks take or drop the touch; the motion is
 * worked out in OnUpdate, whose steps share Velocity. Grabs, shakes and hard landings all end in
 * Trigger, while notes and bubbles have calls of their own. Velocity is in units per frame, as it
 * is added to the position without a time step.
 */
#include "pudlet/activities/dance/dance_item.h"

#include <algorithm>

#include "foundation/touch/touch_area.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/dance_bubble_controller.h"
#include "pudlet/activities/dance/dance_bubble_emitter.h"
#include "pudlet/activities/dance/dance_item_content.h"
#include "pudlet/activities/dance/dance_item_instrument.h"
#include "pudlet/activities/dance/dance_item_observer.h"
#include "pudlet/activities/dance/dance_item_stash.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(DanceItem, "Pudlet.Dance.DanceItem");

namespace {

constexpr float BUBBLE_SPEED = 0.1f;  // units per frame along the emitter's direction

// Rectangles that merely share an edge do not overlap: x from 0 to 1 against x from 1 to 2 fails
// on 1 > 1.
bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
    return a.Min().x < b.Max().x && a.Max().x > b.Min().x && a.Min().y < b.Max().y && a.Max().y > b.Min().y;
}

}  // namespace

void DanceItem::Describe(Engine::Schema<DanceItem>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("BubbleController", &DanceItem::BubbleController);
}

// ---- Lookups

KavoTouch::TouchArea* DanceItem::GetTouchArea() {
    return Engine::CachedOnNode(m_TouchArea, GetNode());
}

DanceItemContent* DanceItem::Content() {
    return Engine::CachedInChildren(m_Content, GetNode(), true);
}

DanceItemInstrument* DanceItem::Instrument() {
    return Engine::CachedOnNode(m_Instrument, GetNode());
}

std::vector<DanceBubbleEmitter*> DanceItem::Emitters() {
    if (!m_EmittersFound) {
        for (DanceBubbleEmitter* emitter : GetNode().GetComponentsInChildren<DanceBubbleEmitter>())
            m_Emitters.emplace_back(emitter);
        m_EmittersFound = true;
    }
    std::vector<DanceBubbleEmitter*> emitters;
    for (const Engine::Ref<DanceBubbleEmitter>& emitter : m_Emitters)
        if (emitter)
            emitters.push_back(emitter.Get());
    return emitters;
}

IDanceItemObserver* DanceItem::Observer() {
    return Engine::CachedInParent(m_Observer, GetNode());
}

DanceItemStash* DanceItem::Stash() const {
    return GetNode().GetComponentInParent<DanceItemStash>(true);
}

// ---- Derived properties

Engine::Bounds DanceItem::Bounds() {
    KavoTouch::TouchArea* area = GetTouchArea();
    return area ? area->GetBounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
}

Engine::Camera* DanceItem::GetCamera() {
    KavoTouch::TouchArea* area = GetTouchArea();
    return area ? area->GetCamera() : nullptr;
}

Engine::Rect DanceItem::CameraRect() {
    // An empty rectangle means not yet computed, so the corners are asked for again until there is
    // a camera; after that the stored area is used, even if the camera moves.
    if (m_CameraRect.Width == 0 || m_CameraRect.Height == 0)
        if (Engine::Camera* camera = GetCamera()) {
            Engine::Vector3 min = camera->ViewportToWorldPoint({0, 0, 0});
            Engine::Vector3 max = camera->ViewportToWorldPoint({1, 1, 0});
            m_CameraRect = Engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
        }
    return m_CameraRect;
}

Engine::Vector2 DanceItem::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void DanceItem::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

Engine::Vector2 DanceItem::GrabPoint() const {
    return Engine::Vector2(GetNode().TransformPoint({LocalGrabPoint, 0}));
}

bool DanceItem::IsMoving() const {
    return glm::dot(Velocity, Velocity) > MOVING_SPEED_SQUARED;
}

bool DanceItem::IsVisible() {
    Engine::Bounds bounds = Bounds();
    Engine::Vector2 min(bounds.Min());
    Engine::Vector2 max(bounds.Max());
    return Overlaps(Engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y}, CameraRect());
}

// ---- Touch

Engine::Vector2 DanceItem::TouchWorldPoint(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return Position();
    Engine::Vector2 screen = touch.Position();
    return Engine::Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

void DanceItem::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void DanceItem::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

void DanceItem::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// Leaving the area does not release the item, so a finger that outruns it in a fast drag keeps its
// hold.
void DanceItem::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void DanceItem::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void DanceItem::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (IsGrabbed() || !touch)
        return;
    Engine::Vector2 point = TouchWorldPoint(*touch);
    // Kept in the node's own space, so GrabPoint follows the item as it moves and the finger holds
    // the spot it took, not the centre.
    LocalGrabPoint = Engine::Vector2(GetNode().InverseTransformPoint({point, GetNode().Position().z}));
    m_Touch = touch;
    SquishOnGrab();
    Trigger();
}

void DanceItem::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Another finger lifted from the item must not end the drag, so the touch is compared first.
    if (m_Touch && m_Touch == touch)
        m_Touch.reset();
}

// ---- Triggers, notes and bubbles

void DanceItem::Trigger() {
    TriggerCount += 1;
    if (IDanceItemObserver* observer = Observer())
        observer->OnTriggerItem(*this);
}

int DanceItem::PlayNotes() {
    DanceItemInstrument* instrument = Instrument();
    return instrument ? instrument->Step() : 0;
}

void DanceItem::EmitBubbles(int n) {
    std::vector<DanceBubbleEmitter*> emitters = Emitters();
    int count = static_cast<int>(emitters.size());
    // A toy without emitters has nowhere to puff bubbles from.
    if (count == 0)
        return;
    // Takes the emitters in turn: with three of them and offset 0, two bubbles use 0 and 1; the
    // offset then becomes 1, so the next two use 1 and 2.
    for (int i = 0; i < n; ++i)
        EmitBubble(*emitters[static_cast<size_t>((i + EmitterIndexOffset) % count)]);
    EmitterIndexOffset = (EmitterIndexOffset + 1) % count;
}

void DanceItem::EmitBubble(DanceBubbleEmitter& emitter) {
    // The item's velocity goes into both values, so a bubble starts one frame's travel ahead of
    // the emitter and drifts along with a moving toy.
    if (DanceBubbleController* bubbles = BubbleController.Get())
        bubbles->CreateBubble(emitter.Position() + Velocity, BUBBLE_SPEED * emitter.Direction() + Velocity);
}

void DanceItem::SquishOnGrab() {
    if (DanceItemContent* content = Content())
        content->AddSquishForce(SHAKE_SQUISH);
}

void DanceItem::SquishOnShake() {
    if (DanceItemContent* content = Content())
        content->AddSquishForce(SHAKE_SQUISH);
}

void DanceItem::SquishOnLand(float impact) {
    if (DanceItemContent* content = Content())
        content->AddSquishForce(Engine::Math::Clamp01(impact / FullSquishImpact));
}

void DanceItem::OnHitFloor(float impact) {
    if (impact > FloorTriggerThreshold)
        Trigger();
    SquishOnLand(impact);
}

void DanceItem::PushOffScreen() {
    Velocity.x += Engine::Math::Sign(Position().x - CameraRect().Center().x) * OFF_SCREEN_PUSH;
}

// ---- Frame

void DanceItem::OnWake() {
    // The height the item wakes at becomes its floor, so its place in the scene decides where it
    // rests.
    Floor = Position().y;
}

// The order matters: the drag sets the velocity that the shake test reads, gravity is added before
// the move, and the floor check needs the position after it.
void DanceItem::OnUpdate() {
    UpdateDrag();
    DetectShake();
    ApplyGravity();
    ApplyVelocity();
    ApplyFloor();
    UpdateDiscard();
}

void DanceItem::UpdateDrag() {
    if (!m_Touch)
        return;
    Engine::Vector2 offset = TouchWorldPoint(*m_Touch) - GrabPoint();
    if (!IsAboveFloor())
        offset.y = std::max(0.0f, offset.y);
    // Velocity is replaced, not added to. With a response of 0.5, a finger 2 units away draws the
    // item 1 unit this frame and, if it stays put, 0.5 the next.
    Velocity = DragResponse * offset;
}

void DanceItem::DetectShake() {
    if (!IsGrabbed())
        return;
    // A shake fires once and must then be re-armed: the speed along that shake's direction has to
    // fall to ShakeReadySpeed first, so one long fast stroke counts once.
    if (IsShakeReady) {
        if (glm::length(Velocity) >= ShakeTriggerSpeed) {
            IsShakeReady = false;
            ShakeDirection = Engine::Math::Normalize(Velocity);
            SquishOnShake();
            Trigger();
        }
    } else if (glm::dot(Velocity, ShakeDirection) <= ShakeReadySpeed) {
        IsShakeReady = true;
    }
}

void DanceItem::ApplyGravity() {
    if (!IsGrabbed() && IsAboveFloor())
        Velocity.y -= Gravity;
}

void DanceItem::ApplyVelocity() {
    SetPosition(Position() + Velocity);
}

void DanceItem::ApplyFloor() {
    Engine::Vector2 position = Position();
    if (position.y > Floor)
        return;
    // The move has just added v, so before it the item was depth - v above the floor. From 0.3
    // above with v = -0.5, depth is -0.2 and v lies below it: a landing with impact 0.5. At rest
    // both are 0 and nothing is hit.
    float depth = position.y - Floor;
    // Saved before the fall is stopped below, which would otherwise wipe out the impact.
    float v = Velocity.y;
    SetPosition({position.x, Floor});
    if (!IsGrabbed())
        Velocity = {Velocity.x * Friction, std::max(0.0f, Velocity.y)};
    // Only an item that was above the line when the frame began has landed.
    if (v < depth)
        OnHitFloor(std::abs(v));
}

void DanceItem::UpdateDiscard() {
    if (IsGrabbed() || IsAboveFloor())
        return;
    // The push begins once the item's position has left the view, when part of the toy may still
    // show; the observer is told only when its bounds are out of view too.
    if (!CameraRect().Contains(Position()))
        PushOffScreen();
    if (!IsVisible())
        if (IDanceItemObserver* observer = Observer())
            observer->OnDiscardItem(*this);
}

}  // namespace Pudlet::Dance
