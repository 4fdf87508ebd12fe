/*
 * Moves an item one step per frame and reports what happens to it to the observer among its
 * parents. The touch callbacks only take or drop the holding touch; the motion waits for OnUpdate.
 * There the drag step sets Velocity, gravity and the foam change it, ApplyVelocity moves the node
 * and reports surface crossings, and the bubble step counts the distance from that same Velocity.
 * The steps depend on this order.
 */
#include "pudlet/activities/bath/bath_item.h"

#include "foundation/touch/touch_area.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "pudlet/activities/bath/bath_item_bottom_marker.h"
#include "pudlet/activities/bath/bath_item_observer.h"
#include "pudlet/activities/bath/tub.h"
#include "pudlet/activities/bath/tub_bubble.h"
#include "pudlet/activities/bath/tub_bubble_controller.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathItem, "Pudlet.Bath.BathItem");

void BathItem::Describe(Engine::Schema<BathItem>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("DragResponse", &BathItem::DragResponse);
    schema.Field("Gravity", &BathItem::Gravity);
    schema.Field("Buoyancy", &BathItem::Buoyancy);
    schema.Field("Resistance", &BathItem::Resistance);
    schema.Field("IsBubbleEnabled", &BathItem::IsBubbleEnabled);
    schema.Field("BubbleSpacing", &BathItem::BubbleSpacing);
    schema.Field("BubbleScale", &BathItem::BubbleScale);
    schema.Field("BubbleVelocityTransfer", &BathItem::BubbleVelocityTransfer);
}

// ---- Lookups

BathItemBottomMarker* BathItem::BottomMarker() {
    return Engine::CachedInChildren(m_BottomMarker, GetNode(), true);
}

IBathItemObserver* BathItem::Observer() {
    return Engine::CachedInParent(m_Observer, GetNode());
}

KavoTouch::TouchArea* BathItem::GetTouchArea() {
    return Engine::CachedOnNode(m_TouchArea, GetNode());
}

// Searches the whole world and repeats the search on each call until a tub turns up, so callers
// must cope with null.
Tub* BathItem::GetTub() {
    if (!m_Tub)
        m_Tub = Engine::World::Get().FindComponent<Tub>();
    return m_Tub.Get();
}

// ---- Derived properties

Engine::Bounds BathItem::Bounds() {
    KavoTouch::TouchArea* area = GetTouchArea();
    // Without a touch area the item counts as a point at its node.
    return area ? area->GetBounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
}

Engine::Camera* BathItem::GetCamera() {
    KavoTouch::TouchArea* area = GetTouchArea();
    return area ? area->GetCamera() : nullptr;
}

// Worked out once and kept, so later camera movement is not followed. Zero extents stand for "not
// worked out yet": while there is no camera each call tries again.
Engine::Bounds BathItem::CameraBounds() {
    if (m_CameraBounds.Extents.x == 0 && m_CameraBounds.Extents.y == 0)
        if (Engine::Camera* camera = GetCamera()) {
            Engine::Vector3 min = camera->ViewportToWorldPoint({0, 0, 0});
            Engine::Vector3 max = camera->ViewportToWorldPoint({1, 1, 0});
            m_CameraBounds = Engine::Bounds::FromMinMax({min.x, min.y, 0}, {max.x, max.y, 0});
        }
    return m_CameraBounds;
}

Engine::Vector2 BathItem::Bottom() {
    BathItemBottomMarker* marker = BottomMarker();
    return Engine::Vector2(marker ? marker->GetNode().Position() : GetNode().Position());
}

Engine::Vector2 BathItem::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void BathItem::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

// Turned back from local space on each call, so the point follows the item as it moves, turns or
// scales.
Engine::Vector2 BathItem::GrabPoint() const {
    return Engine::Vector2(GetNode().TransformPoint({LocalGrabPoint, 0}));
}

// True only when a tub exists; ApplyFoamForces relies on that when it uses GetTub() unchecked.
bool BathItem::IsBelowSurface() {
    Tub* tub = GetTub();
    Engine::Vector2 bottom = Bottom();
    return tub && tub->IsBelowSurface(bottom);
}

bool BathItem::IsBelowCameraBottom() {
    // Compares the item's top edge, so a part still showing keeps this false.
    return Bounds().Max().y < CameraBounds().Min().y;
}

bool BathItem::IsWithinCameraWidth() {
    Engine::Bounds camera = CameraBounds();
    float x = Position().x;
    return camera.Min().x < x && x < camera.Max().x;
}

// ---- Touch

Engine::Vector2 BathItem::TouchWorldPoint(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = GetCamera();
    // With no camera the finger counts as being on the item itself, so a drag does not fling it
    // away.
    if (!camera)
        return Position();
    Engine::Vector2 screen = touch.Position();
    return Engine::Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

void BathItem::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void BathItem::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

void BathItem::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// Sliding off does not let go: a dragged item trails the finger, which may well leave the touch
// area during a fast move.
void BathItem::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void BathItem::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

// The first touch keeps the item; further fingers are ignored until it is released. The touch is
// stored before the observer is told, so IsGrabbed() is already true in OnGrabItem.
void BathItem::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (IsGrabbed() || !touch)
        return;
    Engine::Vector2 point = TouchWorldPoint(*touch);
    LocalGrabPoint = Engine::Vector2(GetNode().InverseTransformPoint({point, GetNode().Position().z}));
    m_Touch = touch;
    if (IBathItemObserver* observer = Observer())
        observer->OnGrabItem(*this);
}

// Only the touch that holds the item can free it. Velocity is left alone, so the item flies on at
// its last drag speed.
void BathItem::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!m_Touch || m_Touch != touch)
        return;
    m_Touch.reset();
    if (IBathItemObserver* observer = Observer())
        observer->OnReleaseItem(*this);
}

// ---- Frame

void BathItem::OnUpdate() {
    UpdateDrag();
    ApplyGravity();
    ApplyFoamForces();
    ApplyVelocity();
    UpdateCreateBubbles();
}

void BathItem::UpdateDrag() {
    if (!m_Touch)
        return;
    // Replaces the velocity rather than adding to it. With the default response of 0.5, a finger
    // 0.4 units from the grab point gives 0.2 this frame and, if it rests, 0.1 the next.
    Velocity = DragResponse * (TouchWorldPoint(*m_Touch) - GrabPoint());
    if (IBathItemObserver* observer = Observer())
        observer->OnDragItem(*this);
}

void BathItem::ApplyGravity() {
    if (!IsGrabbed())
        Velocity.y -= Gravity;
}

void BathItem::ApplyFoamForces() {
    if (!IsBelowSurface())
        return;
    // The clamp keeps a Resistance above 1 from reversing the motion.
    Velocity *= Engine::Math::Clamp01(1 - Resistance);
    // Beside the screen there is no buoyancy, so an item there keeps sinking until it can be
    // discarded.
    if (!IsWithinCameraWidth())
        return;
    Engine::Vector2 bottom = Bottom();
    // The lift grows with depth. By default a free item balances 0.4 units under the surface,
    // where 0.4 * 0.01 equals the gravity of 0.004.
    Velocity.y += (GetTub()->SurfaceAt(bottom.x) - bottom.y) * Buoyancy;
}

void BathItem::ApplyVelocity() {
    // Sampled right before and after the move, so only a crossing made by this step is reported.
    bool wasBelow = IsBelowSurface();
    SetPosition(Position() + Velocity);
    bool isBelow = IsBelowSurface();
    Tub* tub = GetTub();
    IBathItemObserver* observer = Observer();
    if (tub && !wasBelow && isBelow) {
        tub->OnItemEnter(*this);
        if (observer)
            observer->OnItemEnterTub(*this, *tub);
    } else if (tub && wasBelow && !isBelow) {
        tub->OnItemExit(*this);
        if (observer)
            observer->OnItemExitTub(*this, *tub);
    }
    // Being below the screen is not enough: within its width, buoyancy can still bring the item
    // back up.
    if (IsBelowCameraBottom() && !IsWithinCameraWidth() && observer)
        observer->OnDiscardItem(*this);
}

void BathItem::UpdateCreateBubbles() {
    if (!IsBubbleEnabled || !IsGrabbed())
        return;
    // The length of Velocity is the distance just moved. At 0.06 a frame and a spacing of 0.2, the
    // fourth frame reaches 0.24 and makes a bubble.
    DistanceMovedSinceBubble += glm::length(Velocity);
    if (DistanceMovedSinceBubble > BubbleSpacing)
        CreateBubble();
}

void BathItem::CreateBubble() {
    Tub* tub = GetTub();
    TubBubbleController* bubbles = tub ? tub->BubbleController() : nullptr;
    if (!bubbles)
        return;
    TubBubble* bubble = bubbles->CreateBubble(BubbleSpawnPoint(), BubbleVelocityTransfer * Velocity);
    if (!bubble)
        return;  // the pool is spent: try again next frame
    bubble->TargetScale *= BubbleScale;
    DistanceMovedSinceBubble = 0;
}

Engine::Vector2 BathItem::BubbleSpawnPoint() {
    return Position();
}

}  // namespace Pudlet::Bath
