#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace Pudlet::Swing {

/// A piece of scenery whose box other pieces and the camera measure against. An unset box is grown once from the
/// renderers below it and kept.
class SwingGraphic : public Engine::Component {
public:
    static void Describe(Engine::Schema<SwingGraphic>& schema);

    const Engine::Bounds& Bounds();
    void SetBounds(const Engine::Bounds& bounds) { m_Bounds = bounds; }

private:
    Engine::Bounds m_Bounds{};
};

}  // namespace Pudlet::Swing
