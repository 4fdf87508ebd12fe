#pragma once

#include <memory>
#include <span>

#include "platform/math/types.h"

namespace Engine {

class Camera;
class Material;
class MaterialProperties;
class Mesh;
class RenderTexture;
class Texture;
class Texture2D;

/// Drawing: every frame it culls, sorts and batches the renderers for each camera, by ascending camera depth, and
/// draws them into the window or the cameras' targets. Immediate calls draw at once into the current target.
class Graphics {
public:
    /// Plugs frame drawing into the world's Draw step; cameras call it when enabled, and it runs once.
    static void Install();
    /// Draws all enabled cameras by depth and updates renderer visibility.
    static void RenderFrame();
    static void RenderCamera(Camera& camera);

    /// When off, frames still cull, sort and batch (and count draw calls), but make no GL calls: a scripted run
    /// switches it on only for the frames it needs pictures of.
    static bool IsRasterizing();
    static void SetRasterizing(bool rasterizing);
    /// Draw calls made, or that would have been made, since the frame began.
    static int DrawCallCount();

    /// Draws source over the whole of target (the window when target is nullptr) through material, which
    /// receives source as "_MainTex"; without a material, a plain copy.
    static void Blit(Texture* source, RenderTexture* target, Material* material = nullptr);

    /// Copies what was drawn into the window this frame (call it before Display::Present) into image, resized to
    /// the window's pixel size; row 0 is the bottom row. False, leaving image alone, when there is no window.
    static bool ReadScreen(Texture2D& image);

    /// Makes a render texture (or the window, for none) the target of immediate drawing and clears, over its whole
    /// size, until the next call. Camera drawing and blits bind targets of their own and leave this one alone.
    static void SetRenderTarget(const std::shared_ptr<RenderTexture>& target);
    /// What SetRenderTarget set last; none for the window, or once that texture is gone.
    static std::shared_ptr<RenderTexture> ActiveRenderTarget();
    /// Fills the whole active target with a colour and clears its depth and stencil.
    static void ClearRenderTarget(const Color& color);

    /// The matrices immediate drawing uses. Drawing a camera sets them to its own; DrawMeshNow keeps that view.
    static void LoadProjectionMatrix(const Matrix4& projection);
    static void LoadViewMatrix(const Matrix4& view);
    static const Matrix4& ProjectionMatrix();
    static const Matrix4& ViewMatrix();
    /// Draws a mesh at once with the current projection and view. The model matrix is never inverted, so a zero
    /// scale is fine.
    static void DrawMeshNow(const Mesh& mesh, const Matrix4& model, Material* material = nullptr,
                            const MaterialProperties* block = nullptr);
    /// Draws a mesh in this frame for every camera that sees the layer, sorted among the renderers by its depth;
    /// the mesh, material and block are held until the frame has been drawn.
    static void QueueMesh(std::shared_ptr<const Mesh> mesh, const Matrix4& model, std::shared_ptr<Material> material,
                          int layer, const MaterialProperties* block = nullptr);
    /// Meshes queued for the frame not yet drawn.
    static size_t QueuedMeshCount();
    /// Lines between each pair of points, in world space, through the current view.
    static void DrawLines(std::span<const Vector3> points, const Color& color, const Matrix4& model = Matrix4(1.0f));
    /// Lines and filled rectangles in pixels of the current target, from its bottom left.
    static void DrawPixelLine(Vector2 from, Vector2 to, const Color& color);
    static void DrawPixelRect(const Rect& rect, const Color& color);
};

}  // namespace Engine
