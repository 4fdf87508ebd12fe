#include "platform/render/font.h"

#include <fcntl.h>
#include <ft2build.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "platform/assets/asset_readers.h"
#include "platform/core/data.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/texture.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(Font, "Engine.Font");

namespace {

constexpr int ATLAS_START_SIDE = 256;       // pixels
constexpr int ATLAS_MAX_SIDE = 4096;        // pixels
constexpr int GLYPH_PADDING = 1;            // pixels kept empty round each glyph, so bilinear sampling never bleeds
constexpr int PACKED_FONT_PIXELS = 48;      // the size a font file read from a bundle opens at
constexpr int MIN_PIXEL_SIZE = 1;           // pixels
constexpr int MAX_PIXEL_SIZE = 512;         // pixels
constexpr float BOLD_STRENGTH = 1 / 24.0f;  // outline growth in em, for faces with no bold cut of their own
constexpr float FIXED_26_6 = 64.0f;         // FreeType's 26.6 fixed point

// Tried in order; the first that is installed is the main face, the rest are fallbacks. DejaVu covers Latin,
// Greek and Cyrillic; Droid's fallback face the Chinese, Japanese and the full-width forms; WenQuanYi adds the
// Hangul that the Droid face lacks.
const std::string DEFAULT_NAMES[] = {"DejaVu Sans", "Droid Sans Fallback", "WenQuanYi Micro Hei"};

// Where installed faces live, below each data folder of the desktop's search path.
constexpr const char* FONT_FOLDER = "fonts";
constexpr const char* DEFAULT_DATA_DIRS = "/usr/local/share:/usr/share";
// Style names that a family's plain face goes by, best first.
constexpr const char* REGULAR_STYLES[] = {"Regular", "Book", "Normal", "Roman", "Medium"};

uint64_t GlyphKey(char32_t character, FontStyle style) {
    return (static_cast<uint64_t>(character) << 8) | static_cast<uint64_t>(style);
}

FT_Library Library() {
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            Log::Error("Font: FreeType could not start");
        return made;
    }();
    return library;
}

/// An installed font file, mapped read-only rather than read: FreeType touches a few of its tables and the glyphs
/// that are drawn, so a fallback face of several megabytes costs memory only for the pages it reads.
class MappedFile {
public:
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    MappedFile() = default;
    ~MappedFile() {
        if (m_Data)
            munmap(m_Data, m_Size);
    }

    bool Open(const std::string& path) {
        int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0)
            return false;
        struct stat facts {};
        if (fstat(file, &facts) == 0 && facts.st_size > 0) {
            void* data = mmap(nullptr, static_cast<size_t>(facts.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (data != MAP_FAILED) {
                m_Data = data;
                m_Size = static_cast<size_t>(facts.st_size);
            }
        }
        close(file);  // the mapping keeps the file's pages
        return m_Data != nullptr;
    }

    std::span<const uint8_t> Bytes() const { return {static_cast<const uint8_t*>(m_Data), m_Size}; }

    /// Unmaps the pages read so far, which then no longer count as the process's own; the file is never written
    /// through the mapping, so a later read only maps them again.
    void LetGoOfPages() const {
        if (m_Data)
            madvise(m_Data, m_Size, MADV_DONTNEED);
    }

private:
    void* m_Data = nullptr;
    size_t m_Size = 0;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// One installed face: its file, its index in that file, and its names.
struct InstalledFace {
    std::string Path;
    int Index = 0;
    std::string Family;
    std::string Style;
};

std::vector<std::string> FontFolders() {
    std::vector<std::string> folders;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome && *dataHome)
        folders.push_back(std::string(dataHome) + "/" + FONT_FOLDER);
    else if (home && *home)
        folders.push_back(std::string(home) + "/.local/share/" + FONT_FOLDER);
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    std::string dirs = dataDirs && *dataDirs ? dataDirs : DEFAULT_DATA_DIRS;
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        if (end > start)
            folders.push_back(dirs.substr(start, end - start) + "/" + FONT_FOLDER);
        start = end + 1;
    }
    return folders;
}

bool IsFontFile(const std::filesystem::path& path) {
    std::string extension = Lower(path.extension().string());
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc" || extension == ".otc";
}

/// Reads the names of every face in the font folders, once; files in earlier folders come first, and within a
/// folder they go by path, so that one machine always answers a name with the same face.
const std::vector<InstalledFace>& InstalledFaces() {
    static std::once_flag once;
    static std::vector<InstalledFace> faces;
    std::call_once(once, [] {
        if (!Library())
            return;
        for (const std::string& folder : FontFolders()) {
            std::error_code error;
            std::vector<std::string> files;
            for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
                 !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
                if (it->is_regular_file(error) && IsFontFile(it->path()))
                    files.push_back(it->path().string());
            std::sort(files.begin(), files.end());
            for (const std::string& file : files) {
                FT_Face face = nullptr;
                FT_Long count = 1;
                for (FT_Long index = 0; index < count; ++index) {
                    if (FT_New_Face(Library(), file.c_str(), index, &face) != 0)
                        break;
                    count = face->num_faces;
                    if (face->family_name)
                        faces.push_back({file, static_cast<int>(index), face->family_name,
                                         face->style_name ? face->style_name : ""});
                    FT_Done_Face(face);
                }
            }
        }
    });
    return faces;
}

/// The installed face of that family or full name, preferring a family's regular style; nullptr if none.
const InstalledFace* FindInstalled(const std::string& name) {
    const std::string wanted = Lower(name);
    const InstalledFace* family = nullptr;
    auto familyRank = static_cast<int>(std::size(REGULAR_STYLES));
    for (const InstalledFace& face : InstalledFaces()) {
        if (Lower(face.Family + " " + face.Style) == wanted)
            return &face;
        if (Lower(face.Family) != wanted)
            continue;
        int rank = static_cast<int>(std::find(std::begin(REGULAR_STYLES), std::end(REGULAR_STYLES), face.Style) -
                                    std::begin(REGULAR_STYLES));
        if (!family || rank < familyRank) {
            family = &face;
            familyRank = rank;
        }
    }
    return family;
}

}  // namespace

/// One FreeType face with the bytes it reads from, shared by every font that falls back to it.
struct Font::Face {
    std::vector<uint8_t> Owned;  // a font file handed over in memory
    MappedFile Installed;        // or an installed one
    int Index = 0;               // in a collection file
    FT_Face Handle = nullptr;

    ~Face() {
        if (Handle)
            FT_Done_Face(Handle);
    }

    std::span<const uint8_t> Bytes() const { return Owned.empty() ? Installed.Bytes() : std::span(Owned); }

    bool Load() {
        std::span<const uint8_t> bytes = Bytes();
        return Library() &&
               FT_New_Memory_Face(Library(), bytes.data(), static_cast<FT_Long>(bytes.size()), Index, &Handle) == 0;
    }
};

/// A drawn glyph, its coverage kept so that the atlas can be laid out again when it grows.
struct Font::Slot {
    char32_t Character = 0;
    FontStyle Style = FontStyle::Normal;
    Glyph Metrics;
    Vector2Int Size{0, 0};
    Vector2Int Position{0, 0};  // in the atlas
    std::vector<uint8_t> Coverage;
};

void Font::Describe(Schema<Font>& schema) {
    schema.Base<Asset>();
    schema.Field("FontNames", &Font::m_FontNames);
    schema.Field("FontSize", &Font::m_FontSize);
    // Packed bytes are either a description naming installed faces (JSON) or a font file itself, opened at one
    // size.
    AssetReaders::Register("Engine.Font", [](const Bytes& bytes, std::string& error) -> std::shared_ptr<Asset> {
        auto first = std::find_if(bytes.begin(), bytes.end(), [](uint8_t c) { return !std::isspace(c); });
        if (first == bytes.end() || *first != '{')
            return FromBytes(bytes, PACKED_FONT_PIXELS, &error);
        std::string parseError;
        auto data =
            Data::ParseJson(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &parseError);
        if (!data) {
            error = "Engine.Font data is not JSON: " + parseError;
            return nullptr;
        }
        return AssetReaders::ReadData("Engine.Font", *data, error);
    });
}

Font::Font() = default;
Font::~Font() = default;

std::shared_ptr<Font> Font::FromFile(const std::string& path, int pixelSize, std::string* error) {
    std::shared_ptr<Face> face = OpenFace(path, 0, error);
    if (!face)
        return nullptr;
    auto font = std::make_shared<Font>();
    font->Adopt(std::move(face), pixelSize);
    font->SetName(path.substr(path.find_last_of('/') + 1));
    return font;
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, int pixelSize, std::string* error) {
    auto font = std::make_shared<Font>();
    if (!font->Open(std::move(bytes), pixelSize, error))
        return nullptr;
    return font;
}

std::shared_ptr<Font> Font::Find(const std::string& name, int pixelSize) {
    return FromNames(std::span<const std::string>(&name, 1), pixelSize);
}

std::shared_ptr<Font> Font::FromNames(std::span<const std::string> names, int pixelSize) {
    std::shared_ptr<Font> font;
    for (const std::string& name : names) {
        const InstalledFace* installed = FindInstalled(name);
        if (!installed)
            continue;
        std::string error;
        std::shared_ptr<Face> face = OpenFace(installed->Path, installed->Index, &error);
        if (!face) {
            Log::Warning("Font {}: {}", name, error);
            continue;
        }
        if (!font) {
            font = std::make_shared<Font>();
            font->Adopt(std::move(face), pixelSize);
            font->SetName(installed->Family + " " + installed->Style);
        } else if (std::find(font->m_Faces.begin(), font->m_Faces.end(), face) == font->m_Faces.end()) {
            font->m_Faces.push_back(std::move(face));
        }
    }
    return font;
}

std::shared_ptr<Font> Font::Default(int pixelSize) {
    static std::map<int, std::shared_ptr<Font>> bySize;
    pixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    std::shared_ptr<Font>& font = bySize[pixelSize];
    if (!font)
        font = FromNames(DefaultNames(), pixelSize);
    return font;
}

std::span<const std::string> Font::DefaultNames() {
    return DEFAULT_NAMES;
}

std::vector<std::string> Font::InstalledFamilies() {
    std::set<std::string> families;
    for (const InstalledFace& face : InstalledFaces())
        families.insert(face.Family);
    return {families.begin(), families.end()};
}

std::shared_ptr<Font::Face> Font::OpenFace(const std::string& path, int index, std::string* error) {
    static std::map<std::pair<std::string, int>, std::weak_ptr<Face>> opened;
    std::weak_ptr<Face>& cached = opened[{path, index}];
    if (std::shared_ptr<Face> face = cached.lock())
        return face;
    auto face = std::make_shared<Face>();
    face->Index = index;
    if (!face->Installed.Open(path)) {
        if (error)
            *error = "cannot read " + path;
        return nullptr;
    }
    if (!face->Load()) {
        if (error)
            *error = path + " is not a font file FreeType can read";
        return nullptr;
    }
    cached = face;
    return face;
}

void Font::OnLoaded() {
    std::shared_ptr<Font> named = FromNames(m_FontNames, m_FontSize);
    if (!named) {
        // Text in some face beats no text at all: the default faces stand in.
        Log::Error("Font {}: none of its faces is installed", Name());
        named = FromNames(DefaultNames(), m_FontSize);
        if (!named)
            return;
    }
    Adopt(named->m_Faces.front(), m_FontSize);
    AddFallback(*named);
}

bool Font::Open(std::vector<uint8_t> bytes, int pixelSize, std::string* error) {
    auto face = std::make_shared<Face>();
    face->Owned = std::move(bytes);
    if (!face->Load()) {
        if (error)
            *error = "not a font file FreeType can read";
        return false;
    }
    Adopt(std::move(face), pixelSize);
    return true;
}

void Font::Adopt(std::shared_ptr<Face> face, int pixelSize) {
    m_PixelSize = std::clamp(pixelSize, MIN_PIXEL_SIZE, MAX_PIXEL_SIZE);
    FT_Set_Pixel_Sizes(face->Handle, 0, static_cast<FT_UInt>(m_PixelSize));
    const FT_Size_Metrics& metrics = face->Handle->size->metrics;
    m_Ascent = static_cast<float>(metrics.ascender) / FIXED_26_6;
    m_Descent = static_cast<float>(-metrics.descender) / FIXED_26_6;
    m_LineHeight = static_cast<float>(metrics.height) / FIXED_26_6;
    m_Faces.assign(1, std::move(face));
    m_Atlas = std::make_shared<Texture2D>(ATLAS_START_SIDE, ATLAS_START_SIDE);
    m_Atlas->SetPixels(std::vector<Color32>(ATLAS_START_SIDE * ATLAS_START_SIDE, Color32{255, 255, 255, 0}));
    m_Pen = {GLYPH_PADDING, GLYPH_PADDING};
}

void Font::AddFallback(const Font& other) {
    for (const auto& face : other.m_Faces)
        if (std::find(m_Faces.begin(), m_Faces.end(), face) == m_Faces.end())
            m_Faces.push_back(face);
}

bool Font::HasCharacter(char32_t character) const {
    for (const auto& face : m_Faces)
        if (FT_Get_Char_Index(face->Handle, character) != 0)
            return true;
    return false;
}

std::u32string Font::MissingCharacters(std::u32string_view text) const {
    std::u32string missing;
    for (char32_t c : text)
        if (missing.find(c) == std::u32string::npos && !HasCharacter(c))
            missing += c;
    return missing;
}

std::span<const uint8_t> Font::FaceBytes() const {
    return FaceBytes(0);
}

int Font::FaceIndex() const {
    return FaceIndex(0);
}

std::span<const uint8_t> Font::FaceBytes(size_t face) const {
    return face < m_Faces.size() ? m_Faces[face]->Bytes() : std::span<const uint8_t>();
}

int Font::FaceIndex(size_t face) const {
    return face < m_Faces.size() ? m_Faces[face]->Index : 0;
}

void Font::LetGoOfReadPages() const {
    for (const auto& face : m_Faces)
        face->Installed.LetGoOfPages();
}

bool Font::FaceHasCharacter(size_t face, char32_t character) const {
    return face < m_Faces.size() && FT_Get_Char_Index(m_Faces[face]->Handle, character) != 0;
}

const Glyph* Font::FindGlyph(char32_t character, FontStyle style) const {
    auto found = m_SlotIndex.find(GlyphKey(character, style));
    return found == m_SlotIndex.end() ? nullptr : &m_Slots[found->second].Metrics;
}

void Font::RequestCharacters(std::u32string_view characters, FontStyle style) {
    if (m_Faces.empty())
        return;
    bool added = false;
    for (char32_t c : characters)
        if (!FindGlyph(c, style))
            added |= Rasterize(c, style);
    if (!added)
        return;
    Upload();
    OnAtlasRebuilt.Raise();
}

bool Font::Rasterize(char32_t character, FontStyle style) {
    FT_Face face = m_Faces.front()->Handle;
    FT_UInt index = 0;
    for (const auto& candidate : m_Faces) {
        index = FT_Get_Char_Index(candidate->Handle, character);
        if (index) {
            face = candidate->Handle;
            break;
        }
    }
    // Faces are shared between fonts of several sizes, so the size is set before every use.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(m_PixelSize));
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0)
        return false;
    FT_GlyphSlot glyph = face->glyph;
    float extra = 0;
    if (style == FontStyle::Bold && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        auto strength = static_cast<FT_Pos>(static_cast<float>(m_PixelSize) * BOLD_STRENGTH * FIXED_26_6);
        FT_Outline_EmboldenXY(&glyph->outline, strength, strength);
        extra = static_cast<float>(strength) / FIXED_26_6;
    }
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0)
        return false;
    const FT_Bitmap& bitmap = glyph->bitmap;
    Slot slot;
    slot.Character = character;
    slot.Style = style;
    slot.Size = {static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    slot.Coverage.resize(static_cast<size_t>(slot.Size.x) * slot.Size.y);
    for (int row = 0; row < slot.Size.y; ++row)
        for (int x = 0; x < slot.Size.x; ++x)
            slot.Coverage[static_cast<size_t>(row) * slot.Size.x + x] =
                bitmap.buffer[static_cast<ptrdiff_t>(row) * bitmap.pitch + x];
    slot.Metrics.Size = Vector2(slot.Size);
    slot.Metrics.Offset = {static_cast<float>(glyph->bitmap_left), static_cast<float>(glyph->bitmap_top - slot.Size.y)};
    slot.Metrics.Advance = static_cast<float>(glyph->advance.x) / FIXED_26_6 + extra;
    while (!Place(slot)) {
        if (m_Atlas->Width() >= ATLAS_MAX_SIDE && m_Atlas->Height() >= ATLAS_MAX_SIDE) {
            Log::Warning("Font {}: the glyph atlas is full", Name());
            return false;
        }
        Grow();
    }
    m_SlotIndex[GlyphKey(character, style)] = m_Slots.size();
    m_Slots.push_back(std::move(slot));
    return true;
}

/// Shelf packing: glyphs go left to right, and a new shelf starts above the tallest glyph of the last one.
bool Font::Place(Slot& slot) {
    int width = m_Atlas->Width(), height = m_Atlas->Height();
    if (m_Pen.x + slot.Size.x + GLYPH_PADDING > width) {
        m_Pen = {GLYPH_PADDING, m_Pen.y + m_ShelfHeight + GLYPH_PADDING};
        m_ShelfHeight = 0;
    }
    if (slot.Size.x + 2 * GLYPH_PADDING > width || m_Pen.y + slot.Size.y + GLYPH_PADDING > height)
        return false;
    slot.Position = m_Pen;
    m_Pen.x += slot.Size.x + GLYPH_PADDING;
    m_ShelfHeight = std::max(m_ShelfHeight, slot.Size.y);
    auto fw = static_cast<float>(width), fh = static_cast<float>(height);
    slot.Metrics.UvMin = {static_cast<float>(slot.Position.x) / fw, static_cast<float>(slot.Position.y) / fh};
    slot.Metrics.UvMax = {static_cast<float>(slot.Position.x + slot.Size.x) / fw,
                          static_cast<float>(slot.Position.y + slot.Size.y) / fh};
    return true;
}

/// Doubles the atlas's shorter side and lays every glyph out again.
void Font::Grow() {
    int width = m_Atlas->Width(), height = m_Atlas->Height();
    if (height < width)
        height *= 2;
    else
        width *= 2;
    m_Atlas->Resize(width, height);
    m_Pen = {GLYPH_PADDING, GLYPH_PADDING};
    m_ShelfHeight = 0;
    for (Slot& slot : m_Slots)
        Place(slot);
}

void Font::Upload() {
    int width = m_Atlas->Width();
    std::vector<Color32> pixels(static_cast<size_t>(width) * m_Atlas->Height(), Color32{255, 255, 255, 0});
    // Bitmap rows run top down, atlas rows bottom up: flip so that uv y grows upwards like the text.
    for (const Slot& slot : m_Slots)
        for (int row = 0; row < slot.Size.y; ++row)
            for (int x = 0; x < slot.Size.x; ++x) {
                size_t at = static_cast<size_t>(slot.Position.y + slot.Size.y - 1 - row) * width + slot.Position.x + x;
                pixels[at].a = slot.Coverage[static_cast<size_t>(row) * slot.Size.x + x];
            }
    m_Atlas->SetPixels(std::move(pixels));
    m_Atlas->Apply();
}

const std::shared_ptr<Material>& Font::GetMaterial() {
    if (!m_Material) {
        m_Material = std::make_shared<Material>(Shader::Find("Engine/Textured"));
        m_Material->SetName(Name() + " Material");
        m_Material->SetMainTexture(m_Atlas);
    }
    return m_Material;
}

}  // namespace Engine
