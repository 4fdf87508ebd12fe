#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <vector>

namespace Engine {

/// A mesh's triangle corners, kept in 16 bits while every one fits and in 32 otherwise, and read as 32-bit
/// values either way. Art meshes seldom name more than a few thousand vertices, and decoded meshes are held by
/// the hundred, so the narrow form halves what their indices take.
class MeshIndices {
public:
    /// The largest index that the narrow form holds.
    static constexpr uint32_t SHORT_MAX = UINT16_MAX;

    class const_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = uint32_t;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = uint32_t;

        const_iterator() = default;
        const_iterator(const MeshIndices* owner, size_t at) : m_Owner(owner), m_At(static_cast<difference_type>(at)) {}

        uint32_t operator*() const { return (*m_Owner)[static_cast<size_t>(m_At)]; }
        uint32_t operator[](difference_type n) const { return (*m_Owner)[static_cast<size_t>(m_At + n)]; }
        const_iterator& operator++() { return *this += 1; }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        const_iterator& operator--() { return *this -= 1; }
        const_iterator operator--(int) {
            const_iterator before = *this;
            --*this;
            return before;
        }
        const_iterator& operator+=(difference_type n) {
            m_At += n;
            return *this;
        }
        const_iterator& operator-=(difference_type n) {
            m_At -= n;
            return *this;
        }
        friend const_iterator operator+(const_iterator it, difference_type n) { return it += n; }
        friend const_iterator operator+(difference_type n, const_iterator it) { return it += n; }
        friend const_iterator operator-(const_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const const_iterator& a, const const_iterator& b) { return a.m_At - b.m_At; }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.m_At == b.m_At; }
        friend auto operator<=>(const const_iterator& a, const const_iterator& b) { return a.m_At <=> b.m_At; }

    private:
        const MeshIndices* m_Owner = nullptr;
        difference_type m_At = 0;
    };
    using iterator = const_iterator;
    using value_type = uint32_t;
    using size_type = size_t;

    MeshIndices() = default;

    size_t size() const { return m_Short ? m_Narrow.size() : m_Wide.size(); }
    bool empty() const { return size() == 0; }
    uint32_t operator[](size_t i) const { return m_Short ? m_Narrow[i] : m_Wide[i]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    /// Whether the indices are held in 16 bits: then Narrow has them and Wide is empty, and the other way round.
    bool IsShort() const { return m_Short; }
    std::span<const uint16_t> Narrow() const { return m_Narrow; }
    std::span<const uint32_t> Wide() const { return m_Wide; }
    /// Calls `f` with the indices as a span of whichever width holds them, for loops that run over thousands.
    template <class F>
    decltype(auto) Visit(F&& f) const {
        return m_Short ? f(std::span<const uint16_t>(m_Narrow)) : f(std::span<const uint32_t>(m_Wide));
    }

    /// Takes the indices, narrowing them when every one fits in 16 bits.
    void Set(std::vector<uint32_t> indices);
    /// Copies into the storage already held, narrowing as Set does.
    void Assign(std::span<const uint32_t> indices);
    /// Takes indices already narrow.
    void SetNarrow(std::vector<uint16_t> indices);
    /// Empties, keeping the storage.
    void clear();
    /// Bytes the indices take in memory.
    size_t ByteSize() const { return m_Narrow.size() * sizeof(uint16_t) + m_Wide.size() * sizeof(uint32_t); }

    friend bool operator==(const MeshIndices& a, const MeshIndices& b);
    friend bool operator==(const MeshIndices& a, std::span<const uint32_t> b);

private:
    bool m_Short = true;
    std::vector<uint16_t> m_Narrow;
    std::vector<uint32_t> m_Wide;
};

}  // namespace Engine
