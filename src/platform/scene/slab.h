#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// Memory for objects of one size, carved from large chunks in the order it is asked for. Objects made one after
/// another lie side by side, so a pass over them in creation order reads memory front to back rather than hopping
/// over the heap. A freed slot is reused by the next request; chunks are kept for the run. Main thread only, like
/// the scene objects it serves.
class Slab {
public:
    /// Slots of at least `slotSize` bytes, each aligned to `alignment` (a power of two, at most 4096).
    Slab(size_t slotSize, size_t alignment);
    Slab(const Slab&) = delete;
    Slab& operator=(const Slab&) = delete;
    ~Slab();

    void* Allocate();
    void Free(void* slot);

    size_t SlotSize() const { return m_SlotSize; }
    size_t LiveSlots() const { return m_Live; }
    size_t ChunkCount() const { return m_Chunks.size(); }
    /// Bytes taken from the heap so far.
    size_t ReservedBytes() const { return m_Chunks.size() * m_ChunkSize; }

private:
    struct FreeSlot {
        FreeSlot* Next;
    };

    void AddChunk();

    size_t m_SlotSize;
    size_t m_Alignment;
    size_t m_ChunkSize;
    std::vector<void*> m_Chunks;
    char* m_Cursor = nullptr;
    char* m_End = nullptr;
    FreeSlot* m_Free = nullptr;
    size_t m_Live = 0;
};

/// Where nodes and components live: one slab for nodes, one for each 64-byte size class of components, and one
/// for the part of a component that a frame does not read.
namespace SceneMemory {

void* AllocateNode(size_t size);
void FreeNode(void* memory, size_t size);
void* AllocateComponent(size_t size);
void FreeComponent(void* memory, size_t size);
void* AllocateLinks(size_t size);
void FreeLinks(void* memory, size_t size);

/// Counts for tests and the benchmark.
size_t LiveNodeSlots();
size_t LiveComponentSlots();
/// The slot a component of this size takes, in bytes; 0 for sizes the slabs leave to the heap.
size_t ComponentSlotSize(size_t size);
size_t NodeSlotSize();

}  // namespace SceneMemory
}  // namespace Engine
