/*
 * Carries a dress item from stash to finger to socket and back. OnReveal brings it out growing
 * from nothing, Grab and Release tie it to one touch, and OnUpdate steps the scale spring and the
 * motion each frame. The socket reference, the touch and the gravity flag choose the motion: a
 * worn item copies its socket, a held one chases the finger, a released one flies on and falls.
 * The observer hears of grabs, drags, releases and discards; attaching is left to whoever calls
 * AttachToSocket.
 */
#include "pudlet/activities/dress/dress_item.h"

#include "animation/mesh/mesh_animator.h"
#include "foundation/touch/touch_area.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/dress_item_observer.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/dress_item_stash.h"
#include "pudlet/puppet/puppet.h"
#include "shell/projects/project_layer_mask.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressItem, "Pudlet.Dress.DressItem");

namespace {

// A straight blend of two rotations, normalised: the item's tilt returns to upright a fraction each frame.
Engine::Quaternion BlendRotation(const Engine::Quaternion& from, const Engine::Quaternion& to, float t) {
    t = Engine::Math::Clamp01(t);
    // A quaternion and its negative are the same rotation, so taking the sign nearer to the start
    // makes the blend go the short way round.
    Engine::Quaternion target = glm::dot(from, to) < 0 ? -to : to;
    Engine::Quaternion blended = from * (1 - t) + target * t;
    float length = glm::length(blended);
    return length > 0 ? blended / length : to;
}

void SetLayerIfKnown(DressItem& item, const char* name) {
    int layer = LayerMask::NameToLayer(name);
    // A negative index counts as an unknown name, and the item then keeps the layer it has.
    if (layer >= 0)
        item.SetLayer(layer);
}

}  // namespace

void DressItem::Describe(Engine::Schema<DressItem>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SocketKeys", &DressItem::SocketKeys);
    schema.Field("BounceOnAttach", &DressItem::BounceOnAttach);
    schema.Field("DragResponse", &DressItem::DragResponse);
    schema.Field("Gravity", &DressItem::Gravity);
    schema.Field("ScaleStrength", &DressItem::ScaleStrength);
    schema.Field("ScaleDamping", &DressItem::ScaleDamping);
}

// ---- Lookups

KavoMesh::MeshAnimator* DressItem::MeshAnimator() {
    return Engine::CachedOnNode(m_MeshAnimator, GetNode());
}

KavoTouch::TouchArea* DressItem::GetTouchArea() {
    return Engine::CachedInChildren(m_TouchArea, GetNode(), true);
}

IDressItemObserver* DressItem::Observer() {
    return Engine::CachedInParent(m_Observer, GetNode());
}

// ---- Derived properties

Engine::Vector2 DressItem::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void DressItem::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

float DressItem::Scale() const {
    return GetNode().LocalScale().x;
}

void DressItem::SetScale(float scale) {
    GetNode().SetLocalScale(Engine::Vector3(scale));
}

int DressItem::Layer() const {
    return GetNode().Layer();
}

void DressItem::SetLayer(int layer) {
    Engine::Node& node = GetNode();
    node.SetLayer(layer);
    for (size_t i = 0; i < node.ChildCount(); ++i)
        node.Child(i).SetLayer(layer);
}

Engine::Camera* DressItem::GetCamera() {
    KavoTouch::TouchArea* area = GetTouchArea();
    return area ? area->GetCamera() : nullptr;
}

Engine::Bounds DressItem::Bounds() {
    KavoTouch::TouchArea* area = GetTouchArea();
    // Without a touch area the bounds shrink to a point at the node, which still gives the view
    // check a position to test.
    return area ? area->GetBounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
}

Engine::Rect DressItem::Rect() {
    Engine::Bounds bounds = Bounds();
    Engine::Vector3 min = bounds.Min();
    Engine::Vector3 size = bounds.Size();
    return {min.x, min.y, size.x, size.y};
}

Engine::Rect DressItem::CameraRect() {
    // Kept only once a camera was found: until then the empty rectangle is returned and the next
    // call tries again.
    if (!m_CameraRectKnown)
        if (Engine::Camera* camera = GetCamera()) {
            Engine::Vector3 min = camera->ViewportToWorldPoint({0, 0, 0});
            Engine::Vector3 max = camera->ViewportToWorldPoint({1, 1, 0});
            m_CameraRect = {min.x, min.y, max.x - min.x, max.y - min.y};
            m_CameraRectKnown = true;
        }
    return m_CameraRect;
}

bool DressItem::CameraRectCheck() {
    Engine::Rect item = Rect();
    Engine::Rect view = CameraRect();
    // The comparisons are strict, so merely touching an edge counts as outside: with a view from
    // -5 to 5, an item whose left edge is at 5 no longer overlaps.
    return item.X < view.X + view.Width && view.X < item.X + item.Width && item.Y < view.Y + view.Height &&
           view.Y < item.Y + item.Height;
}

Engine::Vector2 DressItem::WorldPointForTouch(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = GetCamera();
    // With no camera the item's own position stands in, so a grab records a zero offset and the
    // drag does not pull.
    if (!camera)
        return Position();
    Engine::Vector2 screen = touch.Position();
    return Engine::Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

// ---- Touch

void DressItem::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void DressItem::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// A finger sliding onto the item picks it up just as a press does; Grab ignores it if the item is
// already held.
void DressItem::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// Leaving the area does not let go, because the item trails the finger and a quick drag can outrun
// it.
void DressItem::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void DressItem::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void DressItem::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (IsGrabbed() || !touch)
        return;
    // The observer hears of it while the item is still worn, so that it can tell a removal from a pick-up.
    if (IDressItemObserver* observer = Observer())
        observer->OnGrabItem(*this);
    if (IsAttached())
        RemoveFromSocket();
    ScaleTarget = 1;
    // Kicks the spring inward. At rest at scale 1 with the default settings, the next update gives
    // a velocity of -0.15 * 0.75 = -0.1125 and a scale of 0.8875.
    ScaleVelocity -= ScaleStrength;
    // Remembering where the finger took hold keeps the item from jumping to centre itself under
    // it.
    GrabOffset = WorldPointForTouch(*touch) - Position();
    m_Touch = touch;
}

void DressItem::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Only the touch that grabbed the item can release it; a second finger lifting off changes
    // nothing.
    if (!m_Touch || m_Touch != touch)
        return;
    m_Touch.reset();
    // Gravity goes on before the observer is told, so that an observer answering with
    // AttachToSocket can switch it off again.
    IsGravityEnabled = true;
    if (IDressItemObserver* observer = Observer())
        observer->OnReleaseItem(*this);
}

// ---- Sockets and stash

void DressItem::LeaveDepthGroup() {
    if (KavoUtils::DepthGroup* group = m_DepthGroup.Get())
        group->RemoveElement(*this);
    m_DepthGroup = nullptr;
}

void DressItem::AttachToSocket(DressItemSocket& socket) {
    LeaveDepthGroup();
    if (KavoMesh::MeshAnimator* animator = MeshAnimator())
        animator->Play();
    IsGravityEnabled = false;
    SetLayerIfKnown(*this, "Default");
    m_Socket = &socket;
    socket.SetItem(this);
    Engine::Node& node = GetNode();
    // Parenting comes first, since the zero position and upright rotation that follow are relative
    // to the container.
    node.SetParent(socket.ItemContainer(), false);
    node.SetLocalPosition(Engine::Vector3(0.0f));
    node.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    // Worn, the item rests at full size: without a target of 1 an item attached by code (the party hat) would
    // spring back to the 0 it was left at.
    ScaleTarget = 1;
    if (BounceOnAttach) {
        ScaleVelocity -= ScaleStrength;
    } else {
        // Any velocity left from a grab is cleared too, or the spring would carry the scale away
        // from 1 again.
        ScaleVelocity = 0;
        SetScale(1);
    }
    // Takes the socket's x and y now rather than at the next update, keeping the depth just gained
    // from the container.
    ApplySocket();
}

void DressItem::RemoveFromSocket() {
    if (KavoMesh::MeshAnimator* animator = MeshAnimator())
        animator->Stop();
    DressItemSocket* socket = m_Socket.Get();
    // The socket is emptied only if it still holds this item, so a newer occupant stays in place.
    if (socket && socket->GetItem() == this)
        socket->SetItem(nullptr);
    SetLayerIfKnown(*this, "UI");
    m_Socket = nullptr;
}

void DressItem::TriggerBounce() {
    ScaleVelocity -= ScaleStrength;
}

void DressItem::ApplySocket() {
    if (DressItemSocket* socket = m_Socket.Get())
        SetPosition(socket->Position());
}

void DressItem::OnReveal(DressItemStash& stash) {
    // Appeal is drawn anew at each reveal, so an item liked once may be disliked the next time.
    Appeal = static_cast<BabyPuppet::MoodKey>(Engine::Random::Range(0, BabyPuppet::Puppet::MoodCount));
    m_Stash = &stash;
    SetScale(0);
    ScaleTarget = StashedScale;
    ScaleVelocity = 0;
}

void DressItem::OnStash() {
    LeaveDepthGroup();
    IsGravityEnabled = false;
    GetNode().SetPosition(StashedPosition);
    GetNode().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    Velocity = Engine::Vector2(0.0f);
}

// ---- Frame

void DressItem::OnWake() {
    // OnStash returns to this position and OnReveal grows to this scale, so both must be read
    // before the item is first revealed.
    StashedPosition = GetNode().Position();
    StashedScale = Scale();
}

void DressItem::OnUpdate() {
    // Runs before the worn check so that a worn item can still bounce. Growing from 0 towards 1
    // with the defaults, the first frame reaches 0.15 * 0.75 = 0.1125.
    ScaleVelocity += ScaleStrength * (ScaleTarget - Scale());
    ScaleVelocity *= Engine::Math::Clamp01(1 - ScaleDamping);
    SetScale(Scale() + ScaleVelocity);

    Engine::Node& node = GetNode();
    node.SetLocalRotation(BlendRotation(node.LocalRotation(), Engine::Quaternion(1, 0, 0, 0), DragResponse));

    // A worn item skips drag, gravity and the view check, so leftover velocity cannot move it.
    if (IsAttached()) {
        ApplySocket();
        return;
    }
    if (m_Touch) {
        // Replaces the velocity rather than adding to it: gravity aside, a gap of 1 closes by 0.2,
        // then by 0.16. The last value outlives the touch, which is how an item gets thrown.
        Velocity = DragResponse * (WorldPointForTouch(*m_Touch) - Position() - GrabOffset);
        if (IDressItemObserver* observer = Observer())
            observer->OnDragItem(*this);
    }
    if (IsGravityEnabled)
        Velocity.y -= Gravity;
    SetPosition(Position() + Velocity);
    // A held item is never discarded, even when dragged out of view.
    if (!m_Touch && !CameraRectCheck()) {
        DressItemStash* stash = m_Stash.Get();
        if (!stash)
            return;
        // Stashing comes first, so the observer finds the item already home when it hears of the
        // discard.
        stash->StashItem(*this);
        if (IDressItemObserver* observer = Observer())
            observer->OnDiscardItem(*this);
    }
}

}  // namespace Pudlet::Dress
