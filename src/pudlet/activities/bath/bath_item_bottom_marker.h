#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

/// Marks the lowest point of a bath item: where it meets the water and where splashes start.
class BathItemBottomMarker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BathItemBottomMarker>& schema);
};

}  // namespace Pudlet::Bath
