/*
 * Keeps a node lined up with the face on every update by copying the face's place, turn and scale.
 * The sockets node is then turned separately, like the face's own sockets, with the expression's
 * motion added if tracking is on. Without a face nothing moves, and without either sockets node
 * only the first part is done.
 */
#include "pudlet/puppet/face/face_overlay.h"

#include "platform/scene/node.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(FaceOverlay, "Pudlet.BabyPuppet.FaceOverlay");

void FaceOverlay::Describe(Engine::Schema<FaceOverlay>& schema) {
    schema.Field("Face", &FaceOverlay::m_Face);
    schema.Field("Sockets", &FaceOverlay::m_Sockets);
    schema.Field("TrackFaceExpressionMotion", &FaceOverlay::m_TrackFaceExpressionMotion);
    schema.Operation("Align", &FaceOverlay::Align);
}

void FaceOverlay::OnUpdate() {
    Align();
}

void FaceOverlay::Align() {
    Face* face = m_Face.Get();
    if (!face)
        return;
    Engine::Node& node = GetNode();
    Engine::Vector2 position = face->Position();
    // Takes x and y from the face but keeps its own z, so the overlay stays at its depth.
    node.SetPosition({position.x, position.y, node.Position().z});
    node.SetRotation(face->Transform().Rotation());
    node.SetLocalScale(face->Transform().LocalScale());
    Engine::Node* sockets = m_Sockets.Get();
    Engine::Node* faceSockets = face->Sockets();
    if (!sockets || !faceSockets)
        return;
    Engine::Quaternion rotation = faceSockets->LocalRotation();
    // The displacement multiplies from the left, so it acts after the sockets' own turn, in the
    // parent's axes. Without an expression or a matching socket the plain turn is used.
    if (m_TrackFaceExpressionMotion)
        if (FaceExpression* expression = face->Expression())
            if (FacePartSocket* socket = face->GetSocket(expression->MotionMarkerKey))
                rotation = socket->LocalDisplacementRotation() * rotation;
    sockets->SetLocalRotation(rotation);
}

}  // namespace Pudlet::BabyPuppet
