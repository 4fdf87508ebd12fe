/*
 * Gives a socket access to the baby's face: the overlay is looked up among the node's parents,
 * kept in a reference, and asked for its face.
 */
#include "pudlet/activities/dress/dress_item_face_socket.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_overlay.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressItemFaceSocket, "Pudlet.Dress.DressItemFaceSocket");

void DressItemFaceSocket::Describe(Engine::Schema<DressItemFaceSocket>& schema) {
    schema.Base<DressItemSocket>();
}

BabyPuppet::FaceOverlay* DressItemFaceSocket::GetFaceOverlay() {
    return Engine::CachedInParent(m_FaceOverlay, GetNode());
}

BabyPuppet::Face* DressItemFaceSocket::GetFace() {
    BabyPuppet::FaceOverlay* overlay = GetFaceOverlay();
    // A socket placed outside an overlay yields null, so callers must check.
    return overlay ? overlay->GetFace() : nullptr;
}

}  // namespace Pudlet::Dress
