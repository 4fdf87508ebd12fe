#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Birthday {

/// The party table: its node sits at the right end of the table top, so gifts left of it rest at its height.
class Table final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Table>& schema);

    /// The table top's right end.
    Engine::Vector2 Corner() const;
};

}  // namespace Pudlet::Birthday
