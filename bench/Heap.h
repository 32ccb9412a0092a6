#pragma once

#include <cstddef>

namespace gamelayer::bench {

/// How often this program has called `operator new`.
std::size_t allocationCount();
/// The bytes that it holds on the heap now.
std::size_t heapBytes();

} // namespace gamelayer::bench
