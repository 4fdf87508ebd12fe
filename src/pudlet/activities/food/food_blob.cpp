/*
 * Moves one blob of food frame by frame and reports what happens to it through its delegates.
 * Until m_Activated is set the physics alone moves it; after that m_Velocity does, through the
 * body while in the bowl and directly on the node once m_RemovedFromBowl is set. Touch callbacks
 * set the held touch and the flags, and a release at the mouth can end the blob at once. OnUpdate
 * does the motion, then the link, then the mouth and face tests; OnLateUpdate shapes the mesh from
 * the velocity.
 */
#include "pudlet/activities/food/food_blob.h"

#include <cmath>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_area.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/food/blob_drip.h"
#include "pudlet/activities/food/bowl_controller.h"
#include "pudlet/activities/food/face_food_overlay.h"
#include "pudlet/activities/food/food_scene_controller.h"
#include "pudlet/activities/food/puppet_master.h"
#include "pudlet/activities/food/stretch_along_motion.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::Food {

ENGINE_REGISTER(FoodBlob, "Pudlet.Food.FoodBlob");

namespace {

constexpr float LIFT_Z = 2.5f;                   // units toward the camera once out of the bowl
constexpr float FLICK_SPEED = 0.04f;             // units per frame upward that a release in the bowl keeps
constexpr float CLOSED_MOUTH_LIFT = 0.15f;       // units above the mouth where a closed mouth still takes food
constexpr float CLOSED_MOUTH_RADIUS = 0.25f;     // units
constexpr float BODY_VELOCITY_TO_FRAME = 0.05f;  // the physics' units per second to the look's units per frame
constexpr float LINK_SCALE = 0.8f;
constexpr float LINK_FADE_X = 0.2625f;  // units from the bowl's base at which the link starts to thin
constexpr float LINK_FADE_X_SPAN = 0.0875f;
constexpr float LINK_FADE_Y = 0.6f;
constexpr float LINK_FADE_Y_SPAN = 0.2f;

}  // namespace

void FoodBlob::Describe(Engine::Schema<FoodBlob>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("MeshContainer", &FoodBlob::m_MeshContainer);
    schema.Field("MeshRenderer", &FoodBlob::m_MeshRenderer);
    schema.Field("RotationParent", &FoodBlob::m_RotationParent);
    schema.Field("MetaballMeshTransform", &FoodBlob::m_MetaballMeshTransform);
}

void FoodBlob::SetBlobMesh(std::shared_ptr<Engine::Mesh> mesh) {
    m_BlobMesh = std::move(mesh);
    if (Engine::MeshRenderer* renderer = m_MeshRenderer.Get())
        renderer->SetMesh(m_BlobMesh);
}

// The link to the food below is drawn in the food's colour too.
void FoodBlob::SetBlobMaterial(std::shared_ptr<Engine::Material> material) {
    m_BlobMaterial = std::move(material);
    if (Engine::MeshRenderer* renderer = m_MeshRenderer.Get())
        renderer->SetSharedMaterial(m_BlobMaterial);
    if (Engine::Node* link = m_MetaballMeshTransform.Get())
        for (Engine::MeshRenderer* renderer : link->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->SetSharedMaterial(m_BlobMaterial);
}

// ---- Derived values

Engine::Vector2 FoodBlob::TouchPosition() const {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!m_Touch || !camera)
        return Engine::Vector2(0.0f);
    return Engine::Vector2(camera->ScreenToWorldPoint(Engine::Vector3(m_Touch->Position(), 0)));
}

// Without a finger this would point from the blob to the world origin, so OnUpdate reads it only
// while m_Touch is set.
Engine::Vector2 FoodBlob::TouchDelta() const {
    return TouchPosition() - Engine::Vector2(GetNode().Position());
}

float FoodBlob::TouchDistance() const {
    return glm::length(TouchDelta());
}

float FoodBlob::DistanceFromBowl() const {
    BowlController* bowl = m_BowlController.Get();
    return bowl ? GetNode().Position().y - bowl->GetNode().Position().y : 0.0f;
}

// The bowl's own scene comes first; a blob without a bowl, or whose bowl has no scene, falls back
// to the current food scene. With no puppet found, the mouth counts as closed and the puppet as
// unwilling to eat.
PuppetMaster* FoodBlob::Driver() const {
    BowlController* bowl = m_BowlController.Get();
    FoodSceneController* scene = bowl ? bowl->SceneController() : nullptr;
    if (!scene)
        scene = FoodSceneController::Current();
    return scene ? scene->GetPuppetMaster() : nullptr;
}

bool FoodBlob::IsMouthOpen() const {
    PuppetMaster* driver = Driver();
    return driver && driver->IsMouthOpen();
}

bool FoodBlob::WillEatFood() const {
    PuppetMaster* driver = Driver();
    return driver && driver->WillEatFood();
}

Engine::Rigidbody2D* FoodBlob::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

void FoodBlob::Raise(const BlobDelegate& event) {
    if (event)
        event(*this);
}

// ---- Touches

void FoodBlob::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The newest finger wins: a second one replaces the first, whose lifting Release then ignores.
    // Grabbed is raised only for food still in the bowl, so catching a blob in the air is silent.
    m_Touch = touch;
    m_Activated = true;
    if (Grabbed && !m_RemovedFromBowl)
        Grabbed(*this);
}

void FoodBlob::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

void FoodBlob::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// Leaving the area does not let go: the blob closes only a quarter of the gap per frame, so a fast
// finger runs ahead of it.
void FoodBlob::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void FoodBlob::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void FoodBlob::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void FoodBlob::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!touch || touch != m_Touch)
        return;
    m_Touch.reset();
    // A willing puppet takes food let go at its mouth even when the mouth is shut. The shut mouth
    // has its own target: a circle of 0.25 units centred 0.15 above the socket, in place of
    // MouthRadius round the socket itself.
    if (m_RemovedFromBowl && WillEatFood()) {
        FaceFoodOverlay* overlay = m_FaceOverlay.Get();
        BabyPuppet::FacePartSocket* mouth = overlay ? overlay->MouthSocket() : nullptr;
        if (mouth) {
            Engine::Vector2 target(mouth->GetNode().Position());
            float radius = overlay->MouthRadius();
            if (!IsMouthOpen()) {
                target.y += CLOSED_MOUTH_LIFT;
                radius = CLOSED_MOUTH_RADIUS;
            }
            if (glm::distance(Engine::Vector2(GetNode().Position()), target) < radius) {
                // Handlers hear TargetAcquired, InMouth and then Deactivated, the same order as
                // for a blob caught in flight.
                Raise(TargetAcquired);
                Raise(InMouth);
                Deactivate();
                return;
            }
        }
    }
    // A slow release hands the blob back to the physics. While held, the velocity is a quarter of
    // the gap to the finger, so 0.04 means a finger 0.16 units above the blob. A faster flick
    // stays activated and keeps its velocity until the blob is out of the bowl, where gravity sets
    // in.
    if (!m_RemovedFromBowl && m_Velocity.y < FLICK_SPEED)
        m_Activated = false;
}

// ---- Life

void FoodBlob::OnStart() {
    if (auto* area = GetNode().GetComponent<KavoTouch::TouchArea>())
        area->SetCamera(Engine::Camera::Main());
    m_Touch.reset();
    m_IsAlive = true;
    m_Velocity = Engine::Vector2(0.0f);
    m_Activated = false;
    m_IsGoingInMouth = false;
    if (Engine::Node* turn = m_RotationParent.Get())
        turn->SetLocalRotation(Engine::Math::Euler(0, 0, Engine::Random::Range(0.0f, 360.0f)));
}

void FoodBlob::Deactivate() {
    // Raised before m_IsAlive is cleared and the node switched off, so handlers still find the
    // blob alive.
    Raise(Deactivated);
    m_IsAlive = false;
    GetNode().SetActive(false);
}

void FoodBlob::MovedOutOfBowl() {
    // A kinematic body is not pushed by other bodies or pulled by the physics' gravity: from here
    // on OnUpdate alone places the blob.
    if (Engine::Rigidbody2D* body = Body())
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    // Flag and depth are set before PickedUp, so handlers see the blob as already out. Nothing in
    // this class clears the flag, so the depth is changed once.
    m_RemovedFromBowl = true;
    Engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, position.z - LIFT_Z});
    Raise(PickedUp);
}

void FoodBlob::OnUpdate() {
    if (!m_IsAlive)
        return;
    Engine::Node& node = GetNode();
    // Food that gets this far up or down ends with Deactivated alone, without a mouth or face
    // event.
    if (std::fabs(node.Position().y) > OUT_OF_BOUNDS) {
        Deactivate();
        return;
    }
    if (m_Activated && !m_RemovedFromBowl && DistanceFromBowl() > BowlController::RADIUS)
        MovedOutOfBowl();
    if (!m_Touch && m_RemovedFromBowl)
        m_Velocity.y -= GRAVITY;
    if (m_Activated) {
        Engine::Rigidbody2D* body = Body();
        if (body)
            body->SetVelocity(Engine::Vector2(0.0f));
        // A finger 0.4 units away gives a step of 0.1; 0.3 then remain and the next step is 0.075,
        // so the blob eases in. On release the last velocity carries on as the throw.
        if (m_Touch)
            m_Velocity = TouchDelta() * TOUCH_RESPONSE;
        Engine::Vector3 position = node.Position();
        Engine::Vector2 next = Engine::Vector2(position) + m_Velocity;
        // In the bowl the physics moves the blob, so that it pushes the others aside; out of it, the blob is
        // placed where it goes.
        if (!m_RemovedFromBowl && body)
            body->MovePosition(next);
        else
            node.SetPosition({next.x, next.y, position.z});
    }
    UpdateLink();
    // Last, because it tests the place just reached and may deactivate the blob.
    CheckTrajectory();
}

void FoodBlob::UpdateLink() {
    Engine::Node* link = m_MetaballMeshTransform.Get();
    BowlController* bowl = m_BowlController.Get();
    Engine::Node* base = bowl ? bowl->BaseBowlPosition() : nullptr;
    if (!link || !base)
        return;
    Engine::Vector3 position = GetNode().Position();
    Engine::Vector3 basePosition = base->Position();
    float dx = std::fabs(position.x - basePosition.x);
    float dy = std::fabs(position.y - basePosition.y);
    // The link has its full 0.8 up to 0.2625 units sideways and 0.6 in height, and is gone at 0.35
    // or 0.8. The two fades multiply: at dx = 0.30625 and dy = 0.7 each is one half, which gives
    // 0.8 * 0.5 * 0.5 = 0.2.
    float scale = LINK_SCALE;
    if (dx > LINK_FADE_X)
        scale = LINK_SCALE * Engine::Math::Lerp(1, 0, (dx - LINK_FADE_X) / LINK_FADE_X_SPAN);
    if (dy > LINK_FADE_Y)
        scale *= Engine::Math::Lerp(1, 0, (dy - LINK_FADE_Y) / LINK_FADE_Y_SPAN);
    link->SetLocalScale(Engine::Vector3(scale));
}

// The flight is predicted with the mouth where it is now. The prediction adds the velocity before it lowers
// it, one step ahead of the blob's own motion, so it runs a little high.
void FoodBlob::CheckTrajectory() {
    if (m_Touch || !m_Activated || !m_RemovedFromBowl)
        return;
    FaceFoodOverlay* overlay = m_FaceOverlay.Get();
    if (!overlay)
        return;
    Engine::Vector2 position(GetNode().Position());
    if (BabyPuppet::FacePartSocket* mouthSocket = overlay->MouthSocket();
        mouthSocket && (IsMouthOpen() || m_IsGoingInMouth)) {
        Engine::Vector2 mouth(mouthSocket->GetNode().Position());
        float radius = overlay->MouthRadius();
        Engine::Vector2 p = position;
        Engine::Vector2 u = m_Velocity;
        for (int i = 0; i < PREDICTION_STEPS; ++i) {
            if (glm::distance(p, mouth) < radius) {
                // Announced once, when the path meets the mouth at step 6 or sooner. From then on
                // m_IsGoingInMouth keeps this prediction running even if the mouth closes, so the
                // catch can still be completed.
                if (i <= ANNOUNCE_STEPS && !m_IsGoingInMouth) {
                    Raise(TargetAcquired);
                    m_IsGoingInMouth = true;
                }
                if (i == 0) {
                    Raise(InMouth);
                    Deactivate();
                }
                // A hit at a later step also ends the check here, so food on course for the mouth
                // does not splat on the part of the face it crosses.
                return;
            }
            p += u;
            u.y -= GRAVITY;
        }
    }
    if (overlay->IsPointOnFace(position)) {
        Raise(DroppedOnFace);
        Deactivate();
    }
}

void FoodBlob::OnLateUpdate() {
    if (!m_IsAlive)
        return;
    Engine::Vector2 v = m_Velocity;
    // While the physics moves the blob, m_Velocity does not describe its motion, so the body's is
    // converted: 2 units per second become 0.1 per frame.
    if (!m_Activated) {
        Engine::Rigidbody2D* body = Body();
        v = body ? body->Velocity() * BODY_VELOCITY_TO_FRAME : Engine::Vector2(0.0f);
    }
    if (Engine::Node* container = m_MeshContainer.Get())
        StretchAlongMotion(*container, m_MeshRenderer.Get(), v);
}

void FoodBlob::UpdateBlobDrips() {
    BlobDrip* drip = GetNode().GetComponentInChildren<BlobDrip>(true);
    if (drip && !drip->IsFree())
        drip->FollowBlob(*this);
}

}  // namespace Pudlet::Food
