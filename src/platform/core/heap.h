#pragma once

#include <cstddef>

namespace Engine {

/// How the process's heap hands memory back to the system. The allocator keeps freed pages until it is told
/// otherwise, and left to itself it serves ever larger blocks from its heap rather than mapping them on their own:
/// a scene's decoding buffers, read entries and driver copies then leave holes that count as the app's memory
/// through every scene after.
class Heap {
public:
    /// Blocks at least this large are mapped on their own and unmapped as soon as they are freed.
    static constexpr size_t LARGE_BLOCK_BYTES = 128u << 10;

    /// Fixes the allocator's thresholds at LARGE_BLOCK_BYTES, once, before much is allocated: it no longer raises
    /// them after freeing a large block, and gives back the top of its heap beyond them.
    static void KeepLargeBlocksApart();
    /// Returns every wholly free page of the heap to the system; what it freed counts no longer.
    static void GiveBackFreePages();
};

}  // namespace Engine
