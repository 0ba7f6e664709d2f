// Counts heap allocations, by replacing `new` in every program that uses it:
//
//   const AllocationCounter allocations;
//   for (auto _ : state) engine.Step();
//   allocations.Report(state);
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace ember {

// Only those of its own thread, from the moment at which it was made.
class AllocationCounter {
 public:
  uint64_t Count() const { return Total() - start_; }
  // Adds the column "allocations": how many there were in each iteration.
  void Report(benchmark::State& state) const;

 private:
  static uint64_t Total();

  uint64_t start_ = Total();
};

}  // namespace ember
