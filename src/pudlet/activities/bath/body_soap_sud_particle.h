#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Material;
class Mesh;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Bath {

/// One puff of a sud's cluster, made at run time; it hides itself while too small to see.
class BodySoapSudParticle final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodySoapSudParticle>& schema);

    static constexpr float VISIBLE_SCALE = 0.01f;

    float SizeRatio = 1;           // of the sud's size
    Engine::Vector2 Offset{0.0f};  // from the sud's middle when the sud is empty

    /// Added to the particle's own object on first use.
    Engine::MeshRenderer* MeshRenderer();
    void SetLook(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material);
    Engine::Node& Transform() const { return GetNode(); }

    /// The local x scale.
    float Scale() const;
    /// (value, value, 0), and the object is active exactly while the value exceeds 0.01.
    void SetScale(float value);

private:
    Engine::Ref<Engine::MeshRenderer> m_MeshRenderer;
};

}  // namespace Pudlet::Bath
