#include "platform/core/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace Engine {

void Heap::KeepLargeBlocksApart() {
#ifdef __GLIBC__
    // Setting either threshold stops glibc from moving both up by itself.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(LARGE_BLOCK_BYTES));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(LARGE_BLOCK_BYTES));
#endif
}

void Heap::GiveBackFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace Engine
