/*
 * Carries a knocked piece through its return: out of the garden, parked far off, and back on its
 * spot once that is out of view. Subclasses supply the boxes and the respawn, and ReturnAsync
 * decides when to use them by asking once a frame.
 */
#include "pudlet/activities/swing/swing_knockable.h"

#include "foundation/touch/camera_utils.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/activities/swing/swing_background.h"
#include "pudlet/activities/swing/swing_boxes.h"
#include "pudlet/activities/swing/swing_scene_controller.h"

namespace Pudlet::Swing {

Engine::Rigidbody2D* SwingKnockable::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

Engine::Camera* SwingKnockable::GetCamera() {
    if (!m_Camera)
        m_Camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    return m_Camera.Get();
}

SwingSceneController* SwingKnockable::SceneController() {
    return Engine::CachedInParent(m_SceneController, GetNode());
}

void SwingKnockable::OnStart() {
    // Has to be read before Respawn, which puts the piece back on this spot.
    RespawnPosition = GetNode().Position();
    Respawn();
}

void SwingKnockable::MakeKinematic() {
    if (Engine::Rigidbody2D* body = Body()) {
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        // A kinematic body still moves with the velocity it has, so without clearing both the
        // piece would drift away from where it is put.
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
    }
}

Engine::Routine SwingKnockable::ReturnAsync() {
    while (true) {
        SwingSceneController* scene = SceneController();
        SwingBackground* background = scene ? scene->GetBackground() : nullptr;
        // Without a scene or background there is nothing to leave, so the piece is parked at once.
        if (!background || !SwingBoxes::IsOverBackground(FlightBounds(), background->Bounds()))
            break;
        co_await Engine::NextFrame();
    }
    MakeKinematic();
    // The node has not moved yet, so OnParked still sees it where it left the garden.
    OnParked();
    GetNode().SetPosition(PARKED);
    while (true) {
        Engine::Camera* camera = GetCamera();
        // The test uses the box at the spot, not at the parked place, so the piece does not pop up
        // in view. Without a camera it comes back at once.
        if (!camera || !RespawnBounds().Intersects(SwingBoxes::CameraBounds(*camera)))
            break;
        co_await Engine::NextFrame();
    }
    Respawn();
}

}  // namespace Pudlet::Swing
