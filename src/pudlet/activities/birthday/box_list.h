#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Birthday {

class Giftbox;

/// The box designs gifts are wrapped in: templates below it, switched off when it starts.
class BoxList final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BoxList>& schema);

    /// Every box below the list, switched-off ones too, in hierarchy order; gathered once.
    const std::vector<Engine::Ref<Giftbox>>& Boxes();

private:
    void OnStart() override;

    std::vector<Engine::Ref<Giftbox>> m_Boxes;
    bool m_Gathered = false;
};

}  // namespace Pudlet::Birthday
