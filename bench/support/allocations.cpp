#include "support/allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t allocations = 0;

}  // namespace

// The array and nothrow forms lead to these. Inlined, GCC takes them for a mismatched pair.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size > 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace ember {

uint64_t AllocationCounter::Total() { return allocations; }

void AllocationCounter::Report(benchmark::State& state) const {
  const auto count = static_cast<double>(Count());
  state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

}  // namespace ember
