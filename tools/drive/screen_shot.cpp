/*
 * Copies the window's pixels out of OpenGL ES and saves them as an opaque PNG. WriteScreenShot
 * takes the size from the display, ReadWindow fetches the pixels, through a ResolvedCopy when the
 * window is multisampled, and a texture encodes them. The GL context must be current on the
 * calling thread.
 */
#include "drive/screen_shot.h"

#include <GLES3/gl3.h>

#include <fstream>
#include <optional>
#include <vector>

#include "platform/render/display.h"
#include "platform/render/texture.h"

namespace Drive {
namespace {

// A single-sampled copy of the window to read from: a multisampled buffer cannot be read directly.
class ResolvedCopy {
public:
    // Expects framebuffer 0 to be bound, since GL_BACK names a buffer of the window only. Leaves
    // the copy bound for reading, which is what points glReadPixels at it.
    ResolvedCopy(int width, int height) {
        // A resolving blit needs the window's own format.
        GLint alphaBits = 0;
        glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE,
                                              &alphaBits);
        glGenRenderbuffers(1, &m_Color);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Color);
        glRenderbufferStorage(GL_RENDERBUFFER, alphaBits > 0 ? GL_RGBA8 : GL_RGB8, width, height);
        glGenFramebuffers(1, &m_Framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Framebuffer);
        glFramebufferRenderbuffer(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, m_Color);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        // In OpenGL ES a resolving blit must have equal source and target rectangles; it cannot
        // scale or shift.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    }
    ~ResolvedCopy() {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glDeleteFramebuffers(1, &m_Framebuffer);
        glDeleteRenderbuffers(1, &m_Color);
    }
    ResolvedCopy(const ResolvedCopy&) = delete;
    ResolvedCopy& operator=(const ResolvedCopy&) = delete;

private:
    GLuint m_Color = 0;
    GLuint m_Framebuffer = 0;
};

// The window's pixels, bottom row first, or empty when GL refused.
std::vector<Engine::Color32> ReadWindow(int width, int height) {
    // Drops errors left by earlier GL calls, so that the check at the end speaks for this read
    // alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLES, &samples);
    std::vector<Engine::Color32> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    {
        // The inner block destroys the copy before the caller's framebuffer is bound again; later,
        // the destructor's own binding of 0 would undo that.
        std::optional<ResolvedCopy> copy;
        if (samples > 0)
            copy.emplace(width, height);
        // Rows must follow each other without gaps: 5 pixels are 20 bytes, which an alignment of 8
        // would pad to 24.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    if (glGetError() != GL_NO_ERROR)
        return {};
    return pixels;
}

}  // namespace

bool WriteScreenShot(const std::string& path, std::string& error) {
    Engine::Vector2Int size = Engine::Display::PixelSize();
    std::vector<Engine::Color32> pixels = ReadWindow(size.x, size.y);
    // A window of zero size ends here too, with the same message.
    if (pixels.empty()) {
        error = "the window's pixels could not be read";
        return false;
    }
    for (Engine::Color32& pixel : pixels)
        pixel.a = 255;  // the window is opaque whatever its buffer holds
    Engine::Texture2D image(size.x, size.y);
    image.SetPixels(std::move(pixels));
    std::vector<uint8_t> png = image.EncodeToPng();
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A failed open leaves the stream in a failed state and the write then does nothing, so one
    // check covers both.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace Drive
