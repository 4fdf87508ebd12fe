#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Birthday {

/// Belongs to the party hat: when it starts it picks one node among its own and its active descendants, at
/// random, and switches it on.
class HatController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HatController>& schema);

private:
    void OnStart() override;
};

}  // namespace Pudlet::Birthday
