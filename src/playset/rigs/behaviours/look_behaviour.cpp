/*
 * Turns a rig's head and eyes towards a target and gives the face an expression to match. Setting
 * a target or activating hands the expression to the face behaviour on the same node, which does
 * the showing. Each update reduces the target's position to a look vector, at most 1 long, that
 * drives both the head spring and the eyes. With no target that vector is zero, which leads the
 * head back to angle 0.
 */
#include "playset/rigs/behaviours/look_behaviour.h"

#include <cmath>

#include "foundation/math/easing.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"
#include "playset/rigs/behaviours/face_behaviours.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/face/face.h"
#include "playset/rigs/looking/look_target.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(LookBehaviour, "KavoPlayset.Rigs.Behaviours.LookBehaviour");

// Each piece stacked on the head halves its turn.
constexpr float STACKED_PIECE_TURN = 0.5f;

void LookBehaviour::Describe(Engine::Schema<LookBehaviour>& schema) {
    schema.Field("m_HungryExpression", &LookBehaviour::m_HungryExpression);
    schema.Field("m_LookingExpression", &LookBehaviour::m_LookingExpression);
    schema.Field("m_HeadSpring", &LookBehaviour::m_HeadSpring);
    schema.Field("m_HeadSocket", &LookBehaviour::m_HeadSocket);
    schema.Field("m_HeadAngleLimit", &LookBehaviour::m_HeadAngleLimit);
    schema.Field("m_HeadAngleResponse", &LookBehaviour::m_HeadAngleResponse);
    schema.Field("m_Target", &LookBehaviour::m_Target);
    schema.Field("m_MaxLookDistance", &LookBehaviour::m_MaxLookDistance);
}

void LookBehaviour::SetHungryExpression(std::shared_ptr<FaceExpression> expression) {
    m_HungryExpression = std::move(expression);
}

void LookBehaviour::SetLookingExpression(std::shared_ptr<FaceExpression> expression) {
    m_LookingExpression = std::move(expression);
}

void LookBehaviour::SetHead(float angleLimit, float angleResponse) {
    m_HeadAngleLimit = angleLimit;
    m_HeadAngleResponse = angleResponse;
}

Behaviours::FaceBehaviour* LookBehaviour::FaceBehaviour() {
    return Engine::CachedOnNode(m_FaceBehaviour, GetNode());
}

Rigs::Face* LookBehaviour::Face() {
    Behaviours::FaceBehaviour* faceBehaviour = FaceBehaviour();
    return faceBehaviour ? faceBehaviour->Face() : nullptr;
}

Looking::ILookTarget* LookBehaviour::Target() const {
    return dynamic_cast<Looking::ILookTarget*>(m_Target.Get());
}

void LookBehaviour::SetTarget(Looking::ILookTarget* target) {
    // A target that is not a component is stored as none. The next line therefore reads the stored
    // target back instead of using the argument.
    m_Target = dynamic_cast<Engine::Component*>(target);
    UpdateFaceExpression(Target());
}

void LookBehaviour::UpdateFaceExpression(Looking::ILookTarget* target) {
    const std::shared_ptr<FaceExpression>& expression =
        LookTargetFocusMessage::IsTargetEdible(target) ? m_HungryExpression : m_LookingExpression;
    Behaviours::FaceBehaviour* faceBehaviour = FaceBehaviour();
    // With no expression for the case at hand, the face behaviour keeps the one it has.
    if (expression && faceBehaviour)
        faceBehaviour->SetExpression(expression);
}

// If this runs before the face behaviour's own Activate, that call keeps the expression given here
// instead of drawing from its list. If it runs after, the expression is swapped without restarting
// the transition time.
void LookBehaviour::Activate() {
    UpdateFaceExpression(Target());
}

void LookBehaviour::UpdateBehaviour() {
    if (Looking::ILookTarget* target = Target())
        LookAt(target->Position());
    else
        LookForward();
}

void LookBehaviour::LookAt(Engine::Vector2 point) {
    Engine::Vector2 lookVector = CalculateLookVector(point);
    UpdateHeadAngle(lookVector);
    UpdateEyes(lookVector);
}

void LookBehaviour::LookForward() {
    Rigs::Face* face = Face();
    // Looking at the face's own position gives a zero offset. Without a face the look vector is
    // zero whatever point is passed.
    LookAt(face ? face->Position() : Engine::Vector2(GetNode().Position()));
}

Engine::Vector2 LookBehaviour::CalculateLookVector(Engine::Vector2 point) {
    Rigs::Face* face = Face();
    // A zero distance would divide by zero below, so it turns looking off.
    if (m_MaxLookDistance == 0.0f || !face)
        return Engine::Vector2(0.0f);
    Engine::Vector2 offset = point - face->Position();
    float length = glm::length(offset);
    // With a limit of 4, an offset of (3, 0) gives (0.75, 0), while (8, 0) is cut to (4, 0) and
    // gives (1, 0).
    if (length > m_MaxLookDistance)
        offset *= m_MaxLookDistance / length;
    return offset / m_MaxLookDistance;
}

float LookBehaviour::CalculateTargetHeadAngle(Engine::Vector2 lookVector) {
    float ease = KavoEasing::Sine::EaseInOut(0.0f, 1.0f, glm::length(lookVector));
    Sockets::Socket* socket = m_HeadSocket.Get();
    // Two nested pieces leave a quarter of the turn; none, or no socket, leaves all of it.
    float stacked = socket ? std::pow(STACKED_PIECE_TURN, static_cast<float>(socket->NestedChildCount())) : 1.0f;
    float theta = std::atan2(lookVector.y, lookVector.x);
    // The doubled angle makes the turn zero straight along either axis and largest on the
    // diagonals: up to the full limit at 45 degrees, and its negative at 135.
    return ease * stacked * m_HeadAngleLimit * std::sin(2.0f * theta);
}

void LookBehaviour::UpdateHeadAngle(Engine::Vector2 lookVector) {
    Core::RotationSpring* spring = m_HeadSpring.Get();
    if (!spring)
        return;
    // Each call closes a share of the remaining gap. With a response of 0.1, a gap of 10 degrees
    // moves by 1, then by 0.9, slowing as it nears the goal.
    float step = (CalculateTargetHeadAngle(lookVector) - spring->RestAngle()) * m_HeadAngleResponse;
    spring->SetRestAngle(spring->RestAngle() + step);
    // The head turns with its rest angle, so that the spring does not pull it back.
    if (Core::Rotatable* head = spring->GetRotatable())
        head->SetDegrees(head->Degrees() + step);
}

void LookBehaviour::UpdateEyes(Engine::Vector2 lookVector) {
    Rigs::Face* face = Face();
    if (!face)
        return;
    for (const Engine::Ref<Rigs::Eye>& eye : face->Eyes())
        if (Rigs::Eye* live = eye.Get())
            live->ApplyLookVector(lookVector);
}

void LookBehaviour::ResetHeadAngle() {
    // Only the rest angle changes here; unlike in UpdateHeadAngle, the head itself is not turned
    // along.
    if (Core::RotationSpring* spring = m_HeadSpring.Get())
        spring->SetRestAngle(0.0f);
}

void LookBehaviour::SetHeadSpring(Core::RotationSpring* spring) {
    m_HeadSpring = spring;
}

void LookBehaviour::SetHeadSocket(Sockets::Socket* socket) {
    m_HeadSocket = socket;
}

}  // namespace KavoPlayset::Rigs::Behaviours
