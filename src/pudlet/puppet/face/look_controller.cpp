/*
 * Eases the face's look point towards a target that is a fixed point, a node or a touch. The
 * LookAt calls choose the target, and each update samples a followed node or touch again before
 * moving the look point part of the way. At most one of the two is followed at a time, so choosing
 * one clears the other. Points written to the face are first put on the look plane.
 */
#include "pudlet/puppet/face/look_controller.h"

#include "foundation/touch/touch.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/face/face.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(LookController, "Pudlet.BabyPuppet.LookController");

void LookController::Describe(Engine::Schema<LookController>& schema) {
    schema.Base<BaseController>();
    schema.Field("LookPlaneDistance", &LookController::LookPlaneDistance);
    schema.Field("LookResponse", &LookController::LookResponse);
}

void LookController::OnStart() {
    // Starting from the current look point keeps the eyes still until a target is chosen.
    LookPointTarget = LookPoint();
}

Engine::Vector3 LookController::LookPoint() {
    Face* face = GetFace();
    return face ? face->LookPoint() : Engine::Vector3(0.0f);
}

void LookController::SetLookPoint(Engine::Vector3 point) {
    if (Face* face = GetFace())
        face->SetLookPoint(ClampedLookPoint(point));
}

Engine::Vector3 LookController::ClampedLookPoint(Engine::Vector3 point) {
    Face* face = GetFace();
    float faceZ = face ? face->Transform().Position().z : 0.0f;
    // Only z is replaced; x and y are not limited. A face at z = 5 with a distance of 2 gives z =
    // 3.
    return {point.x, point.y, faceZ - LookPlaneDistance};
}

void LookController::StopFollowing() {
    LookTransform.Reset();
    LookTouch.reset();
}

void LookController::LookAt(Engine::Vector3 point) {
    StopFollowing();
    LookPointTarget = ClampedLookPoint(point);
}

void LookController::LookAt(Engine::Node& node) {
    LookTouch.reset();
    LookTransform = &node;
    LookPointTarget = ClampedLookPoint(node.Position());
}

void LookController::LookAt(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Clears only the node: ApplyUpdate() passes LookTouch itself by reference, and resetting that
    // first would leave the touch null when it is read below.
    LookTransform.Reset();
    LookTouch = touch;
    LookPointTarget = ClampedLookPoint(Engine::Vector3(WorldPointForTouch(*touch), 0.0f));
}

void LookController::LookImmediate(Engine::Vector3 point) {
    StopFollowing();
    SetLookPoint(point);
    LookPointTarget = ClampedLookPoint(point);
}

void LookController::LookImmediate(Engine::Node& node) {
    LookImmediate(node.Position());
    // Following starts after the jump, because the point overload stops any following.
    LookAt(node);
}

void LookController::LookImmediate(const std::shared_ptr<KavoTouch::Touch>& touch) {
    LookImmediate(Engine::Vector3(WorldPointForTouch(*touch), 0.0f));
    LookAt(touch);
}

void LookController::LookForward() {
    StopFollowing();
    Face* face = GetFace();
    // The face's own x and y mean straight ahead. Its z is off the look plane, but SetLookPoint()
    // corrects that on each write.
    LookPointTarget = face ? face->Transform().Position() : Engine::Vector3(0.0f);
}

void LookController::LookForwardImmediate() {
    LookForward();
    SetLookPoint(LookPointTarget);
}

void LookController::ApplyUpdate() {
    if (Engine::Node* node = LookTransform.Get())
        LookAt(*node);
    else if (LookTouch)
        LookAt(LookTouch);
    Engine::Vector3 p = LookPoint();
    // A response of 0.25 towards x = 8 moves from 0 to 2, then to 3.5. The share is per update,
    // not scaled by time, and 0 never moves.
    p += LookResponse * (LookPointTarget - p);
    SetLookPoint(p);
}

}  // namespace Pudlet::BabyPuppet
