/*
 * Keeps an RGBA image in memory and mirrors it into a GL texture on demand. Edits change only the
 * memory copy; Resize, LoadImage and Apply mark it for upload, and the next Handle call with a GL
 * context does the upload. Filter and wrap changes have their own flag, so they reach GL without
 * sending the pixels again.
 */
#include "platform/render/texture.h"
#include "platform/assets/asset_readers.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>

#include "platform/render/gl_resources.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(Texture, "Engine.Texture");
ENGINE_REGISTER(Texture2D, "Engine.Texture2D");

// Images beyond this side are refused rather than allocated from untrusted bytes.
constexpr int MAX_TEXTURE_SIDE = 8192;  // pixels

void Texture::Describe(Schema<Texture>& schema) {
    schema.Base<Asset>();
}

void Texture::SetFilterMode(FilterMode filter) {
    m_Filter = filter;
    m_SamplingDirty = true;
}

void Texture::SetWrapMode(TextureWrapMode wrap) {
    m_Wrap = wrap;
    m_SamplingDirty = true;
}

// Leaves the texture bound, which the upload in Handle relies on.
void Texture::ApplySampling(unsigned handle) const {
    glBindTexture(GL_TEXTURE_2D, handle);
    GLint filter = m_Filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint wrap = m_Wrap == TextureWrapMode::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void Texture2D::Describe(Schema<Texture2D>& schema) {
    schema.Base<Texture>();
    // Packed textures are PNG (or JPEG) files.
    AssetReaders::Register("Engine.Texture2D", [](const Bytes& bytes, std::string& error) -> std::shared_ptr<Asset> {
        auto texture = std::make_shared<Texture2D>();
        if (texture->LoadImage(bytes))
            return texture;
        error = "not an image that can be read";
        return nullptr;
    });
}

Texture2D::Texture2D(int width, int height) {
    Resize(width, height);
}

Texture2D::~Texture2D() {
    // Deleting a GL name needs a live context, and an object that was never uploaded has no name
    // to delete.
    if (m_Handle && HasGlContext())
        glDeleteTextures(1, &m_Handle);
}

void Texture2D::Resize(int width, int height) {
    // Sides are clamped, not refused: 10000 by -5 becomes 8192 by 0, which leaves no pixels.
    m_Width = std::clamp(width, 0, MAX_TEXTURE_SIDE);
    m_Height = std::clamp(height, 0, MAX_TEXTURE_SIDE);
    m_Pixels.assign(static_cast<size_t>(m_Width) * m_Height, Color32{});
    m_Dirty = true;
}

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    // stb takes the length as an int, so a longer buffer could not be passed on.
    if (bytes.empty() || bytes.size() > INT_MAX)
        return false;
    int width = 0, height = 0, channels = 0;
    // This reads only the header, so an oversized image is turned down before its pixels are
    // decoded and allocated.
    if (!stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels) ||
        width <= 0 || height <= 0 || width > MAX_TEXTURE_SIDE || height > MAX_TEXTURE_SIDE)
        return false;
    // Image files start with the top row while row 0 here is the bottom one. The setting applies
    // to the calling thread only.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 forces RGBA whatever the file holds, so the result can be copied as Color32.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data)
        return false;
    // Members change only from here on, which keeps the old image intact on each failure above.
    m_Width = width;
    m_Height = height;
    m_Pixels.resize(static_cast<size_t>(width) * height);
    std::copy_n(reinterpret_cast<const Color32*>(data), m_Pixels.size(), m_Pixels.data());
    stbi_image_free(data);
    m_Dirty = true;
    return true;
}

std::vector<uint8_t> Texture2D::EncodeToPng() const {
    std::vector<uint8_t> out;
    if (m_Pixels.empty())
        return out;
    // Turns the bottom-up rows back into the top-down order of PNG. This is a global setting of
    // the stb writer.
    stbi_flip_vertically_on_write(1);
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            // Appends, so the output stays right however many pieces the writer delivers it in.
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            bytes->insert(bytes->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
        },
        &out, m_Width, m_Height, 4, m_Pixels.data(), m_Width * 4);
    return out;
}

Color32 Texture2D::GetPixel(int x, int y) const {
    if (m_Pixels.empty())
        return {};
    // Pixels exist here, so both sides are at least 1 and the clamp ranges are valid.
    x = std::clamp(x, 0, m_Width - 1);
    y = std::clamp(y, 0, m_Height - 1);
    return m_Pixels[static_cast<size_t>(y) * m_Width + x];
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    // Rows follow each other without gaps: in an image 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    // The GPU sees the change only after Apply.
    m_Pixels[static_cast<size_t>(y) * m_Width + x] = color;
}

void Texture2D::SetPixels(std::vector<Color32> pixels) {
    // The count must match the current size, 8 pixels for a 4 by 2 image; otherwise the call
    // changes nothing. Call Resize first to change the size.
    if (pixels.size() != m_Pixels.size())
        return;
    m_Pixels = std::move(pixels);
}

void Texture2D::Apply() {
    m_Dirty = true;
}

unsigned Texture2D::Handle() {
    if (!HasGlContext())
        return 0;
    if (!m_Handle)
        glGenTextures(1, &m_Handle);
    // A pixel upload enters here too, even with unchanged sampling, because ApplySampling binds
    // the texture that glTexImage2D fills.
    if (m_SamplingDirty || m_Dirty) {
        ApplySampling(m_Handle);
        m_SamplingDirty = false;
    }
    if (m_Dirty) {
        // Unpack alignment is context-wide state that another upload may have changed; the rows
        // here have no padding.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_Width, m_Height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     m_Pixels.empty() ? nullptr : m_Pixels.data());
        m_Dirty = false;
    }
    return m_Handle;
}

}  // namespace Engine
