/*
 * Keeps an off-screen colour image, with optional depth and stencil, that can be drawn into and
 * then sampled or read back. The constructor only records settings; binding, reading pixels or
 * asking for the handle runs Create, which makes the GL objects when they are missing. With more
 * than one sample, drawing goes to a multisampled renderbuffer, and Resolve copies the result into
 * the texture before it is used. A static pool lends out temporary textures and marks them free
 * again on return.
 */
#include "platform/render/render_texture.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/gl_resources.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(RenderTexture, "Engine.RenderTexture");

namespace {

constexpr int MAX_TARGET_SIDE = 8192;  // pixels

struct PoolEntry {
    std::shared_ptr<RenderTexture> Texture;
    bool InUse = false;
};

std::vector<PoolEntry>& Pool() {
    static std::vector<PoolEntry> pool;
    return pool;
}

}  // namespace

void RenderTexture::Describe(Schema<RenderTexture>& schema) {
    schema.Base<Texture>();
    schema.Field("Width", &RenderTexture::m_Width);
    schema.Field("Height", &RenderTexture::m_Height);
    schema.Field("DepthBits", &RenderTexture::m_DepthBits);
    schema.Field("Samples", &RenderTexture::m_Samples);
}

RenderTexture::RenderTexture(int width, int height, int depthBits, int samples) {
    m_Width = std::clamp(width, 0, MAX_TARGET_SIDE);
    m_Height = std::clamp(height, 0, MAX_TARGET_SIDE);
    // Any positive depth becomes 24 bits, so 16 is stored as 24; zero or less means no depth or
    // stencil buffer.
    m_DepthBits = depthBits > 0 ? 24 : 0;
    m_Samples = std::max(samples, 1);
}

RenderTexture::~RenderTexture() {
    Release();
}

void RenderTexture::Release() {
    if (!HasGlContext())
        return;
    glDeleteFramebuffers(1, &m_Framebuffer);
    glDeleteFramebuffers(1, &m_ResolveBuffer);
    glDeleteTextures(1, &m_Color);
    glDeleteRenderbuffers(1, &m_MultisampleColor);
    glDeleteRenderbuffers(1, &m_DepthStencil);
    // Zeroed names let Create build everything again, and a repeated Release does nothing because
    // GL ignores the name 0 when deleting.
    m_Framebuffer = m_ResolveBuffer = m_Color = m_MultisampleColor = m_DepthStencil = 0;
}

void RenderTexture::Create() {
    // An existing framebuffer ends the call here, so callers can run Create before every use.
    if (m_Framebuffer || !HasGlContext() || m_Width <= 0 || m_Height <= 0)
        return;
    GLint maxSamples = 1;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    m_Samples = std::min(m_Samples, std::max(maxSamples, 1));

    glGenTextures(1, &m_Color);
    glBindTexture(GL_TEXTURE_2D, m_Color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    ApplySampling(m_Color);
    m_SamplingDirty = false;

    glGenFramebuffers(1, &m_Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (m_Samples > 1) {
        glGenRenderbuffers(1, &m_MultisampleColor);
        glBindRenderbuffer(GL_RENDERBUFFER, m_MultisampleColor);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples, GL_RGBA8, m_Width, m_Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_MultisampleColor);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color, 0);
    }
    if (m_DepthBits > 0) {
        glGenRenderbuffers(1, &m_DepthStencil);
        glBindRenderbuffer(GL_RENDERBUFFER, m_DepthStencil);
        // The sample count has to match the colour attachment's or the framebuffer is incomplete;
        // 0 asks for ordinary single-sampled storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, m_Samples > 1 ? m_Samples : 0, GL_DEPTH24_STENCIL8, m_Width,
                                         m_Height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, m_DepthStencil);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("RenderTexture {}x{} ({} samples) is not complete", m_Width, m_Height, m_Samples);
    if (m_Samples > 1) {
        // A multisampled renderbuffer can't be sampled as a texture, so this second framebuffer
        // wraps m_Color as the target of the resolving blit.
        glGenFramebuffers(1, &m_ResolveBuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, m_ResolveBuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Color, 0);
    }
}

bool RenderTexture::BindForDrawing() {
    Create();
    if (!m_Framebuffer)
        return false;
    // Needed even straight after Create, which leaves the resolve buffer bound when it builds a
    // multisampled target.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    m_NeedsResolve = m_Samples > 1;
    return true;
}

void RenderTexture::Resolve() {
    if (!m_NeedsResolve || !m_ResolveBuffer)
        return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_ResolveBuffer);
    // Blits obey the scissor, which still holds whatever target was bound last: the whole image must resolve.
    GLboolean scissored = glIsEnabled(GL_SCISSOR_TEST);
    glDisable(GL_SCISSOR_TEST);
    // Both rectangles have the same size because GL doesn't scale while resolving samples.
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    if (scissored)
        glEnable(GL_SCISSOR_TEST);
    // The default framebuffer is bound from here on, so further drawing into this texture needs
    // BindForDrawing again.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    m_NeedsResolve = false;
}

void RenderTexture::ReadPixels(Texture2D& into) {
    Create();
    Resolve();
    into.Resize(m_Width, m_Height);
    if (!m_Framebuffer)
        return;
    std::vector<Color32> pixels(static_cast<size_t>(m_Width) * m_Height);
    // glReadPixels fails on a multisampled framebuffer, so the resolved copy is read instead.
    glBindFramebuffer(GL_FRAMEBUFFER, m_Samples > 1 ? m_ResolveBuffer : m_Framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    into.SetPixels(std::move(pixels));
    into.Apply();
}

unsigned RenderTexture::Handle() {
    Create();
    Resolve();
    if (m_Color && m_SamplingDirty) {
        ApplySampling(m_Color);
        m_SamplingDirty = false;
    }
    return m_Color;
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits, int samples) {
    for (PoolEntry& entry : Pool()) {
        const RenderTexture& t = *entry.Texture;
        // Depth is normalised as in the constructor, so a request for 16 bits matches a stored 24.
        // A reused texture keeps its earlier contents.
        if (!entry.InUse && t.m_Width == width && t.m_Height == height && t.m_DepthBits == (depthBits > 0 ? 24 : 0) &&
            t.m_Samples == std::max(samples, 1)) {
            entry.InUse = true;
            return entry.Texture;
        }
    }
    auto texture = std::make_shared<RenderTexture>(width, height, depthBits, samples);
    Pool().push_back({texture, true});
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    for (PoolEntry& entry : Pool())
        if (entry.Texture == texture)
            entry.InUse = false;
}

void RenderTexture::ClearTemporaryPool() {
    // A count of one means that only the pool holds the texture; one that was returned but is
    // still referenced elsewhere stays.
    std::erase_if(Pool(), [](const PoolEntry& e) { return !e.InUse && e.Texture.use_count() == 1; });
}

}  // namespace Engine
