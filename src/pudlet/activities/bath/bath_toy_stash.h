#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class BathToy;

/// The toys waiting under the water: it shows one at a time and, when that one is lost, hides it and shows the
/// next, in the order of its children.
class BathToyStash final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BathToyStash>& schema);

    int CurrentIndex = 0;

    /// Every toy that was active below the stash at first use, in hierarchy order.
    const std::vector<Engine::Ref<BathToy>>& Toys();
    BathToy* CurrentToy();

    /// Hidden at the stash's place (keeping its depth), at rest.
    void StashToy(BathToy* toy);
    void RevealToyAt(int index);
    void IncrementIndex();
    void RevealNextToy();

private:
    void OnStart() override;

    std::vector<Engine::Ref<BathToy>> m_Toys;
    bool m_ToysGathered = false;
};

}  // namespace Pudlet::Bath
