/*
 * Holds triangle geometry, derives bounds and normals from it, and packs it to bytes and back.
 * Vertices and colours live in one of two forms: plain vectors, or m_Compact, which Decode may
 * choose for a mesh without uvs. While m_Compact is set the plain vectors are not current, so code
 * that works on them calls MakePlain first. Encode and Decode must agree byte for byte on the
 * layout noted below. Methods that change the geometry end with Touch.
 */
#include "platform/render/mesh.h"
#include "platform/assets/asset_readers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(Mesh, "Engine.Mesh");

// The encoded form, all little-endian:
//   "PMSH"  u8 version  u8 flags  u16 name length  name bytes
//   u32 vertex count  u32 index count  6 x f32 bounds (centre, extents)
//   vertex count x 3 f32 positions
//   [flags & HAS_COLORS] vertex count x 4 u8 RGBA
//   [flags & HAS_UVS]    vertex count x 2 f32
//   index count x (u16 when flags & SHORT_INDICES, else u32)
namespace {

constexpr char MAGIC[4] = {'P', 'M', 'S', 'H'};
constexpr uint8_t FLAG_DYNAMIC = 1;
constexpr uint8_t FLAG_HAS_COLORS = 2;
constexpr uint8_t FLAG_HAS_UVS = 4;
constexpr uint8_t FLAG_SHORT_INDICES = 8;
constexpr uint8_t KNOWN_FLAGS = FLAG_DYNAMIC | FLAG_HAS_COLORS | FLAG_HAS_UVS | FLAG_SHORT_INDICES;
constexpr uint32_t SHORT_INDEX_LIMIT = 65536;  // vertices addressable by a u16 index

class Writer {
public:
    void Bytes(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        m_Out.insert(m_Out.end(), p, p + size);
    }
    void U8(uint8_t v) { m_Out.push_back(v); }
    // Low byte first: 0x1234 is written as 34 12. Building values from shifts gives the same bytes
    // whatever the machine's own order.
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        for (int shift = 0; shift < 32; shift += 8)
            U8(static_cast<uint8_t>(v >> shift));
    }
    void F32(float v) { U32(std::bit_cast<uint32_t>(v)); }
    std::vector<uint8_t> Take() { return std::move(m_Out); }

private:
    std::vector<uint8_t> m_Out;
};

// Reads do not check the end themselves. Decode asks Has or compares Left before it reads, which
// also keeps m_At from passing the size.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : m_Bytes(bytes) {}

    // Compares with what is left instead of adding count to m_At, so a huge count cannot wrap
    // round and appear to fit.
    bool Has(size_t count) const { return m_Bytes.size() - m_At >= count; }
    size_t Left() const { return m_Bytes.size() - m_At; }
    uint8_t U8() { return m_Bytes[m_At++]; }
    uint16_t U16() {
        uint16_t lo = U8();
        return static_cast<uint16_t>(lo | (U8() << 8));
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int shift = 0; shift < 32; shift += 8)
            v |= static_cast<uint32_t>(U8()) << shift;
        return v;
    }
    float F32() { return std::bit_cast<float>(U32()); }
    const uint8_t* Skip(size_t count) {
        const uint8_t* p = m_Bytes.data() + m_At;
        m_At += count;
        return p;
    }
    /// Fills an array of plain little-endian values in one copy: a mesh of thousands of vertices decodes while an
    /// animation plays, so it must not go byte by byte.
    template <class T>
    void Array(std::vector<T>& out, size_t count) {
        static_assert(std::endian::native == std::endian::little, "packed meshes are little-endian");
        out.resize(count);
        const uint8_t* from = Skip(count * sizeof(T));
        if (count > 0)  // an empty vector may have no storage to copy into
            std::memcpy(out.data(), from, count * sizeof(T));
    }

private:
    std::span<const uint8_t> m_Bytes;
    size_t m_At = 0;
};

// Lets Decode report and return null in one statement; callers that pass no error string just get
// the null.
std::shared_ptr<Mesh> Fail(std::string* error, const char* why) {
    if (error)
        *error = why;
    return nullptr;
}

}  // namespace

// Clamped before scaling so that the cast to a byte cannot wrap: 1.2 gives 255, and 0.5 gives
// 127.5, which rounds to 128.
Color32 Color32::From(const Color& c) {
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(c[0]), channel(c[1]), channel(c[2]), channel(c[3])};
}

void Mesh::Describe(Schema<Mesh>& schema) {
    schema.Base<Asset>();
    schema.Field("Dynamic", &Mesh::m_Dynamic);
    // The geometry is not among the schema's fields; it arrives through this reader, as the bytes
    // Encode writes.
    AssetReaders::Register("Engine.Mesh", [](const Bytes& bytes, std::string& error) -> std::shared_ptr<Asset> {
        return Decode(bytes, &error);
    });
}

Mesh::Mesh() = default;
Mesh::~Mesh() = default;

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("Quad");
    mesh->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}});
    mesh->SetUvs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Both triangles run counterclockwise seen from +z and share the diagonal from corner 0 to
    // corner 2.
    mesh->SetIndices({0, 1, 2, 0, 2, 3});
    return mesh;
}

const std::vector<Vector3>& Mesh::Vertices() const {
    MakePlain();
    return m_Vertices;
}

const std::vector<Color32>& Mesh::Colors() const {
    MakePlain();
    return m_Colors;
}

bool Mesh::HasColors() const {
    if (m_Compact)
        return m_Compact->HasColors();
    return !m_Colors.empty() && m_Colors.size() == m_Vertices.size();
}

// Unpacks the compact form into the plain vectors and drops it, so later calls return at once. It
// runs from const getters, so even reading Vertices changes how the mesh is stored. The reset
// comes last because compact refers to the object it frees.
void Mesh::MakePlain() const {
    if (!m_Compact)
        return;
    const CompactVertices& compact = *m_Compact;
    m_Vertices.resize(compact.size());
    for (size_t i = 0; i < compact.size(); ++i)
        m_Vertices[i] = compact.Position(i);
    m_Colors.clear();
    if (compact.HasColors()) {
        m_Colors.resize(compact.size());
        for (size_t i = 0; i < compact.size(); ++i)
            m_Colors[i] = compact.ColorAt(i);
    }
    m_Compact.reset();
}

// Without MakePlain the colours held in the compact form would not reach m_Colors, and the next
// MakePlain would overwrite the new vertices with the old ones. The counts are not compared here;
// IsValid does that.
void Mesh::SetVertices(std::vector<Vector3> vertices) {
    MakePlain();  // the colours stay
    m_Vertices = std::move(vertices);
    RecalculateBounds();
    Touch();
}

// Copies into the storage the vector already has where it is large enough, which suits meshes
// refilled often. The span must not point into this mesh's own vertices.
void Mesh::AssignVertices(std::span<const Vector3> vertices) {
    MakePlain();
    m_Vertices.assign(vertices.begin(), vertices.end());
    RecalculateBounds();
    Touch();
}

void Mesh::SetColors(std::vector<Color32> colors) {
    MakePlain();
    m_Colors = std::move(colors);
    Touch();
}

void Mesh::AssignColors(std::span<const Color32> colors) {
    MakePlain();
    m_Colors.assign(colors.begin(), colors.end());
    Touch();
}

void Mesh::SetUvs(std::vector<Vector2> uvs) {
    MakePlain();  // a compact mesh has neither
    m_Uvs = std::move(uvs);
    Touch();
}

void Mesh::AssignUvs(std::span<const Vector2> uvs) {
    MakePlain();  // a compact mesh has neither
    m_Uvs.assign(uvs.begin(), uvs.end());
    Touch();
}

void Mesh::SetNormals(std::vector<Vector3> normals) {
    MakePlain();  // a compact mesh has neither
    m_Normals = std::move(normals);
    Touch();
}

// Sums the face normals at each vertex, so triangles that share a vertex are smoothed together.
// Triangles with an index out of range are skipped, and vertices that no triangle uses, or whose
// sums cancel, get a zero normal.
void Mesh::RecalculateNormals() {
    MakePlain();
    std::vector<Vector3> sums(m_Vertices.size(), Vector3(0.0f));
    for (size_t i = 0; i + 2 < m_Indices.size(); i += 3) {
        uint32_t a = m_Indices[i], b = m_Indices[i + 1], c = m_Indices[i + 2];
        if (a >= sums.size() || b >= sums.size() || c >= sums.size())
            continue;
        // The cross product's length is twice the triangle's area, so large faces weigh more.
        Vector3 face = glm::cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    // Divided by the length itself rather than through Normalize, whose cut-off would zero the normals of meshes
    // only a few thousandths across.
    for (Vector3& sum : sums) {
        float length = glm::length(sum);
        sum = length > 0.0f ? sum / length : Vector3(0.0f);
    }
    SetNormals(std::move(sums));
}

std::shared_ptr<Mesh> Mesh::Copy() const {
    auto copy = std::make_shared<Mesh>();
    copy->SetName(Name());
    copy->m_Vertices = m_Vertices;
    copy->m_Colors = m_Colors;
    // A compact mesh is copied as it is, without unpacking either one; the copy owns its own
    // CompactVertices.
    if (m_Compact)
        copy->m_Compact = std::make_unique<CompactVertices>(*m_Compact);
    copy->m_Uvs = m_Uvs;
    copy->m_Normals = m_Normals;
    copy->m_Indices = m_Indices;
    copy->m_Bounds = m_Bounds;
    copy->m_Dynamic = m_Dynamic;
    copy->Touch();
    return copy;
}

void Mesh::SetIndices(std::vector<uint32_t> indices) {
    m_Indices.Set(std::move(indices));
    Touch();
}

void Mesh::SetIndices(const MeshIndices& indices) {
    m_Indices = indices;
    Touch();
}

void Mesh::AssignIndices(std::span<const uint32_t> indices) {
    m_Indices.Assign(indices);
    Touch();
}

// The compact form can simply be dropped, as its contents are not wanted. The name and the dynamic
// flag stay.
void Mesh::Clear() {
    m_Compact.reset();
    m_Vertices.clear();
    m_Colors.clear();
    m_Uvs.clear();
    m_Normals.clear();
    m_Indices.clear();
    m_Bounds = {};
    Touch();
}

// Bounds set here last until SetVertices, AssignVertices, RecalculateBounds or Clear replaces
// them, so set them after the vertices.
void Mesh::SetBounds(const Bounds& bounds) {
    m_Bounds = bounds;
}

void Mesh::RecalculateBounds() {
    MakePlain();
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    Vector3 lo = m_Vertices.front();
    Vector3 hi = lo;
    for (const Vector3& v : m_Vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    m_Bounds = Bounds::FromMinMax(lo, hi);
}

// Colours, uvs and normals may each be absent or have one item per vertex. Indices must form whole
// triangles and name existing vertices; an empty mesh passes. The compact form is checked without
// unpacking it.
bool Mesh::IsValid() const {
    size_t count = VertexCount();
    if (m_Compact ? m_Compact->HasColors() && m_Compact->Shades.size() != count
                  : !m_Colors.empty() && m_Colors.size() != count)
        return false;
    if (!m_Uvs.empty() && m_Uvs.size() != count)
        return false;
    if (!m_Normals.empty() && m_Normals.size() != count)
        return false;
    if (m_Indices.size() % 3 != 0)
        return false;
    return m_Indices.Visit([count](auto indices) {
        return std::all_of(indices.begin(), indices.end(), [count](uint32_t i) { return i < count; });
    });
}

std::vector<uint8_t> Mesh::Encode() const {
    MakePlain();
    uint32_t vertexCount = static_cast<uint32_t>(m_Vertices.size());
    // Colours or uvs whose count does not match the vertices are left out, because Decode works
    // out their length from the vertex count alone. Normals have no place in the format.
    bool hasColors = !m_Colors.empty() && m_Colors.size() == m_Vertices.size();
    bool hasUvs = !m_Uvs.empty() && m_Uvs.size() == m_Vertices.size();
    // With 65536 vertices the highest index is 65535, the largest a u16 holds. This goes by the
    // vertex count, not the indices themselves, so the mesh should pass IsValid first or a larger
    // index would lose its upper bits.
    bool shortIndices = vertexCount <= SHORT_INDEX_LIMIT;
    uint8_t flags = (m_Dynamic ? FLAG_DYNAMIC : 0) | (hasColors ? FLAG_HAS_COLORS : 0) | (hasUvs ? FLAG_HAS_UVS : 0) |
                    (shortIndices ? FLAG_SHORT_INDICES : 0);
    // The length is stored in a u16, so a longer name is cut to 65535 bytes.
    std::string name = Name().substr(0, UINT16_MAX);

    Writer out;
    out.Bytes(MAGIC, sizeof(MAGIC));
    out.U8(FORMAT_VERSION);
    out.U8(flags);
    out.U16(static_cast<uint16_t>(name.size()));
    out.Bytes(name.data(), name.size());
    out.U32(vertexCount);
    out.U32(static_cast<uint32_t>(m_Indices.size()));
    for (int i = 0; i < 3; ++i)
        out.F32(m_Bounds.Center[i]);
    for (int i = 0; i < 3; ++i)
        out.F32(m_Bounds.Extents[i]);
    for (const Vector3& v : m_Vertices) {
        out.F32(v.x);
        out.F32(v.y);
        out.F32(v.z);
    }
    if (hasColors)
        for (const Color32& c : m_Colors)
            out.Bytes(&c, 4);
    if (hasUvs)
        for (const Vector2& uv : m_Uvs) {
            out.F32(uv.x);
            out.F32(uv.y);
        }
    m_Indices.Visit([&](auto indices) {
        for (uint32_t index : indices) {
            if (shortIndices)
                out.U16(static_cast<uint16_t>(index));
            else
                out.U32(index);
        }
    });
    return out.Take();
}

std::shared_ptr<Mesh> Mesh::Decode(std::span<const uint8_t> bytes, std::string* error) {
    Reader in(bytes);
    // These 8 bytes are the magic, version, flags and name length. Has must come first, as Skip
    // does not check.
    if (!in.Has(8) || std::memcmp(in.Skip(4), MAGIC, 4) != 0)
        return Fail(error, "not a mesh");
    if (in.U8() != FORMAT_VERSION)
        return Fail(error, "a mesh of another format version");
    uint8_t flags = in.U8();
    if (flags & ~KNOWN_FLAGS)
        return Fail(error, "unknown mesh flags");
    size_t nameLength = in.U16();
    // After the name come two u32 counts (8 bytes) and six floats of bounds (24 bytes).
    if (!in.Has(nameLength + 8 + 24))
        return Fail(error, "mesh header cut short");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(std::string(reinterpret_cast<const char*>(in.Skip(nameLength)), nameLength));
    uint64_t vertexCount = in.U32();
    uint64_t indexCount = in.U32();
    Bounds bounds;
    for (int i = 0; i < 3; ++i)
        bounds.Center[i] = in.F32();
    for (int i = 0; i < 3; ++i)
        bounds.Extents[i] = in.F32();

    // Sizes are checked against what is left before anything is allocated, so damaged counts cannot ask for gigabytes.
    uint64_t perVertex = 12 + ((flags & FLAG_HAS_COLORS) ? 4 : 0) + ((flags & FLAG_HAS_UVS) ? 8 : 0);
    uint64_t perIndex = (flags & FLAG_SHORT_INDICES) ? 2 : 4;
    // The sizes must match exactly, so extra bytes at the end are refused as well. A quad with uvs
    // and short indices needs 4 * 20 + 6 * 2 = 92 bytes here. Both counts come from 32 bits and
    // the sums are done in 64, so they cannot overflow.
    if (vertexCount * perVertex + indexCount * perIndex != in.Left())
        return Fail(error, "mesh size does not match its counts");
    if (indexCount % 3 != 0)
        return Fail(error, "mesh indices are not whole triangles");

    // Array copies raw bytes into these types, so padding or another member size would shift every
    // value after the first.
    static_assert(sizeof(Vector3) == 12 && sizeof(Color32) == 4 && sizeof(Vector2) == 8);
    std::vector<Vector3> vertices;
    in.Array(vertices, vertexCount);
    std::vector<Color32> colors;
    if (flags & FLAG_HAS_COLORS)
        in.Array(colors, vertexCount);
    std::vector<Vector2> uvs;
    if (flags & FLAG_HAS_UVS)
        in.Array(uvs, vertexCount);
    // Packed 16-bit indices stay 16-bit in memory; wide ones narrow too when they all fit.
    auto namesNoVertex = [vertexCount](uint32_t index) { return index >= vertexCount; };
    if (flags & FLAG_SHORT_INDICES) {
        std::vector<uint16_t> shortIndices;
        in.Array(shortIndices, indexCount);
        if (std::any_of(shortIndices.begin(), shortIndices.end(), namesNoVertex))
            return Fail(error, "mesh index names no vertex");
        mesh->m_Indices.SetNarrow(std::move(shortIndices));
    } else {
        std::vector<uint32_t> indices;
        in.Array(indices, indexCount);
        if (std::any_of(indices.begin(), indices.end(), namesNoVertex))
            return Fail(error, "mesh index names no vertex");
        mesh->m_Indices.Set(std::move(indices));
    }
    // Flat art without uvs, which is what the packer bakes, is held compact.
    if (uvs.empty())
        mesh->m_Compact = CompactVertices::From(vertices, colors);
    // m_Compact is still empty here when there are uvs or when From gave back nothing; only then
    // do the vectors move into the mesh. The fields are set directly because SetVertices and
    // SetUvs would call MakePlain and undo the compact form, and SetVertices would also replace
    // the stored bounds.
    if (!mesh->m_Compact) {
        mesh->m_Vertices = std::move(vertices);
        mesh->m_Colors = std::move(colors);
    }
    mesh->m_Uvs = std::move(uvs);
    mesh->m_Bounds = bounds;
    mesh->m_Dynamic = (flags & FLAG_DYNAMIC) != 0;
    mesh->Touch();
    return mesh;
}

}  // namespace Engine
