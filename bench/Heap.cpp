/*
 * Replaces the global `operator new` and `operator delete` by counting wrappers around malloc and
 * free, and reads the heap's size from the C library.
 */
#include "bench/Heap.h"

#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

// Counted per thread, so a caller sees the allocations of its own thread.
thread_local std::size_t allocations = 0;

} // namespace

void* operator new(std::size_t size) {
    ++allocations;
    // `operator new` may not return null, but `malloc(0)` may, so an empty request asks for one
    // byte.
    if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
    throw std::bad_alloc{};
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace gamelayer::bench {

std::size_t allocationCount() {
    return allocations;
}

std::size_t heapBytes() {
    const auto heap = mallinfo2();
    // Large blocks that are mapped directly are not part of `uordblks`, so they are added.
    return heap.uordblks + heap.hblkhd;
}

} // namespace gamelayer::bench
