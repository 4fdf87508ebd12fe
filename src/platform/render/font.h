#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
///
/// As content, a font is a data asset that names installed faces: the first of FontNames that is installed is
/// its own face and the others are its fallbacks, in order, opened at FontSize.
class Font final : public Asset {
public:
    static void Describe(Schema<Font>& schema);

    /// Reads a TrueType or OpenType face; nullptr, with the reason in error, when it cannot.
    static std::shared_ptr<Font> FromFile(const std::string& path, int pixelSize, std::string* error = nullptr);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, int pixelSize, std::string* error = nullptr);
    /// The installed face whose family name (such as "DejaVu Sans Mono") or full name (family and style, such as
    /// "DejaVu Sans Bold") is name, ignoring case, at the size. A family gives its regular style when it has one.
    /// nullptr when no installed face has that name.
    static std::shared_ptr<Font> Find(const std::string& name, int pixelSize);
    /// The first installed face of names, with the others that are installed as its fallbacks; nullptr when
    /// none of them is installed.
    static std::shared_ptr<Font> FromNames(std::span<const std::string> names, int pixelSize);
    /// The installed sans-serif faces chained so that Latin, Cyrillic, Greek, Chinese, Japanese and Korean all
    /// show; one instance per size. nullptr when none of them is installed.
    static std::shared_ptr<Font> Default(int pixelSize);
    /// The faces Default chains, by name, in order.
    static std::span<const std::string> DefaultNames();
    /// The family names of every installed face, sorted, each once.
    static std::vector<std::string> InstalledFamilies();

    Font();
    ~Font() override;

    /// The faces a font asset asks for, and the size it opens them at.
    const std::vector<std::string>& FontNames() const { return m_FontNames; }
    int FontSize() const { return m_FontSize; }

    int PixelSize() const { return m_PixelSize; }
    /// Baseline to baseline, and the extents above and below it, in font pixels.
    float LineHeight() const { return m_LineHeight; }
    float Ascent() const { return m_Ascent; }
    float Descent() const { return m_Descent; }

    /// Faces searched, in order, for characters this one lacks.
    void AddFallback(const Font& other);
    bool HasCharacter(char32_t character) const;
    /// The characters of text that none of the faces has, each once, in order of first use.
    std::u32string MissingCharacters(std::u32string_view text) const;
    /// The own face's file as read, and its index in a collection, for GUIs that draw with their own
    /// rasteriser; empty for a font with no face.
    std::span<const uint8_t> FaceBytes() const;
    int FaceIndex() const;
    /// Every face, its own first and then its fallbacks, in the same form.
    size_t FaceCount() const { return m_Faces.size(); }
    std::span<const uint8_t> FaceBytes(size_t face) const;
    int FaceIndex(size_t face) const;
    /// Whether that one face has the character; false for a face it does not have.
    bool FaceHasCharacter(size_t face, char32_t character) const;
    /// For a reader that has just copied the faces' files whole: the pages of installed faces read so far stop
    /// counting as this process's memory, and are mapped again as they are read.
    void LetGoOfReadPages() const;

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

    static std::shared_ptr<Face> OpenFace(const std::string& path, int index, std::string* error);
    void OnLoaded() override;
    bool Open(std::vector<uint8_t> bytes, int pixelSize, std::string* error);
    void Adopt(std::shared_ptr<Face> face, int pixelSize);
    bool Rasterize(char32_t character, FontStyle style);
    bool Place(Slot& slot);
    void Grow();
    void Upload();

    std::vector<std::string> m_FontNames;
    int m_FontSize = 48;  // pixels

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
