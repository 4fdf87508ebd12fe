#pragma once

#include "pudlet/activities/dress/dress_item.h"

namespace Pudlet::BabyPuppet {
class Face;
}

namespace Pudlet::Dress {

class DressItemFaceSocket;

/// A dress item worn on the head, which may hide the baby's hair (a crest, a curl of wool) while it is on.
class Hat final : public DressItem {
public:
    static void Describe(Engine::Schema<Hat>& schema);

    bool ShouldHideHair = false;

    /// The socket when it rides on a face, else none.
    DressItemFaceSocket* FaceSocket() const;
    BabyPuppet::Face* GetFace() const;

    void AttachToSocket(DressItemSocket& socket) override;
    void RemoveFromSocket() override;
    /// Shows or hides the face's hair; nothing without a face or hair.
    void SetHairVisible(bool visible);
};

}  // namespace Pudlet::Dress
