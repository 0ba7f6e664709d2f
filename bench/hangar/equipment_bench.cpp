// What a long equipment list costs to open, and for each frame while it is dragged. The drawing is
// by SDL's software device, onto a single pixel.

#include <benchmark/benchmark.h>

#include "data/saves/data_controller.h"
#include "engine/core/world.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/stage.h"
#include "hangar/equipmetn_controller.h"
#include "pilot/script.h"

namespace ember {
namespace {

// Fills the player's store with made-up weapons, then opens the hangar's weapon list by a script
// of taps, as a player would. Both benchmarks start from the panel this returns: one sets the list
// up again and steps a frame, the other moves the scroll position, steps and draws. The pieces
// must be added before the script opens the list.
EquipmetnController& OpenList(pilot::Driver& driver, benchmark::State& state) {
  for (int piece = 0; piece < state.range(0); ++piece) {
    DataController::Instance->Player.EquipWeapon.push_back(
        {.id = piece % kEquipKindCount + 1, .level = 1, .classEquip = piece % 4 + 1});
  }
  const Problem problem = pilot::Play(driver, "wait 0.5\n tap Hangar\n tap Weapon 1\n wait 1");
  if (problem) state.SkipWithError(problem->c_str());
  return *World::Get().SceneRoot().GetInChildren<EquipmetnController>();
}

void OpenEquipment(benchmark::State& state) {
  pilot::Driver driver({});
  EquipmetnController& panel = OpenList(driver, state);
  for (auto _ : state) {
    panel.SetUp();
    driver.Step();
  }
}
BENCHMARK(OpenEquipment)->Arg(500)->Unit(benchmark::kMillisecond);

void ScrollEquipment(benchmark::State& state) {
  pilot::Driver driver({});
  EquipmetnController& panel = OpenList(driver, state);
  const SurfaceHandle pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  const RendererHandle device(SDL_CreateSoftwareRenderer(pixel.get()));
  Painter painter(device.get());
  float travelled = 0;
  const auto frame = [&] {
    // Each frame moves on by 0.003 of the list, and fmod wraps the sum: frame 333 stands at 0.999,
    // and frame 334, at 1.002, is back near 0.002.
    travelled += 0.003f;
    panel.list->SetNormalizedPosition({0, std::fmod(travelled, 1.0f)});
    driver.Step();
    painter.Begin({Vec2(0), Engine::Get().ScreenSize()});
    Stage::Get().Draw(painter);
    painter.End();
  };
  // One frame goes untimed, so that the work of a first draw stays out of the figures.
  frame();
  for (auto _ : state) frame();
  state.counters["batches"] = painter.Batches();
}
BENCHMARK(ScrollEquipment)->Arg(24)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
