// The batches and allocations that a crowded battle takes. Nearly all of the time is SDL's software
// device, which is the slowest that the game ever draws on, although here it fills a single pixel.

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_handle.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/stage.h"
#include "engine/storage/temporary_folder.h"
#include "support/allocations.h"

namespace ember {
namespace {

void DrawBullets(benchmark::State& state) {
  const TemporaryFolder home;
  Engine engine({.home = home.Path()});
  Object& root = World::Get().SceneRoot();
  root.Add<Camera>();
  for (int i = 0; i < state.range(0); ++i) {
    Object& bullet = root.AddChild("Bullet", GameRandom().InsideUnitCircle() * 5.0f);
    bullet.Add<SpriteRenderer>(i % 50 == 0 ? "3-1" : "bullet_orb", i % 3);
  }

  const SurfaceHandle pixel(SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888));
  const RendererHandle device(SDL_CreateSoftwareRenderer(pixel.get()));
  Painter painter(device.get());
  const auto draw = [&] {
    painter.Begin({Vec2(0), engine.ScreenSize()});
    Stage::Get().Draw(painter);
    painter.End();
  };
  draw();

  const AllocationCounter allocations;
  for (auto _ : state) draw();
  allocations.Report(state);
  state.counters["batches"] = painter.Batches();
}
BENCHMARK(DrawBullets)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
