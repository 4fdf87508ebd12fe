#pragma once

#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/behaviours/rig_behaviour.h"

namespace KavoPlayset::Rigs::Behaviours {

/// Several behaviours run side by side as one state, in array order.
class CompoundBehaviour final : public Engine::Component, public IRigBehaviour {
public:
    static void Describe(Engine::Schema<CompoundBehaviour>& schema);

    void Activate() override;
    void Deactivate() override;
    void UpdateBehaviour() override;

    /// Entries that are empty or not behaviours are passed over.
    const std::vector<Engine::Ref<Engine::Component>>& Behaviours() const { return m_Behaviours; }
    void SetBehaviours(std::vector<Engine::Ref<Engine::Component>> behaviours) { m_Behaviours = std::move(behaviours); }

private:
    template <class Step>
    void ForEach(Step step);

    std::vector<Engine::Ref<Engine::Component>> m_Behaviours;
};

}  // namespace KavoPlayset::Rigs::Behaviours
