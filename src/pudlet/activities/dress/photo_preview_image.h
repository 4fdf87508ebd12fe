#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class MeshRenderer;
class Texture;
}  // namespace Engine

namespace Pudlet::Dress {

/// The picture on the print: a square that shows the photo as its material's main texture.
class PhotoPreviewImage final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PhotoPreviewImage>& schema);

    /// The renderer, made ready to show a picture on first use: a unit square with texture coordinates when it
    /// has no mesh that carries them, and a material that samples a texture.
    Engine::MeshRenderer* Renderer();
    /// Shows the photo; the picture shown before is let go.
    void SetTexture(std::shared_ptr<Engine::Texture> texture);

private:
    Engine::Ref<Engine::MeshRenderer> m_Renderer;
};

}  // namespace Pudlet::Dress
