#pragma once

#include <memory>

#include "platform/render/texture.h"

namespace Engine {

/// An image cameras and blits draw into: colour with an optional depth-stencil buffer, optionally multisampled and
/// then resolved into a texture of its own (resolving straight into the window fails when formats differ).
class RenderTexture final : public Texture {
public:
    static void Describe(Schema<RenderTexture>& schema);

    /// depthBits 0 for no depth-stencil buffer, else 24 (with 8 stencil bits); samples 1 for none, else 2, 4, ...
    RenderTexture(int width, int height, int depthBits = 24, int samples = 1);
    RenderTexture() : RenderTexture(0, 0) {}
    ~RenderTexture() override;

    int DepthBits() const { return m_DepthBits; }
    int Samples() const { return m_Samples; }

    /// A target of that shape from the pool, made when none is free. Give it back with ReleaseTemporary.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depthBits = 24, int samples = 1);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    /// Frees pooled targets nobody holds.
    static void ClearTemporaryPool();

    /// Binds the framebuffer to draw into; false when none can be made.
    bool BindForDrawing();
    /// Copies the multisampled buffer into the sampled texture; nothing to do without multisampling.
    void Resolve();
    /// Copies the pixels into a texture of the same size (resized to fit).
    void ReadPixels(Texture2D& into);

    unsigned Handle() override;

private:
    void Create();
    void Release();

    int m_DepthBits = 24;
    int m_Samples = 1;
    unsigned m_Framebuffer = 0;       // drawn into
    unsigned m_ResolveBuffer = 0;     // holds m_Color when multisampled
    unsigned m_Color = 0;             // the sampled texture
    unsigned m_MultisampleColor = 0;  // renderbuffer
    unsigned m_DepthStencil = 0;      // renderbuffer
    bool m_NeedsResolve = false;
};

}  // namespace Engine
