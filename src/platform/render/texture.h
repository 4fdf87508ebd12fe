#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/render/mesh.h"

namespace Engine {

template <class T>
class Schema;

enum class FilterMode { Point, Bilinear };
/// How a texture is sampled past its edges. (Named apart from the curves' WrapMode, which shares the namespace.)
enum class TextureWrapMode { Clamp, Repeat };

/// Base of images the GPU samples: a size, filtering and wrapping, and a GL texture name.
class Texture : public Asset {
public:
    static void Describe(Schema<Texture>& schema);

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    FilterMode GetFilterMode() const { return m_Filter; }
    void SetFilterMode(FilterMode filter);
    TextureWrapMode GetWrapMode() const { return m_Wrap; }
    void SetWrapMode(TextureWrapMode wrap);

    /// The GL texture to sample, made or refreshed on demand; 0 when none can be made.
    virtual unsigned Handle() = 0;

protected:
    void ApplySampling(unsigned handle) const;

    int m_Width = 0;
    int m_Height = 0;
    FilterMode m_Filter = FilterMode::Bilinear;
    TextureWrapMode m_Wrap = TextureWrapMode::Clamp;
    bool m_SamplingDirty = true;
};

/// An RGBA8 image kept in memory and uploaded on Apply. Row 0 is the bottom row.
class Texture2D final : public Texture {
public:
    static void Describe(Schema<Texture2D>& schema);

    Texture2D() = default;
    Texture2D(int width, int height);
    ~Texture2D() override;

    /// Replaces size and pixels from PNG (or JPEG) bytes; false and unchanged when they cannot be read.
    bool LoadImage(std::span<const uint8_t> bytes);
    std::vector<uint8_t> EncodeToPng() const;

    void Resize(int width, int height);
    /// Outside the image, the nearest edge pixel.
    Color32 GetPixel(int x, int y) const;
    /// Outside the image, nothing.
    void SetPixel(int x, int y, Color32 color);
    const std::vector<Color32>& Pixels() const { return m_Pixels; }
    void SetPixels(std::vector<Color32> pixels);
    /// Uploads the pixels.
    void Apply();

    unsigned Handle() override;

private:
    std::vector<Color32> m_Pixels;
    unsigned m_Handle = 0;
    bool m_Dirty = true;
};

}  // namespace Engine
