// What a crowded frame costs the engine, without drawing: bullets that each fly by a routine of
// their own, targets that they hit, and tweens. All of them keep ending and starting again.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/core/world.h"
#include "engine/motion/tween.h"
#include "engine/physics/physics.h"
#include "engine/storage/temporary_folder.h"
#include "support/allocations.h"

namespace ember {
namespace {

// Fills a field with bullets, curving targets and plain tweens, then times whole engine steps, or
// single rays cast through the crowd. Battlefield builds the scene and steps it through the
// warm-up in its constructor, so both benchmarks start with everything in motion. A bullet that
// hits or leaves the field goes through Respawn, and a wanderer whose tween ends starts another,
// which keeps the load up.
constexpr Layer kPlayer{1};
constexpr Layer kPlayerFire{2};
constexpr Layer kEnemy{3};  // Enemies and their fire.

constexpr int kTargets = 40;
constexpr int kTweens = 200;
constexpr int kWarmUpFrames = 60 * Time::kFramesPerSecond;
constexpr Rect kField{{-5, -9}, {5, 9}};

Vec2 Anywhere() {
  const float x = GameRandom().Value();
  return kField.At({x, GameRandom().Value()});
}

class Bullet : public Component {
 public:
  explicit Bullet(int& hits) : hits_(hits) {}

  void OnEnable() override { StartRoutine(Fly(GameRandom().Direction() * kSpeed)); }
  void OnTriggerEnter(Collider&) override {
    ++hits_;
    Respawn();
  }

 private:
  static constexpr float kSpeed = 12;

  // The position is first read after NextFrame, when Respawn has already put the bullet back in
  // the field. Read earlier, it could still be outside, and the new flight would end at once.
  Routine Fly(Vec2 velocity) {
    do {
      co_await NextFrame();
      object->Move(velocity * Time::Delta());
    } while (kField.Contains(Position()));
    Respawn();
  }

  // As a pool does it.
  void Respawn() {
    object->SetActive(false);
    object->EndPending();
    object->SetActive(true);
    SetPosition(Anywhere());
  }

  int& hits_;
};

class Wanderer : public Component {
 public:
  explicit Wanderer(bool curves) : curves_(curves) {}

  void Start() override {
    const Tween move =
        curves_ ? TweenAlong(*object, {Anywhere(), Anywhere(), Anywhere()}, 3, PathType::CatmullRom)
                      .LookAhead()
                : TweenMove(*object, Anywhere(), 3);
    move.SpeedBased().OnComplete(*this, &Wanderer::Start);
  }

 private:
  bool curves_;
};

class Battlefield {
 public:
  explicit Battlefield(int bullets) {
    Physics::Get().SetCollides(kEnemy, {kPlayer, kPlayerFire});
    Object& field = World::Get().SceneRoot().AddChild("Field");
    const auto add = [&field](Layer layer) -> Object& {
      Object& object = field.AddChild("", Anywhere());
      object.layer = layer;
      return object;
    };

    add(kPlayer).Add<CircleCollider>(0.2f);
    // The first 40 curve and carry a box to be hit; the other 160 go straight, with no collider,
    // and add only their tweens.
    for (int i = 0; i < kTweens; ++i) {
      const bool target = i < kTargets;
      Object& wanderer = add(target ? kEnemy : Layer::Default);
      wanderer.Add<Wanderer>(target);
      if (target) wanderer.Add<BoxCollider>(Vec2(1, 0.8f));
    }
    for (int i = 0; i < bullets; ++i) {
      Object& bullet = add(i % 2 == 0 ? kPlayerFire : kEnemy);
      bullet.Add<CircleCollider>(0.1f).projectile = true;
      bullet.Add<Bullet>(hits);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) engine.Step();
    hits = 0;
  }

  // Bullets keep a reference to this, so a Battlefield must not move once built. The engine is
  // declared last because it takes the path of home, and so it is destroyed first.
  int hits = 0;
  TemporaryFolder home;
  Engine engine{{.home = home.Path()}};
};

void CrowdedFrame(benchmark::State& state) {
  Battlefield field(static_cast<int>(state.range(0)));
  const AllocationCounter allocations;
  for (auto _ : state) field.engine.Step();
  allocations.Report(state);
  state.counters["hits"] = {static_cast<double>(field.hits), benchmark::Counter::kAvgIterations};
}
// With a fixed count the library need not rerun the function, warm-up and all, to find one.
BENCHMARK(CrowdedFrame)->Arg(2000)->Arg(5000)->Iterations(2000)->Unit(benchmark::kMillisecond);

void RayThroughCrowd(benchmark::State& state) {
  const Battlefield field(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics::Get().Raycast(Anywhere(), {0, 1}, 20, {kEnemy}));
  }
}
BENCHMARK(RayThroughCrowd)->Arg(2000)->Iterations(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ember
