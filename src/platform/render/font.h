#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/assets/asset.h"
#include "platform/math/types.h"
#include "platform/scene/event.h"

namespace Engine {

template <class T>
class Schema;
class Material;
class Texture2D;

enum class FontStyle { Normal, Bold };

/// Where one glyph sits in the atlas and how it stands on the baseline, in font pixels.
struct Glyph {
    Vector2 UvMin{0.0f};
    Vector2 UvMax{0.0f};
    Vector2 Offset{0.0f};  // bottom left of the bitmap from the pen on the baseline
    Vector2 Size{0.0f};    // of the bitmap
    float Advance = 0;     // pen movement to the next glyph
};

/// A typeface at one pixel size, with fallback faces for characters it lacks, whose glyphs are drawn on demand
/// into one shared atlas texture (white, coverage in alpha).
class Font final : public Asset {
public:
    static void Describe(Schema<Font>& schema);

    /// Reads a TrueType or OpenType face; nullptr, with the reason in error, when it cannot.
    static std::shared_ptr<Font> FromFile(const std::string& path, int pixelSize, std::string* error = nullptr);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, int pixelSize, std::string* error = nullptr);
    /// The installed sans-serif faces chained so that Latin, Cyrillic, Greek, Japanese and Korean all show; one
    /// instance per size. nullptr when none of them is installed.
    static std::shared_ptr<Font> Default(int pixelSize);

    Font();
    ~Font() override;

    int PixelSize() const { return m_PixelSize; }
    /// Baseline to baseline, and the extents above and below it, in font pixels.
    float LineHeight() const { return m_LineHeight; }
    float Ascent() const { return m_Ascent; }
    float Descent() const { return m_Descent; }

    /// Faces searched, in order, for characters this one lacks.
    void AddFallback(const Font& other);
    bool HasCharacter(char32_t character) const;

    /// Puts the characters into the atlas, raising OnAtlasRebuilt once when it changed. Characters that no face
    /// has draw as the first face's missing-glyph box.
    void RequestCharacters(std::u32string_view characters, FontStyle style = FontStyle::Normal);
    /// A glyph already requested, or nullptr.
    const Glyph* FindGlyph(char32_t character, FontStyle style) const;

    const std::shared_ptr<Texture2D>& Atlas() const { return m_Atlas; }
    /// The material text draws with unless told otherwise: textured, blended, sampling the atlas.
    const std::shared_ptr<Material>& GetMaterial();

    /// Raised after glyphs were added to the atlas or the atlas was laid out again; earlier glyph
    /// coordinates may be stale, so text built from them should be built again.
    Event<> OnAtlasRebuilt;

private:
    struct Face;
    struct Slot;

    bool Open(std::vector<uint8_t> bytes, int pixelSize, std::string* error);
    bool Rasterize(char32_t character, FontStyle style);
    bool Place(Slot& slot);
    void Grow();
    void Upload();

    std::vector<std::shared_ptr<Face>> m_Faces;  // own face first, then fallbacks
    std::vector<Slot> m_Slots;
    std::unordered_map<uint64_t, size_t> m_SlotIndex;  // character and style to their slot
    int m_PixelSize = 0;
    float m_LineHeight = 0;
    float m_Ascent = 0;
    float m_Descent = 0;
    std::shared_ptr<Texture2D> m_Atlas;
    std::shared_ptr<Material> m_Material;
    Vector2Int m_Pen{0, 0};  // next free place on the current shelf, in atlas pixels
    int m_ShelfHeight = 0;
};

}  // namespace Engine
