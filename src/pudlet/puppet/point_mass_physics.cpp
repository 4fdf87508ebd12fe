/*
 * Simulates ropes as points joined by distance links, with speed held as the gap between the
 * current and previous positions. A step first moves the listed masses by their own motion plus
 * gravity or a finger, then runs passes in which a mass drops torn links, solves the rest and
 * reapplies its pin. Links correct positions directly, so their corrections turn into motion at
 * the next step. Masses must be initialised before the links that join them.
 */
#include "pudlet/puppet/point_mass_physics.h"

#include <algorithm>
#include <cmath>

#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/assets/template.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/edge_collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/node.h"

namespace Pudlet {

constexpr float DEGREES_PER_RADIAN = 57.29578f;

ENGINE_REGISTER(KavoPhysics, "Pudlet.KavoPhysics");
ENGINE_REGISTER(KavoPointMass, "Pudlet.KavoPointMass");
ENGINE_REGISTER(KavoLink, "Pudlet.KavoLink");
ENGINE_REGISTER(RopeCreator, "Pudlet.RopeCreator");

void KavoPhysics::Describe(Engine::Schema<KavoPhysics>& schema) {
    schema.Field("SelfControlled", &KavoPhysics::SelfControlled);
    schema.Field("ConstraintAccuracy", &KavoPhysics::ConstraintAccuracy);
    schema.Field("Gravity", &KavoPhysics::Gravity);
    schema.Field("Damping", &KavoPhysics::Damping);
}

void KavoPointMass::Describe(Engine::Schema<KavoPointMass>& schema) {
    schema.Field("Mass", &KavoPointMass::Mass);
    schema.Field("PinHere", &KavoPointMass::PinHere);
    schema.Field("PinToParent", &KavoPointMass::PinToParent);
    schema.Field("PinToTransform", &KavoPointMass::PinToTransform);
    schema.Field("Grabbable", &KavoPointMass::Grabbable);
    schema.Field("TouchGrabDistance", &KavoPointMass::TouchGrabDistance);
}

void KavoLink::Describe(Engine::Schema<KavoLink>& schema) {
    schema.Field("EditorLineRenderer", &KavoLink::EditorLineRenderer);
    schema.Field("P1", &KavoLink::P1);
    schema.Field("P2", &KavoLink::P2);
    schema.Field("Stiffness", &KavoLink::Stiffness);
    schema.Field("Tearable", &KavoLink::Tearable);
    schema.Field("TearDistance", &KavoLink::TearDistance);
    schema.Field("ShowLink", &KavoLink::ShowLink);
    schema.Field("EdgeCollider", &KavoLink::EdgeCollider);
}

void RopeCreator::Describe(Engine::Schema<RopeCreator>& schema) {
    schema.Field("PhysicsController", &RopeCreator::PhysicsController);
    schema.Field("StartTransform", &RopeCreator::StartTransform);
    schema.Field("TargetTransform", &RopeCreator::TargetTransform);
    schema.Field("RopeSegments", &RopeCreator::RopeSegments);
    schema.Field("RopeSlack", &RopeCreator::RopeSlack);
    schema.Field("LinkStiffness", &RopeCreator::LinkStiffness);
    schema.Field("AttachEndpoint", &RopeCreator::AttachEndpoint);
    schema.Operation("CreateAnchoredRope", &RopeCreator::CreateAnchoredRope);
}

// The world

void KavoPhysics::OnStart() {
    for (KavoPointMass* mass : GetNode().GetComponentsInChildren<KavoPointMass>())
        m_PointMasses.emplace_back(mass);
    for (KavoLink* link : GetNode().GetComponentsInChildren<KavoLink>())
        m_Links.emplace_back(link);
    // Masses go first because a link measures its resting length from CurrentPosition, which a
    // mass fills in during its own Initialize.
    for (auto& mass : m_PointMasses)
        mass->Initialize(*this);
    for (auto& link : m_Links)
        link->Initialize();
    Init();
}

void KavoPhysics::OnLateUpdate() {
    if (!SelfControlled)
        return;
    UpdatePhysics();
    UpdateLinkRendering();
}

// All masses move before the first constraint pass, so links compare positions from the same step.
// A ConstraintAccuracy of zero or less moves the masses but solves no links and applies no pins.
void KavoPhysics::UpdatePhysics() {
    float step = Engine::Time::FixedDeltaTime();
    std::erase_if(m_PointMasses, [](const Engine::Ref<KavoPointMass>& mass) { return !mass; });
    // Looping over a copy keeps the loops valid if an override changes the list; a mass may still
    // go midway, so each use checks again.
    std::vector<Engine::Ref<KavoPointMass>> masses = m_PointMasses;
    for (auto& mass : masses)
        if (KavoPointMass* alive = mass.Get())
            alive->UpdatePhysics(step, Gravity);
    for (int pass = 0; pass < ConstraintAccuracy; ++pass)
        for (auto& mass : masses)
            if (KavoPointMass* alive = mass.Get()) {
                // Resetting inside the mass loop lets a link be solved again on its other end's
                // turn: with five passes, up to ten times a step.
                alive->ResetLinks();
                alive->SolveConstraints();
            }
}

void KavoPhysics::UpdateLinkRendering() {
    for (auto& link : m_Links)
        if (KavoLink* alive = link.Get())
            alive->UpdateLineRenderer();
}

void KavoPhysics::ForgetLink(KavoLink& link) {
    std::erase(m_Links, Engine::Ref<KavoLink>(&link));
}

Engine::Node* KavoPhysics::Instantiate(const char* guid, const char* what) {
    auto reference = std::make_shared<KavoCore::Resources::ResourceReference>();
    reference->SetGuid(std::string(guid));
    auto request = KavoCore::Resources::ResourceReferenceLoader::Load<Engine::Template>(reference.get());
    if (!request->Error().empty()) {
        Engine::Log::Error("Could not load {} prefab: {}", what, request->Error());
        return nullptr;
    }
    auto found = request->As<Engine::Template>();
    if (!found) {
        Engine::Log::Error("Could not load {} prefab: {}", what, "not an object template");
        return nullptr;
    }
    return &found->Instantiate(&GetNode());
}

KavoPointMass* KavoPhysics::CreatePointMass(Engine::Node* existingMass) {
    if (existingMass)
        return existingMass->GetComponent<KavoPointMass>();
    Engine::Node* node = Instantiate(POINT_MASS_TEMPLATE, "PointMass");
    return node ? node->GetComponent<KavoPointMass>() : nullptr;
}

KavoLink* KavoPhysics::CreateLink() {
    Engine::Node* node = Instantiate(LINK_TEMPLATE, "Link");
    return node ? node->GetComponent<KavoLink>() : nullptr;
}

KavoLink* KavoPhysics::LinkPoints(KavoPointMass& point1, KavoPointMass& point2, float stiffness) {
    KavoLink* link = CreateLink();
    if (!link)
        return nullptr;
    m_Links.emplace_back(link);
    link->LinkPoints(point1, point2, stiffness);
    return link;
}

// Point masses

void KavoPointMass::OnEnable() {
    if (Grabbable)
        if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
            dispatcher->Add(this, TOUCH_PRIORITY, true);
}

void KavoPointMass::OnDisable() {
    // A finger still holding the mass would never let go once nobody listens for it.
    if (Touch) {
        // The hook runs before the touch is dropped, so an override can still read Touch.
        TouchEnded();
        Touch.reset();
    }
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

// Starts the mass at rest by making both positions equal. The pin is chosen in order: a fixed
// point, a given node, then the parent. A given node draws the mass exactly onto itself, while a
// parent keeps the starting distance: parent at x 2 and mass at x 5 give an offset of 3.
void KavoPointMass::Initialize(KavoPhysics& physicsController) {
    m_PhysicsController = &physicsController;
    CurrentPosition = PreviousPosition = GetNode().Position();
    Acceleration = Engine::Vector3(0.0f);
    if (PinHere) {
        PinPosition = CurrentPosition;
    } else if (PinToTransform) {
        Offset = Engine::Vector3(0.0f);
    } else if (PinToParent && GetNode().Parent()) {
        PinToTransform = GetNode().Parent();
        Offset = GetNode().Position() - GetNode().Parent()->Position();
    }
    m_Body = GetNode().GetComponent<Engine::Rigidbody2D>();
    Init();
}

void KavoPointMass::PinTo(Engine::Node& node) {
    PinTo(node, Engine::Vector3(0.0f));
}

void KavoPointMass::PinTo(Engine::Node& node, Engine::Vector3 offset) {
    PinToTransform = &node;
    Offset = offset;
}

void KavoPointMass::PinTo(Engine::Vector3 point) {
    PinHere = true;
    PinPosition = point;
}

void KavoPointMass::Pin() {
    PinTo(CurrentPosition);
}

void KavoPointMass::AddLink(KavoLink& link) {
    m_Links.emplace_back(&link);
}

// The link is queued, not erased, because Solve calls this while SolveConstraints is walking
// m_Links. Repeated requests for the same link queue it once.
void KavoPointMass::RemoveLink(KavoLink& link) {
    Engine::Ref<KavoLink> ref(&link);
    bool listed = std::find(m_Links.begin(), m_Links.end(), ref) != m_Links.end();
    bool queued = std::find(m_LinksToRemove.begin(), m_LinksToRemove.end(), ref) != m_LinksToRemove.end();
    if (listed && !queued)
        m_LinksToRemove.push_back(ref);
}

void KavoPointMass::ResetLinks() {
    for (const auto& link : m_Links)
        if (KavoLink* alive = link.Get())
            alive->WasSolved = false;
}

void KavoPointMass::SolveConstraints() {
    // A torn link is queued at both ends. The first end to get here destroys it, and the mark
    // keeps the second from doing so again.
    while (!m_LinksToRemove.empty()) {
        Engine::Ref<KavoLink> link = m_LinksToRemove.front();
        m_LinksToRemove.erase(m_LinksToRemove.begin());
        std::erase(m_Links, link);
        if (KavoLink* alive = link.Get()) {
            if (KavoPhysics* world = m_PhysicsController.Get())
                world->ForgetLink(*alive);
            if (!alive->IsMarkedForDestroy())
                Engine::Node::Destroy(alive->GetNode());
        }
    }
    // The other end of a link torn this frame may still list it; a destroyed link reads as none.
    std::erase_if(m_Links, [](const Engine::Ref<KavoLink>& link) { return !link || link->IsMarkedForDestroy(); });
    for (size_t i = 0; i < m_Links.size(); ++i)
        if (KavoLink* link = m_Links[i].Get())
            link->Solve();
    // Pins come after the links and override what the links did to this mass. With both kinds set,
    // the node wins because it is written last.
    if (PinHere)
        CurrentPosition = PinPosition;
    if (Engine::Node* pin = PinToTransform.Get())
        CurrentPosition = pin->Position() + Offset;
    if (Engine::Rigidbody2D* body = m_Body.Get()) {
        body->MovePosition(Engine::Vector2(CurrentPosition));
    } else {
        Engine::Node& node = GetNode();
        node.SetPosition({CurrentPosition.x, CurrentPosition.y, node.Position().z});
        CurrentPosition = node.Position();
    }
}

// Next position = current + damped last move + half the acceleration times dt squared. From rest,
// with gravity -10 and dt 0.02, y changes by 0.5 * 0.0004 * -10 = -0.002. A held mass gets no
// gravity.
void KavoPointMass::UpdatePhysics(float dt, float gravity) {
    if (Touch)
        MoveTowardTouch();
    else
        ApplyForce(0.0f, Mass * gravity);
    float damping = m_PhysicsController ? m_PhysicsController->Damping : 1.0f;
    Engine::Vector3 v = (CurrentPosition - PreviousPosition) * damping;
    Engine::Vector3 next{CurrentPosition.x + v.x + dt * dt * 0.5f * Acceleration.x,
                         CurrentPosition.y + v.y + dt * dt * 0.5f * Acceleration.y, GetNode().Position().z};
    Acceleration = Engine::Vector3(0.0f);
    PreviousPosition = CurrentPosition;
    CurrentPosition = next;
    if (Engine::Rigidbody2D* body = m_Body.Get())
        body->MovePosition(Engine::Vector2(next));
}

// Adds to an acceleration that UpdatePhysics uses once and clears, so a lasting force must be
// applied again for each step. Gravity arrives multiplied by Mass and is divided by it here, so
// positive masses fall alike; a mass of zero or less takes no force.
void KavoPointMass::ApplyForce(float fx, float fy) {
    if (Mass <= 0.0f)
        return;
    if (fx != 0.0f)
        Acceleration.x += fx / Mass;
    if (fy != 0.0f)
        Acceleration.y += fy / Mass;
}

Engine::Vector3 KavoPointMass::TouchWorldPoint(const KavoTouch::Touch& touch) const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return CurrentPosition;
    float depth = GetNode().Position().z - camera->GetNode().Position().z;
    Engine::Vector3 world = camera->ScreenToWorldPoint({touch.Position(), depth});
    return {world.x, world.y, GetNode().Position().z};
}

// Leads the mass by rewriting its previous position, which UpdatePhysics then reads as speed. With
// a gap of 2, damping 1 and no other force, the next step covers 0.45 * 2 = 0.9; the earlier speed
// is discarded.
void KavoPointMass::MoveTowardTouch() {
    Engine::Vector3 target = TouchWorldPoint(*Touch) + Offset;
    Engine::Vector3 gap = target - CurrentPosition;
    if (glm::dot(gap, gap) == 0.0f)
        PreviousPosition = target;
    else
        PreviousPosition = CurrentPosition - TOUCH_LEAD * gap;
    if (Engine::Rigidbody2D* body = m_Body.Get())
        body->SetVelocity({0.0f, 0.0f});
}

bool KavoPointMass::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Touch)
        return false;
    Engine::Vector3 point = TouchWorldPoint(*touch);
    Engine::Vector2 gap = Engine::Vector2(point) - Engine::Vector2(CurrentPosition);
    // Distance counts in x and y, and a touch at exactly TouchGrabDistance is refused.
    if (glm::length(gap) >= TouchGrabDistance)
        return false;
    Offset = Engine::Vector3(0.0f);
    Touch = touch;
    TouchBegan();
    return true;
}

void KavoPointMass::EndTouch(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Another finger ending or being cancelled must not release the one that holds the mass.
    if (Touch != touch)
        return;
    TouchEnded();
    Touch.reset();
}

void KavoPointMass::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    EndTouch(touch);
}

void KavoPointMass::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    EndTouch(touch);
}

// Links

void KavoLink::LinkPoints(KavoPointMass& p1, KavoPointMass& p2, float stiffness) {
    P1 = &p1;
    P2 = &p2;
    Stiffness = stiffness;
    Initialize();
}

void KavoLink::Initialize() {
    KavoPointMass* p1 = P1.Get();
    KavoPointMass* p2 = P2.Get();
    if (!p1 || !p2) {
        Engine::Log::Write(Engine::LogType::Warning, this, "WARNING: A Link has a null Point Mass.");
        if (Engine::LineRenderer* line = EditorLineRenderer.Get())
            line->SetEnabled(false);
        SetEnabled(false);
        return;
    }
    WasSolved = false;
    // The angle points from P2 to P1, so P1 straight above P2 gives 90 degrees; z plays no part in
    // the length.
    Engine::Vector3 d = p1->CurrentPosition - p2->CurrentPosition;
    InitialRotation = Rotation = std::atan2(d.y, d.x) * DEGREES_PER_RADIAN;
    RestingDistance = glm::length(Engine::Vector2(d));
    p1->AddLink(*this);
    p2->AddLink(*this);
}

void KavoLink::Solve() {
    KavoPointMass* p1 = P1.Get();
    KavoPointMass* p2 = P2.Get();
    if (WasSolved || !p1 || !p2 || !Enabled())
        return;
    Engine::Vector2 diff = Engine::Vector2(p1->CurrentPosition - p2->CurrentPosition);
    float d = glm::length(diff);
    // TearDistance is compared with the whole distance between the ends, not with the stretch
    // beyond the resting length. A tearing link leaves both positions alone.
    if (Tearable && d > TearDistance) {
        p1->RemoveLink(*this);
        p2->RemoveLink(*this);
        return;
    }
    // Ends on one spot have no direction to be pushed apart along.
    if (d == 0.0f) {
        WasSolved = true;
        return;
    }
    bool pinned1 = p1->PinHere || p1->PinToTransform.IsAlive();
    bool pinned2 = p2->PinHere || p2->PinToTransform.IsAlive();
    float w1, w2;
    // A pinned end stays put and the other takes the whole correction, without Stiffness. If both
    // are pinned, P2 is shifted here and its own pin puts it back in SolveConstraints.
    if (pinned1) {
        w1 = 0;
        w2 = 1;
    } else if (pinned2) {
        w1 = 1;
        w2 = 0;
    } else {
        // The lighter end moves further: masses 1 and 3 with Stiffness 0.9 give w1 = 0.75 * 0.9 =
        // 0.675 and w2 = 0.225.
        float i1 = 1.0f / p1->Mass;
        float i2 = 1.0f / p2->Mass;
        w1 = i1 / (i1 + i2) * Stiffness;
        w2 = Stiffness - w1;
    }
    // Negative when stretched, which draws the ends together. Resting length 2 and distance 3 give
    // r = -1/3; with the weights 0.675 and 0.225 the ends move by those amounts and the distance
    // becomes 2.1.
    float r = (RestingDistance - d) / d;
    p1->CurrentPosition += Engine::Vector3(r * w1 * diff, 0.0f);
    p2->CurrentPosition -= Engine::Vector3(r * w2 * diff, 0.0f);
    WasSolved = true;
}

// Expects one of the link's own ends: a mass that is not P1 is answered with P1.
KavoPointMass* KavoLink::GetOtherPointMass(const KavoPointMass& pointMass) const {
    return P1.Get() == &pointMass ? P2.Get() : P1.Get();
}

void KavoLink::UpdateLineRenderer() {
    Engine::LineRenderer* line = EditorLineRenderer.Get();
    // A link missing an end has nothing to be drawn between.
    if (!line || !IsWhole() || !Enabled())
        return;
    line->SetPosition(0, P1->Transform().Position());
    line->SetPosition(1, P2->Transform().Position());
}

// Authoring

void RopeCreator::CreateAnchoredRope() {
    Engine::Node* start = StartTransform.Get();
    KavoPhysics* world = PhysicsController.Get();
    if (!start)
        return;
    GetNode().SetPosition(start->Position());
    if (RopeSegments <= 0 || !world)
        return;
    Engine::Vector3 from = start->Position();
    Engine::Vector3 to = TargetTransform ? TargetTransform->Position() : from;
    KavoPointMass* previous = nullptr;
    // Five segments make five masses and four links: from x 0 to x 8, t runs 0, 0.25, 0.5, 0.75, 1
    // and each link rests at length 2.
    for (int i = 0; i < RopeSegments; ++i) {
        // One segment is a single point at the start.
        float t = RopeSegments > 1 ? static_cast<float>(i) / static_cast<float>(RopeSegments - 1) : 0.0f;
        KavoPointMass* mass = world->CreatePointMass();
        if (!mass)
            return;
        mass->GetNode().SetParent(&GetNode(), true);
        mass->GetNode().SetPosition(from + (to - from) * t);
        if (i == 0) {
            mass->PinTo(*start);
            mass->Initialize(*world);
        } else {
            // This must follow the placing and precede the linking: it copies the node's position
            // into CurrentPosition, from which the link takes its length.
            mass->Initialize(*world);
            if (KavoLink* link = world->LinkPoints(*previous, *mass, LinkStiffness))
                link->GetNode().SetParent(&GetNode(), true);
            if (i == RopeSegments - 1 && AttachEndpoint && TargetTransform)
                mass->PinTo(*TargetTransform);
        }
        previous = mass;
    }
}

}  // namespace Pudlet
