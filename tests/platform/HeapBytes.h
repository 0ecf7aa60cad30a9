#pragma once

#include <malloc.h>

#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer's own count of the heap, in its runtime.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace platform::testing {

// The bytes the heap holds: what a sanitizer's allocator counts, or glibc's arenas and the
// blocks it maps apart.
inline int64_t heapBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return static_cast<int64_t>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
#endif
}

}  // namespace platform::testing
