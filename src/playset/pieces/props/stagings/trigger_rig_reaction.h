#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Pieces {

class IPiece;

/// A creature piece's way to ask its rig for a face reaction.
class TriggerRigReaction final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TriggerRigReaction>& schema);

    /// The first trigger on the piece's node or its active children that serves that piece, or none.
    static TriggerRigReaction* FindInstance(IPiece* piece);

    /// The piece on this node or above.
    IPiece* Piece();
    /// Asks the rig's behaviours for a face reaction; true when one started.
    bool TriggerFaceReaction();
};

}  // namespace KavoPlayset::Pieces
