#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class LineRenderer;
}  // namespace Engine

namespace Pudlet::Drink {

/// A line segment of an arm, kept as a template in the arm's set-up.
class TentacleSegment final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TentacleSegment>& schema);

    Engine::Node& Transform() const { return GetNode(); }
    Engine::LineRenderer* GetLineRenderer();

private:
    Engine::Ref<Engine::LineRenderer> m_LineRenderer;
};

}  // namespace Pudlet::Drink
