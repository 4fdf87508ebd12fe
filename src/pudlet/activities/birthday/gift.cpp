/*
 * Moves a gift each frame with its own small physics and takes it from the child's finger to the
 * baby. The touch callbacks lead to Grab and Release, which set or clear the held touch; OnUpdate
 * turns that touch, or gravity, into Velocity and Velocity into a position. Giving starts a chain:
 * MoveAsync sets an arc and counts frames while OnUpdate does the flying, then
 * ScaleDownAndKillAsync shrinks the box away. The squish lives in the picture's own scale, which
 * the shrinking writes too, so ShouldSquish keeps the two apart.
 */
#include "pudlet/activities/birthday/gift.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/audio_set.h"
#include "foundation/touch/touch_area.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/birthday/giftbox.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Birthday {

ENGINE_REGISTER(Gift, "Pudlet.Birthday.Gift");

constexpr const char* MOVE_ROUTINE = "MoveAsync";
constexpr const char* SHRINK_ROUTINE = "ScaleDownAndKillAsync";
constexpr const char* OPEN_ROUTINE = "OpenAsync";

void Gift::Describe(Engine::Schema<Gift>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Type", &Gift::Type);
}

// ---- Lookups

KavoTouch::TouchArea* Gift::GetTouchArea() {
    return Engine::CachedOnNode(m_TouchArea, GetNode());
}

Engine::ParticleSystem* Gift::ParticleEffect() {
    return Engine::CachedInChildren(m_ParticleEffect, GetNode(), true);
}

KavoAudio::AudioSet* Gift::Sounds() {
    if (KavoAudio::AudioSet* sounds = Engine::CachedInChildren(m_Sounds, GetNode(), true)) {
        sounds->GetNode().SetActive(true);
        return sounds;
    }
    return nullptr;
}

Engine::Renderer* Gift::GetRenderer() {
    // Kept once found: after the box has shrunk away the gift still reads its picture from the box.
    if (!m_Renderer) {
        // The first lookup settles the picture, so Wrap has to come before anything asks for the
        // renderer or the squish; otherwise the gift would keep its own hidden picture instead of
        // the box's.
        if (Giftbox* box = m_Giftbox.Get())
            m_Renderer = box->GetRenderer();
        else
            m_Renderer = GetNode().GetComponentInChildren<Engine::MeshRenderer>(true);
    }
    return m_Renderer.Get();
}

Engine::Node* Gift::RendererNode() {
    Engine::Renderer* renderer = GetRenderer();
    return renderer ? &renderer->GetNode() : nullptr;
}

Engine::Vector2 Gift::WorldPointForTouch(const KavoTouch::Touch& touch) {
    KavoTouch::TouchArea* area = GetTouchArea();
    Engine::Camera* camera = area ? area->GetCamera() : nullptr;
    if (!camera)
        camera = Engine::Camera::Main();
    // With no camera at all the gift's own position stands in, so callers need no check.
    if (!camera)
        return Position();
    Engine::Vector2 screen = touch.Position();
    return Engine::Vector2(camera->ScreenToWorldPoint({screen.x, screen.y, 0}));
}

Giftbox* Gift::GetGiftbox() const {
    return m_Giftbox.Get();
}

void Gift::SetGiftbox(Giftbox* box) {
    m_Giftbox = box;
}

// ---- Derived properties

Engine::Vector2 Gift::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void Gift::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

Engine::Vector2 Gift::GrabPoint() const {
    return Engine::Vector2(GetNode().TransformPoint({LocalGrabPoint, 0}));
}

Engine::Node* Gift::GrabTarget() {
    return &GetNode();
}

std::string Gift::FaceReaction() {
    return "OnGrabGift";
}

std::string Gift::BodyReaction() {
    return "Reach";
}

bool Gift::StartUnwrapped() {
    return false;
}

float Gift::Height() {
    return 0;
}

// ---- Squish

float Gift::Squish() {
    Engine::Node* node = RendererNode();
    return node ? 1 - node->LocalScale().y : 0;
}

void Gift::SetSquish(float squish) {
    Engine::Node* node = RendererNode();
    if (!node)
        return;
    // A squish of 0.2 makes the picture 0.8 high and 1.25 wide. The lower bound keeps a squish of
    // 1 or more from dividing by zero or turning the picture upside down.
    float m = std::max(0.01f, 1 - squish);
    node->SetLocalScale({1 / m, m, 1});
}

float Gift::SquishEnergy() {
    float squish = Squish();
    return 0.5f * SquishVelocity * SquishVelocity + 0.5f * SquishStiffness * squish * squish;
}

// From rest, a full push gives a speed of 0.12 and so an energy of 0.0072, well over the limit of
// 0.0016; further pushes do nothing until damping has drained it.
void Gift::AddSquishForce(float amount) {
    // A squish still ringing takes no more, so that a gift resting on the table does not pump itself up.
    if (SquishEnergy() < SquishEnergyLimit)
        SquishVelocity += std::clamp(amount, -1.0f, 1.0f) * 0.12f;
}

// An impact of 0.2 or more gives the full push. A gift resting on the table still sinks by one
// Gravity each frame, an impact of 0.0105, which is why the energy limit in AddSquishForce matters
// here.
void Gift::SquishOnLand(float impact) {
    AddSquishForce(Engine::Math::Clamp01(impact / 0.2f));
}

void Gift::SquishOnGrab() {
    AddSquishForce(0.6f);
}

// ---- Touch

void Gift::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void Gift::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

void Gift::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// Leaving the area does not let go: the gift trails the finger, so a quick finger can get ahead of
// it and still be holding it.
void Gift::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void Gift::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void Gift::PlaySound(const std::string& name) {
    if (KavoAudio::AudioSet* sounds = Sounds())
        sounds->Play(name);
}

void Gift::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The first finger keeps the gift; a second one is ignored until the first is released.
    if (m_Touch || !touch)
        return;
    PlaySound("Pickup");
    Engine::Vector2 world = WorldPointForTouch(*touch);
    LocalGrabPoint = Engine::Vector2(GetNode().InverseTransformPoint({world, GetNode().Position().z}));
    // OnUpdate pulls this lowered point to the finger, so an upright gift at unit scale rises by
    // 0.08 once held.
    LocalGrabPoint.y -= GrabDrop;
    m_Touch = touch;
    WasGrabbed = true;
    OnPickUp.Raise(*this);
}

void Gift::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!m_Touch || m_Touch != touch)
        return;
    m_Touch.reset();
    Engine::Vector2 position = Position();
    // A bottom 0.2 under the table top gets 0.15 * 0.2 + 0.03 = 0.06 upward, plus one Gravity
    // because OnUpdate takes that off before the first move. This climbs about 0.54, enough to
    // clear the top and land on it. Sideways speed is dropped so that the gift comes down where it
    // went up.
    float below = TableCorner.y - (position.y - Height());
    if (below > 0 && below < HopDepth && position.x <= TableCorner.x)
        Velocity = {0, 0.15f * below + 0.03f + Gravity};
    // Raised last, so handlers find the gift free and any hop already in Velocity.
    OnLetGo.Raise(*this);
}

bool Gift::HeadsToward(float velocityX, float fromX, float toX) {
    float heading = velocityX >= 0 ? 1.0f : -1.0f;
    float side = toX - fromX >= 0 ? 1.0f : -1.0f;
    return heading == side;
}

bool Gift::CheckGiveBounds(BabyPuppet::Puppet& puppet) {
    // The speed limit is tested before the distance, so a gift at 0.2 or faster is refused even
    // right beside the baby.
    if (glm::length(Velocity) >= GiveSpeed)
        return false;
    Engine::Vector2 baby(puppet.GetNode().Position());
    Engine::Vector2 position = Position();
    if (glm::distance(position, baby) <= GiveReach)
        return true;
    if (Velocity.y <= GiveDrop)
        return false;
    // A hop set by Release has no sideways speed, which counts as heading right, so it still
    // passes when the baby is to the right.
    return HeadsToward(Velocity.x, position.x, baby.x);
}

// ---- Giving and opening

void Gift::Give(BabyPuppet::Puppet& puppet) {
    if (KavoTouch::TouchArea* area = GetTouchArea())
        area->SetEnabled(false);
    // A touch left in place would make OnUpdate overwrite the arc's velocity with the drag.
    m_Touch.reset();
    GiveGiftToPuppet(puppet);
}

// Does nothing for a gift that starts unwrapped; such a gift brings its own way to the baby by
// overriding this.
void Gift::GiveGiftToPuppet(BabyPuppet::Puppet& puppet) {
    if (!StartUnwrapped())
        StartRoutine(MoveAsync(Engine::Ref<BabyPuppet::Puppet>(&puppet)), MOVE_ROUTINE);
}

// Rises to the peak and falls from it under Gravity, with the sideways speed spread evenly over
// both parts. Between ends of equal height the rise is 0.7, so up is 0.07 and each half takes 20
// frames; a target 2 units away then needs 0.05 sideways per frame. ArcRise keeps both roots above
// zero, and so the divisor too.
int Gift::SetTrajectory(Engine::Vector2 target) {
    Engine::Vector2 position = Position();
    float peak = std::max(target.y, position.y) + ArcRise;
    float up = std::sqrt((peak - position.y) * 2 * Gravity);
    float timeUp = up / Gravity;
    float timeDown = std::sqrt((peak - target.y) * 2 / Gravity);
    float frames = timeUp + timeDown;
    Velocity = {(target.x - position.x) / frames, up};
    return static_cast<int>(frames);
}

Engine::Routine Gift::MoveAsync(Engine::Ref<BabyPuppet::Puppet> puppet) {
    if (!puppet)
        co_return;
    // The aim is taken once, before the first wait, so the arc does not follow a baby that moves,
    // and the puppet is not needed during the flight.
    Engine::Vector2 target = Engine::Vector2(puppet->GetNode().Position()) - Engine::Vector2(0, 0.1f);
    int frames = SetTrajectory(target);
    for (int i = 0; i < frames; ++i)
        co_await Engine::NextFrame();
    // Reads the landing speed, so it must come before Velocity is cleared. IsOpening then turns
    // gravity off, which leaves the gift hanging at the baby.
    SquishOnLand(std::abs(Velocity.y * 3));
    IsOpening = true;
    Velocity = Engine::Vector2(0.0f);
    if (!StartUnwrapped())
        PlaySound("Land");
    OnUnwrap.Raise(*this);
    if (Giftbox* box = m_Giftbox.Get())
        box->StartParticles(BoxParticleDelay);
    StartRoutine(ScaleDownAndKillAsync(), SHRINK_ROUTINE);
}

Engine::Routine Gift::ScaleDownAndKillAsync() {
    co_await Engine::Seconds(BoxShrinkDelay);
    // The spring writes the same scale every frame and would undo the shrinking.
    ShouldSquish = false;
    for (float timer = 0;;) {
        if (timer >= BoxShrinkTime)
            break;
        timer += Engine::Time::DeltaTime();
        if (Engine::Node* node = RendererNode())
            node->SetLocalScale(Engine::Vector3(Engine::Math::Lerp(1, 0, timer / BoxShrinkTime)));
        co_await Engine::NextFrame();
    }
    m_Giftbox = nullptr;
}

void Gift::Wrap(Giftbox& giftbox) {
    Engine::Node& node = GetNode();
    // SpawnGift has already cloned the box under this gift, so the loop switches the box off as
    // well; that is why the box is switched on again at the end.
    for (size_t i = 0; i < node.ChildCount(); ++i)
        node.Child(i).SetActive(false);
    m_Giftbox = &giftbox;
    Engine::Node& box = giftbox.GetNode();
    box.SetParent(&node, false);
    box.SetLocalPosition({0, 0, -1});
    box.SetActive(true);
}

Engine::RoutineHandle Gift::Open() {
    IsOpening = false;
    WasOpened = true;
    ActivateContents();
    return StartRoutine(OpenAsync(), OPEN_ROUTINE);
}

void Gift::ActivateContents() {
    if (Engine::Node* node = RendererNode())
        node->SetActive(true);
}

// The plain opening removes the gift at once. The co_return is what makes this body a coroutine,
// though it never waits.
Engine::Routine Gift::OpenAsync() {
    Engine::Node::Destroy(GetNode());
    co_return;
}

// ---- Frame

void Gift::OnWake() {
    OffscreenTimer = OffscreenKillTime;
    m_LookTarget = &GetNode();
    ShouldSquish = true;
}

void Gift::OnUpdate() {
    if (WasOpened)
        return;
    // Drag replaces the velocity rather than adding to it, so no fall builds up while held, and
    // the last value stays as the throw on release. A gap of 1 unit gives 0.2, already GiveSpeed.
    if (m_Touch)
        Velocity = DragResponse * (WorldPointForTouch(*m_Touch) - GrabPoint());
    else if (!IsOpening)
        Velocity.y -= Gravity;

    // The floor is taken before the move: the table top while the gift's bottom is over it, else far below.
    // A bottom that was put on the table reads back a hair lower in floats, so the test allows for that.
    Engine::Vector2 position = Position();
    float height = Height();
    // Judged after the move, a falling gift whose step carried its bottom past the table top would
    // count as below it and drop through.
    float floor = FloorY;
    if (position.x <= TableCorner.x && position.y - height >= TableCorner.y - TableTolerance)
        floor = TableCorner.y;
    position += Velocity;
    SetPosition(position);
    if (!m_Touch && position.y - height < floor) {
        SetPosition({position.x, floor + height});
        SquishOnLand(std::abs(Velocity.y * 3));
        Velocity = Engine::Vector2(0.0f);
    }

    Engine::Renderer* renderer = GetRenderer();
    // A gift nobody has touched yet never counts as out of view, so a new one is not discarded for
    // arriving unseen.
    bool outOfView = WasGrabbed && !IsOpening && renderer && !renderer->IsVisible();
    if (!m_Touch && outOfView) {
        OffscreenTimer -= Engine::Time::DeltaTime();
        // The timer is not refilled here, so the event comes again each frame the gift stays out
        // of view.
        if (OffscreenTimer <= 0)
            OnDiscard.Raise(*this);
    } else {
        OffscreenTimer = OffscreenKillTime;
    }

    if (ShouldSquish) {
        // Speed is updated first, then the squish. A push of 0.12 from rest gives a squish of
        // 0.102 after one frame and about 0.182 after two.
        SquishVelocity = (SquishVelocity - SquishStiffness * Squish()) * SquishDamping;
        SetSquish(Squish() + SquishVelocity);
    }
}

}  // namespace Pudlet::Birthday
