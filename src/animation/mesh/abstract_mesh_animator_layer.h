#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace Engine {
class Mesh;
template <class T>
class Schema;
}  // namespace Engine

namespace KavoMesh {

/// One layer of a mesh animator: a child node that shows one mesh of the current frame.
class AbstractMeshAnimatorLayer : public Engine::Component {
public:
    static void Describe(Engine::Schema<AbstractMeshAnimatorLayer>& schema) {}

    virtual bool IsVisible() = 0;
    /// A zero box when there is nothing to measure.
    virtual Engine::Bounds Bounds() = 0;
    /// Shows the animation's own mesh; nothing is copied.
    virtual void ApplyMesh(const std::shared_ptr<Engine::Mesh>& mesh) = 0;

    /// "L" and at least four digits; none for a negative index.
    static std::optional<std::string> IndexToName(int index);
    /// The index of a name of exactly "L" and four digits, else -1.
    static int NameToIndex(std::string_view name);
};

}  // namespace KavoMesh
