#pragma once

#include "pudlet/activities/dress/dress_item_socket.h"

namespace Pudlet::BabyPuppet {
class Face;
class FaceOverlay;
}  // namespace Pudlet::BabyPuppet

namespace Pudlet::Dress {

/// A socket that rides on the baby's face, below a face overlay.
class DressItemFaceSocket final : public DressItemSocket {
public:
    static void Describe(Engine::Schema<DressItemFaceSocket>& schema);

    BabyPuppet::FaceOverlay* GetFaceOverlay();
    /// The overlay's face; none without an overlay.
    BabyPuppet::Face* GetFace();

private:
    Engine::Ref<BabyPuppet::FaceOverlay> m_FaceOverlay;
};

}  // namespace Pudlet::Dress
