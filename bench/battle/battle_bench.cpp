// The real battle scene: how long it takes to open, and what a frame costs when it is crowded.

#include <benchmark/benchmark.h>

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "content/templates/enemy_shots.h"
#include "content/templates/weapon_parts.h"
#include "engine/core/world.h"
#include "engine/host/screenshot.h"
#include "engine/physics/physics.h"
#include "pilot/battles.h"
#include "support/allocations.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr int kEnemies = 40;
constexpr float kImmortal = 1e9f;  // A kill would save the quest counters.
constexpr float kWarmUpSeconds = 30;

// Keeps the field full of both sides' fire. Its work is part of the measured frame.
class Barrage : public Component {
 public:
  explicit Barrage(int bullets) : wanted_(bullets) {}

  void Awake() override {
    constexpr std::string_view kBolt = "BenchBolt";
    const Template& bolt = Engine::Get().Catalog().AddTemplate(
        kBolt, [](Object& bullet) { BuildShotBullet(bullet, "shot_bolt", 0.1f, Side::Player); });
    ObjectPool::instance().startupPools.push_back({wanted_, &bolt});
    ObjectPool::CreatePool(bolt, wanted_);
    // No level needs this many, so the pool is grown here, and not at some late peak of the run.
    for (int i = 0; i < wanted_; ++i) ObjectPool::Spawn(enemy_bullets::kOrb);
    ObjectPool::RecycleAll(enemy_bullets::kOrb);
    rising_ = AddShot<VlyLinearShot>(AddShotCtrl(*object, Vec2(0), Side::Player),
                                     {.bullet = kBolt, .damage = 1});
    falling_ = AddShot<VlyLinearShot>(AddShotCtrl(*object, Vec2(0), Side::Enemy),
                                      {.bullet = enemy_bullets::kOrb, .damage = 1});
  }

  void Update() override {
    int live = 0;
    Physics::Get().ForEachCollider(LayerMask::All(),
                                   [&live](const Collider& body) { live += body.projectile; });
    for (; live < wanted_; ++live) {
      const bool rises = fired_++ % 2 == 0;
      VlyBaseShot& shot = rises ? *rising_ : *falling_;
      const float across = GameRandom().Value();
      shot.SetPosition(UIController::Playfield().At({across, rises ? 0 : 1}));
      shot.ShotBullet(shot.GetBullet(), GameRandom().Range(3.0f, 7.0f), rises ? 0 : 180);
    }
  }

 private:
  int wanted_;
  int fired_ = 0;
  Ref<VlyBaseShot> rising_;
  Ref<VlyBaseShot> falling_;
};

Level CrowdedLevel() {
  constexpr int kKinds[] = {enemy_id::kDart, enemy_id::kGunship, enemy_id::kBomber,
                            enemy_id::kRocketBattery, enemy_id::kSaucer};
  Wave wave;
  for (int i = 0; i < kEnemies; ++i) {
    const int kind = kKinds[i % std::size(kKinds)];
    wave.enemies.push_back({.ID = kind,
                            .IdSprite = fmt::format("{}-{}", kind, i % 4 + 1),
                            .Type = "PathLoop",
                            .PathName = "Path21",
                            .LoopName = "Loop1",
                            .Amount = 1,
                            .column = static_cast<float>(i % 8) - 3.5f,
                            .row = 9 + static_cast<float>(i / 8),
                            .BulletWay = {{i % 8 + 1, 100, 2}},
                            .BulletSpeed = 4});
  }
  return {.waves = {wave}};
}

void CrowdedFrame(benchmark::State& state) {
  pilot::Driver driver({});
  pilot::EnterBattle(driver, GameType::Campaign, 1, GameMode::Easy);
  UnitController& units = *UnitController::Instance;
  units.GetDataFromConfig(CrowdedLevel());
  for (BaseEnemyData& group : units.lsAllEnemy[0]) group.HP = group.CurrentHP = kImmortal;
  driver.WaitFor([&units] { return !units.lsObjInSquad.empty(); }, 10);
  units.SamplePlayer->Data.HP = units.SamplePlayer->Data.CurrentHP = kImmortal;
  World::Get().SceneRoot().AddChild("Barrage").Add<Barrage>(static_cast<int>(state.range(0)));
  driver.Wait(kWarmUpSeconds);

  int allocatingFrames = 0;
  for (auto _ : state) {
    const AllocationCounter allocations;
    Engine::Get().Step();
    allocatingFrames += allocations.Count() > 0;
  }
  state.counters["allocating frames"] = allocatingFrames;
  state.counters["enemies"] = static_cast<double>(units.lsObjInSquad.size());
  state.counters["batches"] = Screenshot::Take().batches;
}
BENCHMARK(CrowdedFrame)->Arg(2000)->Iterations(1800)->Unit(benchmark::kMillisecond);

// An ordinary level from a cold start, with a ship that sits still. Frames with a kill are left
// out, because they save.
void PlainLevel(benchmark::State& state) {
  pilot::Driver driver({});
  pilot::EnterBattle(driver, GameType::Campaign, 2, GameMode::Easy);
  const UnitController& units = *UnitController::Instance;
  driver.WaitFor([&units] { return !units.lsObjInSquad.empty(); }, 10);
  units.SamplePlayer->Data.HP = units.SamplePlayer->Data.CurrentHP = kImmortal;

  const GameSet& tally = GameController::Instance->Game;
  int allocatingFrames = 0;
  for (auto _ : state) {
    const int score = tally.Score;
    const AllocationCounter allocations;
    Engine::Get().Step();
    allocatingFrames += allocations.Count() > 0 && tally.Score == score;
  }
  state.counters["allocating frames"] = allocatingFrames;
}
BENCHMARK(PlainLevel)->Iterations(3600)->Unit(benchmark::kMillisecond);

// From the end of one battle to the first frame of the next, without the decoding of its pictures.
void OpenBattle(benchmark::State& state) {
  pilot::Driver driver({});
  pilot::EnterBattle(driver, GameType::Campaign, 3, GameMode::Easy);
  for (auto _ : state) {
    World::Get().LoadScene("Game");
    driver.Step();
  }
}
BENCHMARK(OpenBattle)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ember
