#include "platform/scene/slab.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <new>

#include "platform/scene/node.h"

namespace Engine {
namespace {

constexpr size_t CHUNK_BYTES = 64 * 1024;  // a chunk holds many slots, so that neighbours in time share pages
constexpr size_t CACHE_LINE = 64;          // bytes
// Component slots start on a cache line, so that what a frame reads of a component (the vtable pointer, its node,
// its flags and its first own fields) lies in one line.
constexpr size_t COMPONENT_ALIGNMENT = CACHE_LINE;
constexpr size_t COMPONENT_CLASSES = 16;  // up to 1 KiB; bigger components come from the heap

size_t RoundUp(size_t value, size_t multiple) {
    return (value + multiple - 1) / multiple * multiple;
}

// Kept until exit and never destroyed: components may be freed during static teardown.
struct Slabs {
    Slab Nodes{RoundUp(sizeof(Node), CACHE_LINE), CACHE_LINE};
    std::array<std::unique_ptr<Slab>, COMPONENT_CLASSES> Components;
    std::unique_ptr<Slab> Links;
};

Slabs& S() {
    static Slabs* s_Slabs = new Slabs();
    return *s_Slabs;
}

// The size class of a component size, or COMPONENT_CLASSES when the heap takes it.
size_t ComponentClass(size_t size) {
    size_t index = (size + COMPONENT_ALIGNMENT - 1) / COMPONENT_ALIGNMENT;
    return index == 0 ? 0 : index - 1;
}

}  // namespace

Slab::Slab(size_t slotSize, size_t alignment)
    : m_SlotSize(RoundUp(std::max(slotSize, sizeof(FreeSlot)), alignment)),
      m_Alignment(alignment),
      m_ChunkSize(RoundUp(std::max(CHUNK_BYTES, m_SlotSize), alignment)) {}

Slab::~Slab() {
    for (void* chunk : m_Chunks)
        ::operator delete(chunk, std::align_val_t(m_Alignment));
}

void Slab::AddChunk() {
    auto* chunk = static_cast<char*>(::operator new(m_ChunkSize, std::align_val_t(m_Alignment)));
    m_Chunks.push_back(chunk);
    m_Cursor = chunk;
    m_End = chunk + m_ChunkSize / m_SlotSize * m_SlotSize;
}

void* Slab::Allocate() {
    ++m_Live;
    if (m_Free) {
        FreeSlot* slot = m_Free;
        m_Free = slot->Next;
        return slot;
    }
    if (m_Cursor == m_End)
        AddChunk();
    void* slot = m_Cursor;
    m_Cursor += m_SlotSize;
    return slot;
}

void Slab::Free(void* slot) {
    if (!slot)
        return;
    --m_Live;
    auto* free = static_cast<FreeSlot*>(slot);
    free->Next = m_Free;
    m_Free = free;
}

namespace SceneMemory {

void* AllocateNode(size_t size) {
    Slabs& slabs = S();
    if (size > slabs.Nodes.SlotSize())
        return ::operator new(size, std::align_val_t(CACHE_LINE));
    return slabs.Nodes.Allocate();
}

void FreeNode(void* memory, size_t size) {
    Slabs& slabs = S();
    if (size > slabs.Nodes.SlotSize())
        ::operator delete(memory, std::align_val_t(CACHE_LINE));
    else
        slabs.Nodes.Free(memory);
}

void* AllocateComponent(size_t size) {
    size_t index = ComponentClass(size);
    if (index >= COMPONENT_CLASSES)
        return ::operator new(size);
    auto& slab = S().Components[index];
    if (!slab)
        slab = std::make_unique<Slab>((index + 1) * COMPONENT_ALIGNMENT, COMPONENT_ALIGNMENT);
    return slab->Allocate();
}

void FreeComponent(void* memory, size_t size) {
    size_t index = ComponentClass(size);
    if (index >= COMPONENT_CLASSES)
        ::operator delete(memory);
    else
        S().Components[index]->Free(memory);
}

void* AllocateLinks(size_t size) {
    auto& slab = S().Links;
    if (!slab)
        slab = std::make_unique<Slab>(size, alignof(std::max_align_t));
    if (size > slab->SlotSize())
        return ::operator new(size);
    return slab->Allocate();
}

void FreeLinks(void* memory, size_t size) {
    Slab& slab = *S().Links;
    if (size > slab.SlotSize())
        ::operator delete(memory);
    else
        slab.Free(memory);
}

size_t LiveNodeSlots() {
    return S().Nodes.LiveSlots();
}

size_t LiveComponentSlots() {
    size_t live = 0;
    for (const auto& slab : S().Components)
        if (slab)
            live += slab->LiveSlots();
    return live;
}

size_t ComponentSlotSize(size_t size) {
    size_t index = ComponentClass(size);
    return index >= COMPONENT_CLASSES ? 0 : (index + 1) * COMPONENT_ALIGNMENT;
}

size_t NodeSlotSize() {
    return S().Nodes.SlotSize();
}

}  // namespace SceneMemory
}  // namespace Engine
