#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Birthday {

class Gift;

/// One category of gifts: the gift templates below it, which it switches off when it starts.
class GiftList final : public Engine::Component {
public:
    static void Describe(Engine::Schema<GiftList>& schema);

    /// Every gift below the list, switched-off ones too, in hierarchy order; gathered once.
    const std::vector<Engine::Ref<Gift>>& Gifts();

private:
    void OnStart() override;

    std::vector<Engine::Ref<Gift>> m_Gifts;
    bool m_Gathered = false;
};

}  // namespace Pudlet::Birthday
