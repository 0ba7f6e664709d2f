// What the enemies' fire costs, without drawing: guns that play every numbered shot over and over
// at a ship, fast enough to keep about 2,000 bullets in the air.
#include <benchmark/benchmark.h>

#include "battle/field/ui_controller.h"
#include "battle/layers.h"
#include "content/templates/enemy_shots.h"
#include "content/templates/pooled.h"
#include "content/templates/weapon_parts.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/storage/temporary_folder.h"
#include "support/allocations.h"

namespace ember {
namespace {

constexpr int kGuns = 60;
// The number of the last shot serves as their count. This holds while the shots are numbered from
// 1 without gaps and Cannonball stays last.
constexpr int kShots = static_cast<int>(EnemyShot::Cannonball);
// Two minutes of game time, counted in frames.
constexpr int kWarmUpFrames = 120 * Time::kFramesPerSecond;

void BuildField(Object& scene) {
  Physics::Get().SetCollides(layers::kPlayerUnit, layers::kTouchedByPlayerUnit);
  scene.Add<UIController>();
  AddObjectPool(scene);

  Object& ship = scene.AddChild("Ship", {0, -6});
  ship.tag = tags::kPlayer;
  ship.layer = layers::kPlayerUnit;
  ship.Add<CircleCollider>(0.35f);

  for (int i = 0; i < kGuns; ++i) {
    // Within 4 of (0, 4), so no gun starts nearer than 6 to the ship at (0, -6).
    const Vec2 place = Vec2(0, 4) + GameRandom().InsideUnitCircle() * 4.0f;
    VlyShotCtrl& gun = AddShotCtrl(scene, place, Side::Enemy);
    // Goes round the shots by number, from 1 to kShots and then from 1 again.
    AddEnemyShot(gun, static_cast<EnemyShot>(i % kShots + 1), 4, 0.75f);
    gun._StartOnAwake = true;
    // A random delay for each gun, so that the sixty do not all fire on the same frame.
    gun._StartOnAwakeDelay = GameRandom().Value();
  }
}

void EnemyFire(benchmark::State& state) {
  const TemporaryFolder home;
  Engine engine({.home = home.Path()});
  AddEnemyShotTemplates(engine.Catalog());
  engine.Catalog().AddScene("Field", BuildField);
  World::Get().LoadScene("Field");
  // Outside the timed loop, so that neither the time nor the allocations of filling the field are
  // counted.
  for (int i = 0; i < kWarmUpFrames; ++i) engine.Step();

  const AllocationCounter allocations;
  for (auto _ : state) engine.Step();
  allocations.Report(state);
  // A single count after the last step, not an average. It shows whether the load is still near
  // what was intended; bullets that are not in flight are left out.
  state.counters["bullets"] = static_cast<double>(
      std::ranges::count_if(World::Get().SceneRoot().GetAllInChildren<VlyBullet>(),
                            [](const VlyBullet* bullet) { return bullet->Shooting(); }));
}
BENCHMARK(EnemyFire)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
