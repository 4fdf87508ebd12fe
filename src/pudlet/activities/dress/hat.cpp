/*
 * Shows and hides the hair of the face that the hat's socket rides on. The face is reached only
 * through the socket, which fixes the order of steps when attaching and removing.
 */
#include "pudlet/activities/dress/hat.h"

#include "platform/render/renderer.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dress/dress_item_face_socket.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_part.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(Hat, "Pudlet.Dress.Hat");

void Hat::Describe(Engine::Schema<Hat>& schema) {
    schema.Base<DressItem>();
    schema.Field("ShouldHideHair", &Hat::ShouldHideHair);
}

DressItemFaceSocket* Hat::FaceSocket() const {
    return dynamic_cast<DressItemFaceSocket*>(GetSocket());
}

BabyPuppet::Face* Hat::GetFace() const {
    DressItemFaceSocket* socket = FaceSocket();
    return socket ? socket->GetFace() : nullptr;
}

// The base class goes first, since GetFace needs the new socket to find the hair.
void Hat::AttachToSocket(DressItemSocket& socket) {
    DressItem::AttachToSocket(socket);
    if (ShouldHideHair)
        SetHairVisible(false);
}

// The hair returns while the socket can still be reached. This happens whatever ShouldHideHair
// says.
void Hat::RemoveFromSocket() {
    SetHairVisible(true);
    DressItem::RemoveFromSocket();
}

void Hat::SetHairVisible(bool visible) {
    BabyPuppet::Face* face = GetFace();
    BabyPuppet::FacePart* hair = face ? face->GetPart(BabyPuppet::FacePartKey::Hair) : nullptr;
    if (Engine::Renderer* renderer = hair ? hair->Renderer() : nullptr)
        renderer->SetEnabled(visible);
}

}  // namespace Pudlet::Dress
