/*
 * Finds the component's registered type at run time and calls its Play operation by name,
 * including no effect header.
 */
#include "playset/pieces/spawners/particles_by_name.h"

#include "platform/scene/component.h"
#include "platform/scene/type_info.h"

namespace KavoPlayset::Pieces {

void PlayParticles(Engine::Component* particles) {
    if (!particles)
        return;
    if (const Engine::TypeInfo* type = Engine::TypeRegistry::Of(*particles))
        type->Call("Play", particles);
}

}  // namespace KavoPlayset::Pieces
