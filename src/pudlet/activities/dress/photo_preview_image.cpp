/*
 * Shows a photo on a square by way of its material's main texture. SetTexture goes through
 * Renderer, which on first use finds the mesh renderer and supplies a mesh or material where the
 * present one cannot show a picture. Once the renderer is cached those checks are not repeated.
 */
#include "pudlet/activities/dress/photo_preview_image.h"

#include "platform/render/color32.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(PhotoPreviewImage, "Pudlet.Dress.PhotoPreviewImage");

constexpr const char* MAIN_TEXTURE = "_MainTex";

namespace {

// A unit square facing the camera, white, with the picture laid over it the right way up.
std::shared_ptr<Engine::Mesh> PictureSquare() {
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetName("Photo Picture");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetColors(std::vector<Engine::Color32>(4, Engine::Color32{255, 255, 255, 255}));
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Two triangles share the diagonal from corner 0 to corner 2 and wind the same way, so both
    // face the same side.
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

}  // namespace

void PhotoPreviewImage::Describe(Engine::Schema<PhotoPreviewImage>& schema) {
    schema.Base<Engine::Component>();
}

Engine::MeshRenderer* PhotoPreviewImage::Renderer() {
    if (m_Renderer)
        return m_Renderer.Get();
    m_Renderer = GetComponent<Engine::MeshRenderer>();
    Engine::MeshRenderer* renderer = m_Renderer.Get();
    if (!renderer)
        return nullptr;
    // A mesh without texture coordinates could not spread the picture over its surface, so it is
    // replaced as if it were missing.
    if (!renderer->GetMesh() || renderer->GetMesh()->Uvs().empty())
        renderer->SetMesh(PictureSquare());
    const std::shared_ptr<Engine::Material>& shown = renderer->GetMaterial();
    if (!shown || !shown->HasProperty(MAIN_TEXTURE)) {
        auto textured = std::make_shared<Engine::Material>(Engine::Shader::Find("Engine/Textured"));
        // The tint carries over from the replaced material. It is read before SetMaterial, because
        // shown may refer to the renderer's own material.
        if (shown)
            textured->SetColor(shown->GetColor());
        renderer->SetMaterial(std::move(textured));
    }
    return renderer;
}

void PhotoPreviewImage::SetTexture(std::shared_ptr<Engine::Texture> texture) {
    Engine::MeshRenderer* renderer = Renderer();
    if (!renderer)
        return;
    // The print's picture is held by its material alone, so replacing it lets the last one go.
    if (const std::shared_ptr<Engine::Material>& material = renderer->GetMaterial())
        material->SetMainTexture(std::move(texture));
}

}  // namespace Pudlet::Dress
