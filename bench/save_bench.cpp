// A battle writes the progress record twice for each kill, so one save may take 0.5 ms at most.

#include <benchmark/benchmark.h>

#include "data/records/game_data.h"
#include "data/saves/nrbf.h"
#include "data/saves/save_file.h"
#include "engine/storage/temporary_folder.h"

namespace ember {
namespace {

// Apart from the lengths of the two mission arrays, every field keeps its default, so the record
// measured holds 5 + 9 = 14 missions.
GameData Progress() {
  return {.DailyMission = DynamicArray<Mission>(5), .AchieventMission = DynamicArray<Mission>(9)};
}

void EncodeProgress(benchmark::State& state) {
  GameData progress = Progress();
  // Without DoNotOptimize the compiler could drop an encoding whose result nobody reads.
  for (auto _ : state) benchmark::DoNotOptimize(WriteNrbf(progress));
}
BENCHMARK(EncodeProgress)->Unit(benchmark::kMillisecond);

void SaveProgress(benchmark::State& state, Durability durability) {
  const TemporaryFolder home;
  GameData progress = Progress();
  for (auto _ : state) {
    // Changes the record on each pass, so that no save writes quite what the last one did.
    ++progress.TotalStar;
    if (!WriteSave(home.Path() / "bs-gds.gd", progress, durability)) {
      return state.SkipWithError("the save failed");
    }
  }
}
// Timed by the wall clock, since time spent waiting for the disk is not processor time.
BENCHMARK_CAPTURE(SaveProgress, InBattle, Durability::Cached)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(SaveProgress, OnLeaving, Durability::OnDisk)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace ember

BENCHMARK_MAIN();
