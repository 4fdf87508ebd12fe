#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class MeshRenderer;
}  // namespace Engine

namespace Pudlet::Dress {

/// The printed fabric of a bodysuit, drawn only where its stencil has marked the buffer with the same value.
class BodysuitPattern final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodysuitPattern>& schema);

    Engine::MeshRenderer* Renderer();
    Engine::Node& Transform() const { return GetNode(); }

private:
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
};

}  // namespace Pudlet::Dress
