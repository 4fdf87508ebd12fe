/*
 * Scrolls the strip from one finger and updates the babies on it each frame. Touch callbacks only
 * take or drop the finger; OnUpdate does the moving. Its first step applies ScrollSpeed and its
 * last adds the babies' edge scroll to it for the next frame, so the order of the steps matters.
 * OnGrabBaby and OnReleaseBaby keep m_Grabbed for the socket hints, and a release also looks for a
 * socket to take the baby.
 */
#include "pudlet/puppet/sandbox/puppet_world_controller.h"

#include <algorithm>
#include <cmath>

#include "foundation/touch/touch_dispatcher.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/sandbox/baby.h"
#include "pudlet/puppet/sandbox/baby_socket.h"
#include "pudlet/puppet/sandbox/puppet_world.h"

namespace Pudlet::PuppetWorld {

constexpr float STOPPED_SCROLL = 0.001f;

ENGINE_REGISTER(PuppetWorldController, "Pudlet.PuppetWorld.PuppetWorldController");

void PuppetWorldController::Describe(Engine::Schema<PuppetWorldController>& schema) {
    schema.Field("DragResponse", &PuppetWorldController::DragResponse);
    schema.Field("Friction", &PuppetWorldController::Friction);
}

PuppetWorld* PuppetWorldController::World() {
    return Engine::CachedOnNode(m_World, GetNode());
}

void PuppetWorldController::OnEnable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, TOUCH_PRIORITY, true);
}

void PuppetWorldController::OnDisable() {
    Touch.reset();
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

Engine::Vector2 PuppetWorldController::TouchWorldPoint(const KavoTouch::Touch& touch) {
    PuppetWorld* world = World();
    Engine::Camera* camera = world ? world->Camera.Get() : nullptr;
    // The answer is then GrabPoint itself, so a drag measures zero distance and the strip stays
    // still.
    if (!camera)
        return GrabPoint;
    return Engine::Vector2(camera->ScreenToWorldPoint({touch.Position(), 0.0f}));
}

bool PuppetWorldController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
    return true;
}

void PuppetWorldController::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    GrabPoint = TouchWorldPoint(*touch);
    ScrollSpeed = 0;
    Touch = touch;
}

void PuppetWorldController::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Another finger's end must not drop the one that holds the strip.
    if (Touch == touch)
        Touch.reset();
}

void PuppetWorldController::OnGrabBaby(Baby& baby) {
    if (std::find(m_Grabbed.begin(), m_Grabbed.end(), &baby) == m_Grabbed.end())
        m_Grabbed.push_back(&baby);
}

void PuppetWorldController::OnReleaseBaby(Baby& baby) {
    std::erase(m_Grabbed, &baby);
    DetectBabySockets(baby);
}

void PuppetWorldController::DetectBabySockets(Baby& baby) {
    PuppetWorld* world = World();
    if (!world)
        return;
    // If two sockets accept in turn, the baby ends in the later one; if none does, it stays as it
    // was.
    for (BabySocket* socket : world->GetEnabledSockets())
        if (socket->CanAttachBaby(baby)) {
            // Each accepting socket takes the baby in turn; the one it leaves must not keep it.
            baby.RemoveFromSocket();
            baby.AttachToSocket(*socket);
        }
}

void PuppetWorldController::OnUpdate() {
    UpdateScroll();
    UpdateBabies();
    UpdateSocketHints();
    UpdateAutoScroll();
}

void PuppetWorldController::UpdateScroll() {
    PuppetWorld* world = World();
    if (!world)
        return;
    if (Touch) {
        float d = TouchWorldPoint(*Touch).x - GrabPoint.x;
        // With DragResponse 0.5 and a gap of 2, the speed is 1 and GrabPoint follows by 1, leaving
        // a gap of 1 if the finger's world point has not moved.
        ScrollSpeed = DragResponse * d;
        GrabPoint.x += ScrollSpeed;
    } else {
        // Friction 0.1 takes a speed of 0.5 to 0.45, then 0.405; below STOPPED_SCROLL it snaps to
        // zero.
        ScrollSpeed *= std::clamp(1.0f - Friction, 0.0f, 1.0f);
        if (std::abs(ScrollSpeed) < STOPPED_SCROLL)
            ScrollSpeed = 0;
    }
    world->SetScroll(world->Scroll() + ScrollSpeed);
}

void PuppetWorldController::UpdateBabies() {
    PuppetWorld* world = World();
    if (!world)
        return;
    for (Baby* baby : world->Babies()) {
        // A carried baby is wrapped first, so that its update starts from the wrapped position.
        if (baby->IsGrabbed())
            world->WrapBaby(*baby);
        baby->ApplyUpdate();
    }
    world->WrapBabies();
}

void PuppetWorldController::UpdateSocketHints() {
    PuppetWorld* world = World();
    if (!world)
        return;
    for (BabySocket* socket : world->GetEnabledSockets())
        socket->UpdateHint(m_Grabbed, world->CameraRect());
}

void PuppetWorldController::UpdateAutoScroll() {
    PuppetWorld* world = World();
    if (!world)
        return;
    // Summed afresh each frame. While a finger holds the strip, UpdateScroll overwrites
    // ScrollSpeed, so this sum moves the strip only when nothing holds it.
    AutoScroll = 0;
    for (Baby* baby : world->Babies())
        AutoScroll += baby->EdgeScroll();
    ScrollSpeed += AutoScroll;
}

}  // namespace Pudlet::PuppetWorld
