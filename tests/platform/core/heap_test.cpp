#include "platform/core/heap.h"

#include <gtest/gtest.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cstdlib>
#include <cstring>

using namespace Engine;

#ifdef __GLIBC__
namespace {

size_t MappedBytes() {
    return mallinfo2().hblkhd;
}

}  // namespace

// Left to itself, the allocator serves a block from its heap once a larger one was freed, and the heap keeps the
// pages after it is freed. Kept apart, every large block is mapped while held and unmapped once freed.
TEST(HeapTest, LargeBlocksAreMappedWhileHeldAndGoneOnceFreed) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer's allocator stands in for glibc's, which this is about";
#endif
    Heap::KeepLargeBlocksApart();
    constexpr size_t BIG = 8u << 20;
    void* big = std::malloc(BIG);
    ASSERT_NE(big, nullptr);
    std::memset(big, 1, BIG);
    std::free(big);  // what would raise glibc's own thresholds past the next block
    const size_t before = MappedBytes();
    constexpr size_t BLOCK = Heap::LARGE_BLOCK_BYTES * 4;
    void* block = std::malloc(BLOCK);
    ASSERT_NE(block, nullptr);
    std::memset(block, 1, BLOCK);
    EXPECT_GE(MappedBytes(), before + BLOCK);
    std::free(block);
    EXPECT_EQ(MappedBytes(), before);
}

#endif
