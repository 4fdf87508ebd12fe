/*
 * Puts a sud's node at its socket's place on each update: the base sud's step runs first, then
 * ApplySocket sets the position over whatever that step left. With no socket set, the sud stays
 * where the base step put it.
 */
#include "pudlet/activities/bath/face_soap_sud.h"

#include "platform/render/material.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/face_soap_socket.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(FaceSoapSud, "Pudlet.Bath.FaceSoapSud");

void FaceSoapSud::Describe(Engine::Schema<FaceSoapSud>& schema) {
    schema.Base<BodySoapSud>();
    schema.Field("Socket", &FaceSoapSud::m_Socket);
    schema.Field("Material", &FaceSoapSud::m_Material);
}

FaceSoapSocket* FaceSoapSud::GetSocket() const {
    return m_Socket.Get();
}

void FaceSoapSud::SetSocket(FaceSoapSocket* socket) {
    m_Socket = socket;
}

void FaceSoapSud::ApplySocket() {
    FaceSoapSocket* socket = m_Socket.Get();
    if (!socket)
        return;
    // The sud and its socket may hang under different parents, so the point passes through world
    // space.
    Engine::Vector3 world = socket->GetNode().Position();
    Engine::Node* parent = GetNode().Parent();
    Engine::Vector3 local = parent ? parent->InverseTransformPoint(world) : world;
    GetNode().SetLocalPosition({local.x, local.y, 0});
}

void FaceSoapSud::OnUpdate() {
    BodySoapSud::OnUpdate();
    ApplySocket();
}

}  // namespace Pudlet::Bath
