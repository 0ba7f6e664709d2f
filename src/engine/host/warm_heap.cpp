#include "engine/host/warm_heap.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdlib>

namespace ember {
namespace {

constexpr uintptr_t kHugePage = 2 << 20;
// A little less than the menu needs.
constexpr uintptr_t kWarmBytes = 48 * kHugePage;
constexpr int kUsualMostMappings = 65536;

}  // namespace

std::jthread WarmHeap() {
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  // Leaves the heap that much longer. Being volatile keeps the pair from being optimised away.
  void* volatile block = std::malloc(kWarmBytes);
  const uintptr_t first = (reinterpret_cast<uintptr_t>(block) + kHugePage) & ~(kHugePage - 1);
  const uintptr_t end = first + kWarmBytes - kHugePage;
  std::free(block);
  // What does not fit is mapped by itself, as usual, and so leaves no gap behind.
  mallopt(M_MMAP_MAX, kUsualMostMappings);

  // Neither piece of advice changes what the memory holds, and a kernel may refuse both. They are
  // about addresses, not pointers: the block itself has gone back to the heap.
  // NOLINTNEXTLINE(performance-no-int-to-ptr)
  madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
  return std::jthread([first, end](const std::stop_token& stop) {
    for (uintptr_t page = first; page < end && !stop.stop_requested(); page += kHugePage) {
      // NOLINTNEXTLINE(performance-no-int-to-ptr)
      madvise(reinterpret_cast<void*>(page), kHugePage, MADV_POPULATE_WRITE);
    }
  });
}

}  // namespace ember
