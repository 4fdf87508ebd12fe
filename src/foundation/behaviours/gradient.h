#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/render/mesh.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

enum class GradientOrientation { Horizontal = 0, Vertical = 1 };

/// A unit quad on its node's mesh renderer, shaded from one colour to another.
class Gradient final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Gradient>& schema);

    GradientOrientation Orientation = GradientOrientation::Vertical;
    Engine::Color From{0.0f, 0.0f, 0.0f, 1.0f};
    Engine::Color To{1.0f};

    const std::shared_ptr<Engine::Mesh>& GetMesh() const { return m_Mesh; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    void Build();

    std::shared_ptr<Engine::Mesh> m_Mesh;
};

}  // namespace KavoUtils
