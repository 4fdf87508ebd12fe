#pragma once

namespace Engine {
class Component;
}

namespace KavoPlayset::Pieces {

/// Plays a particle effect through its type's registered "Play" operation, so that pieces need not be built
/// against the effect's class; nothing for none or for a type without that operation.
void PlayParticles(Engine::Component* particles);

}  // namespace KavoPlayset::Pieces
