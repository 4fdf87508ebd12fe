/*
 * Passes each state callback on to a list of components, so that several behaviours act as one.
 */
#include "playset/rigs/behaviours/compound_behaviour.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(CompoundBehaviour, "KavoPlayset.Rigs.Behaviours.CompoundBehaviour");

void CompoundBehaviour::Describe(Engine::Schema<CompoundBehaviour>& schema) {
    schema.Field("m_Behaviours", &CompoundBehaviour::m_Behaviours);
}

template <class Step>
void CompoundBehaviour::ForEach(Step step) {
    // The cast gives null both for an empty entry and for a component of another kind. A step must
    // not replace the list, since the loop is still walking it.
    for (const Engine::Ref<Engine::Component>& member : m_Behaviours)
        if (auto* behaviour = dynamic_cast<IRigBehaviour*>(member.Get()))
            step(*behaviour);
}

void CompoundBehaviour::Activate() {
    ForEach([](IRigBehaviour& behaviour) { behaviour.Activate(); });
}

void CompoundBehaviour::Deactivate() {
    ForEach([](IRigBehaviour& behaviour) { behaviour.Deactivate(); });
}

void CompoundBehaviour::UpdateBehaviour() {
    ForEach([](IRigBehaviour& behaviour) { behaviour.UpdateBehaviour(); });
}

}  // namespace KavoPlayset::Rigs::Behaviours
