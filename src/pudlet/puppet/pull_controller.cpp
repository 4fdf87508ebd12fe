/*
 * Turns touches into pulls on the puppet. A touch that lands on a free handle becomes a hold, and
 * the hold list is the state shared by the touch callbacks and the frame update. The callbacks
 * only add and remove holds; the forces arise in ApplyUpdate, which reads the finger's position
 * from the held touch. There the torso is pulled and integrated first, then the limbs, then the
 * optional lines are moved. A hold ends by touch end, cancellation or disabling, and its handle is
 * released and its line node destroyed with it.
 */
#include "pudlet/puppet/pull_controller.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/render/line_renderer.h"
#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_handle.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(PullController, "Pudlet.BabyPuppet.PullController");

void PullController::Describe(Engine::Schema<PullController>& schema) {
    schema.Base<BaseController>();
    schema.Field("Strength", &PullController::m_Strength);
    schema.Field("DistanceLimit", &PullController::m_DistanceLimit);
    schema.Field("SwallowTouches", &PullController::m_SwallowTouches);
    schema.Field("TouchPriority", &PullController::m_TouchPriority);
    schema.Field("DrawHandleLines", &PullController::m_DrawHandleLines);
    schema.Field("LineMaterial", &PullController::m_LineMaterial);
}

// The flag, not an empty list, marks the search as done, so a controller without handles doesn't
// search again. Handles added below the node after the first call are not picked up.
const std::vector<BodyPartHandle*>& PullController::Handles() {
    if (!m_HandlesGathered) {
        m_Handles = GetNode().GetComponentsInChildren<BodyPartHandle>();
        m_HandlesGathered = true;
    }
    return m_Handles;
}

void PullController::OnEnable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_TouchPriority, m_SwallowTouches);
}

void PullController::OnDisable() {
    // A held touch would never end for us once we stop listening: its handle would stay grabbed for good.
    // Forget every hold quietly (no poke).
    std::vector<Hold> holds = std::move(m_GrabbedHandlesByTouch);
    // A moved-from vector is valid but its content is unspecified, so it is cleared explicitly.
    // The list is thus empty before any handle is released.
    m_GrabbedHandlesByTouch.clear();
    for (Hold& hold : holds) {
        if (BodyPartHandle* handle = hold.Handle.Get())
            handle->Release();
        if (Engine::LineRenderer* line = hold.Line.Get())
            Engine::Node::Destroy(line->GetNode());
    }
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

// The first free handle under the finger wins, in the order of Handles(). Handles already grabbed
// are skipped, so two fingers never share one, and a second finger can reach another handle that
// overlaps it. Returning true means the touch was taken here; false leaves no hold behind.
bool PullController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Without a camera to see the puppet through, no finger can land on it.
    if (!KavoTouch::CameraUtils::FindRootCamera(&GetNode()))
        return false;
    Engine::Vector2 point = WorldPointForTouch(*touch);
    for (BodyPartHandle* handle : Handles()) {
        if (handle->IsGrabbed() || !handle->HitTest(point))
            continue;
        handle->Grab(point);
        GrabHandle(*handle, touch);
        return true;
    }
    return false;
}

// Keeps at most one hold per touch: a touch already in the list gets the new handle and keeps its
// line, otherwise a hold is appended with no line yet.
void PullController::GrabHandle(BodyPartHandle& handle, const std::shared_ptr<KavoTouch::Touch>& touch) {
    for (Hold& hold : m_GrabbedHandlesByTouch)
        if (hold.Touch == touch) {
            hold.Handle = &handle;
            return;
        }
    m_GrabbedHandlesByTouch.push_back({touch, Engine::Ref<BodyPartHandle>(handle), {}});
}

// Nothing to do on a move: the hold shares the Touch object, and the frame update works out its
// world point anew each time.
void PullController::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) {}

// Observers hear of the poke while the hold still exists; the release comes after. If an observer
// disables this controller meanwhile, OnDisable has emptied the list and the release below finds
// nothing.
void PullController::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch->IsTap())
        if (Puppet* puppet = GetPuppet())
            puppet->NotifyObservers([puppet](IPuppetObserver& observer) { observer.OnPokePuppet(*puppet); });
    ReleaseHandleForTouch(*touch);
}

void PullController::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    OnTouchEnded(touch);
}

// Matches by the address of the Touch object, so an unknown touch is ignored. The entry is erased
// last because its handle and line references are still needed for the clean-up.
void PullController::ReleaseHandleForTouch(const KavoTouch::Touch& touch) {
    auto found = std::find_if(m_GrabbedHandlesByTouch.begin(), m_GrabbedHandlesByTouch.end(),
                              [&touch](const Hold& hold) { return hold.Touch.get() == &touch; });
    if (found == m_GrabbedHandlesByTouch.end())
        return;
    if (BodyPartHandle* handle = found->Handle.Get())
        handle->Release();
    if (Engine::LineRenderer* line = found->Line.Get())
        Engine::Node::Destroy(line->GetNode());
    m_GrabbedHandlesByTouch.erase(found);
}

// Eases from the grab point toward a point m_DistanceLimit away in the finger's direction, with
// the finger's distance as progress. With a limit of 100 and a finger 50 away, t is 0.5 and the
// sine ease-out gives about 0.71, so the target lies about 71 units out; from 100 units on it
// stays at 100. A finger exactly on the grab point has no direction, and the zero vector avoids
// dividing by zero.
Engine::Vector2 PullController::FingerTarget(Engine::Vector2 grabPoint, Engine::Vector2 fingerPoint) const {
    Engine::Vector2 d = fingerPoint - grabPoint;
    float length = glm::length(d);
    Engine::Vector2 u = length > 0.0f ? d / length : Engine::Vector2(0.0f);
    float t = std::clamp(length / m_DistanceLimit, 0.0f, 1.0f);
    Engine::Vector3 eased = KavoEasing::Sine::EaseOut(Engine::Vector3(grabPoint, 0.0f),
                                                      Engine::Vector3(grabPoint + m_DistanceLimit * u, 0.0f), t);
    return Engine::Vector2(eased);
}

// The order matters: the torso moves first, the limbs then snap to their sockets and move, and the
// lines are set last, from the grab points of this frame.
void PullController::ApplyUpdate() {
    UpdateTorso();
    UpdateParts();
    UpdateHandleLines();
}

// Adds one impulse per hold to the torso's velocities and integrates once at the end. That last
// step runs without any hold too, which is what brings a released torso back to rest.
void PullController::UpdateTorso() {
    Puppet* puppet = GetPuppet();
    PullTorsoController* torsoController = puppet ? puppet->GetPullTorsoController() : nullptr;
    if (!torsoController)
        return;
    for (Hold& hold : m_GrabbedHandlesByTouch) {
        BodyPartHandle* handle = hold.Handle.Get();
        BodyPart* part = handle ? handle->GetBodyPart() : nullptr;
        if (!part)
            continue;
        Engine::Vector2 g = handle->GrabPoint();
        Engine::Vector2 t = FingerTarget(g, WorldPointForTouch(*hold.Touch));
        if (dynamic_cast<Torso*>(part)) {
            torsoController->PullTowardPoint(g, t, m_Strength, m_Strength);
        } else if (BodyPartSocket* socket = part->Socket()) {
            // Only the part of the pull along the limb, from its socket toward the grab point, reaches the torso.
            Engine::Vector2 s = socket->Position();
            // Example: socket (0,0), grab point (0,10), target (6,14). The limb's direction is
            // (0,1) and the pull (6,4), so 4 units run along the limb and the torso is pulled at
            // the socket toward (0,4). The sideways 6 is left to the limb's own rotation in
            // UpdateParts.
            Engine::Vector2 along = g - s;
            float length = glm::length(along);
            if (length == 0.0f)
                continue;
            Engine::Vector2 m = along / length;
            Engine::Vector2 carried = s + glm::dot(t - g, m) * m;
            torsoController->PullTowardPoint(s, carried, m_Strength, m_Strength);
        }
    }
    torsoController->ApplyUpdate();
}

// Sockets are applied before the pulls because UpdateTorso has just moved the torso. Holds on the
// torso itself are skipped, as they had their effect there, and the closing ApplyUpdate runs with
// or without holds.
void PullController::UpdateParts() {
    Puppet* puppet = GetPuppet();
    PullBodyPartController* partController = puppet ? puppet->GetPullBodyPartController() : nullptr;
    if (!partController)
        return;
    partController->ApplySockets();
    for (Hold& hold : m_GrabbedHandlesByTouch) {
        BodyPartHandle* handle = hold.Handle.Get();
        BodyPart* part = handle ? handle->GetBodyPart() : nullptr;
        if (!part || dynamic_cast<Torso*>(part))
            continue;
        Engine::Vector2 g = handle->GrabPoint();
        Engine::Vector2 t = FingerTarget(g, WorldPointForTouch(*hold.Touch));
        partController->PullPartTowardPoint(*part, g, t, m_Strength);
    }
    partController->ApplyUpdate();
}

void PullController::UpdateHandleLines() {
    if (!m_DrawHandleLines)
        return;
    for (Hold& hold : m_GrabbedHandlesByTouch) {
        BodyPartHandle* handle = hold.Handle.Get();
        if (!handle)
            continue;
        // The line ends at the finger itself, not at the eased target, so it can be longer than
        // the distance limit.
        Engine::LineRenderer& line = GetLineRendererForTouch(hold);
        line.SetPosition(0, Engine::Vector3(handle->GrabPoint(), 0.0f));
        line.SetPosition(1, Engine::Vector3(WorldPointForTouch(*hold.Touch), 0.0f));
    }
}

Engine::Node& PullController::LineContainer() {
    if (!m_LineContainer) {
        Engine::Node& container = Engine::Node::Create("Lines", &GetNode());
        container.SetLocalPosition({0, 0, 0});
        m_LineContainer = &container;
    }
    return *m_LineContainer;
}

// Makes the line on a hold's first drawn frame and stores it in the hold, which both reuses it in
// later frames and lets the release find and destroy its node.
Engine::LineRenderer& PullController::GetLineRendererForTouch(Hold& hold) {
    if (Engine::LineRenderer* line = hold.Line.Get())
        return *line;
    Engine::Node& node = Engine::Node::Create("Line", &LineContainer());
    node.SetLocalPosition({0, 0, 0});
    auto& line = node.AddComponent<Engine::LineRenderer>();
    line.SetUseWorldSpace(true);
    if (m_LineMaterial)
        line.SetSharedMaterial(m_LineMaterial);
    line.SetStartColor(Engine::Color(1.0f));
    line.SetEndColor(Engine::Color(1.0f));
    line.SetStartWidth(1.0f);
    line.SetEndWidth(1.0f);
    // Creates the two points that UpdateHandleLines then overwrites by index.
    line.SetPositions({Engine::Vector3(0.0f), Engine::Vector3(0.0f)});
    hold.Line = &line;
    return line;
}

}  // namespace Pudlet::BabyPuppet
