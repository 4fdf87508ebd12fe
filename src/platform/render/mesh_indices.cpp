/*
 * Picks 16-bit or 32-bit storage by the largest index given. Reads go by the m_Short flag, so each
 * change sets it together with the vectors and leaves the unused one empty.
 */
#include "platform/render/mesh_indices.h"

#include <algorithm>

namespace Engine {
namespace {

// An empty list counts as short, while a single index of 65536 sends the whole list to the wide
// form.
bool FitsShort(std::span<const uint32_t> indices) {
    return std::all_of(indices.begin(), indices.end(), [](uint32_t i) { return i <= MeshIndices::SHORT_MAX; });
}

}  // namespace

void MeshIndices::Set(std::vector<uint32_t> indices) {
    m_Short = FitsShort(indices);
    if (m_Short) {
        m_Narrow.assign(indices.begin(), indices.end());
        m_Wide = {};  // the wide storage is let go: a narrowed mesh keeps only the half-size copy
        return;
    }
    m_Narrow = {};
    m_Wide = std::move(indices);
}

// Both vectors are cleared, not replaced, so their capacity survives a change of width.
void MeshIndices::Assign(std::span<const uint32_t> indices) {
    m_Short = FitsShort(indices);
    m_Narrow.clear();
    m_Wide.clear();
    if (m_Short)
        m_Narrow.assign(indices.begin(), indices.end());
    else
        m_Wide.assign(indices.begin(), indices.end());
}

void MeshIndices::SetNarrow(std::vector<uint16_t> indices) {
    m_Short = true;
    m_Narrow = std::move(indices);
    m_Wide = {};
}

void MeshIndices::clear() {
    m_Short = true;
    m_Narrow.clear();
    m_Wide.clear();
}

bool operator==(const MeshIndices& a, const MeshIndices& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

bool operator==(const MeshIndices& a, std::span<const uint32_t> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace Engine
