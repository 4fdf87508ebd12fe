/*
 * Registers the anchor component and its two kinds with the scene system, and reads an anchor's
 * world point from its node.
 */
#include "playset/motion/alignable_anchor.h"

#include "platform/scene/node.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(AlignableAnchor, "KavoPlayset.Core.AlignableAnchor");
ENGINE_REGISTER(FootAnchor, "KavoPlayset.Core.FootAnchor");
ENGINE_REGISTER(ButtAnchor, "KavoPlayset.Core.ButtAnchor");

void AlignableAnchor::Describe(Engine::Schema<AlignableAnchor>& schema) {
    (void)schema;
}

// The kinds add no fields; an alignable tells them apart by class alone.
void FootAnchor::Describe(Engine::Schema<FootAnchor>& schema) {
    schema.Base<AlignableAnchor>();
}

void ButtAnchor::Describe(Engine::Schema<ButtAnchor>& schema) {
    schema.Base<AlignableAnchor>();
}

Engine::Vector2 AlignableAnchor::Position() const {
    return Engine::Vector2(GetNode().Position());
}

}  // namespace KavoPlayset::Core
