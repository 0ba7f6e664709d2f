/*
 * Runs explosion effects, the damage ring, particle groups and rig animations on the bare field of
 * FiringRange. Effects are judged by the children left under the field, the ring by the damage
 * that the dummies have counted, and events by a Counter component. Objects whose parts must be
 * complete before they wake are built asleep and then activated. RunFor works in seconds and Step
 * in frames, which matters where a test counts per frame.
 */
#include "data/state/notifications.h"
#include "engine/physics/collider.h"
#include "weapons/effects/anim_ctrl.h"
#include "weapons/effects/partical_effect.h"
#include "weapons/effects/particle_control.h"
#include "weapons/effects/rigvo_anim_controller.h"
#include "weapons/firing_range.h"

namespace ember {
namespace {

using EffectTest = FiringRange;

// Being a component, it can be named as the owner of a subscription, with Count as the handler.
struct Counter : Component {
  void Count() { ++count; }
  int count = 0;
};

// The three calls leave two effects, as the unknown name adds none and leaves the controller's
// explosion on the first. The scale of 3 reaches the impact but not the ship's effect, which stays
// at 1. At 1.1 s only the ship's effect is left, and at 4.1 s nothing is.
TEST_F(EffectTest, EffectsGoBackAfterASecondAndTheShipsAfterFour) {
  EffectController::ShowExplosionEffect({1, 2}, "", 3);
  EffectController::ShowExplosionEffect({1, 2}, "PlayerExplore", 3);
  EffectController::ShowExplosionEffect({1, 2}, "NoSuchEffect");
  const Object& impact = *EffectController::Instance->explosion;
  EXPECT_EQ(impact.name, "BulletExplosion");
  EXPECT_EQ(impact.Scale(), Vec2(3));
  EXPECT_EQ(ObjectPool::GetSpawned("Player_Explore").at(0)->Scale(), Vec2(1));
  RunFor(1.1f);
  EXPECT_EQ(UnitController::Field()->Children().size(), 1);
  RunFor(3);
  EXPECT_TRUE(UnitController::Field()->Children().empty());
}

TEST_F(EffectTest, EveryDeathHasFadedBeforeItIsTakenAwayAndStaysUnderEnemyFire) {
  for (int number = 1; number <= enemy_id::kFortress; ++number) {
    EffectController::ShowExplosionEffect(Vec2(0), "DeathImpact" + std::to_string(number));
    // Effects go back after one second, so 0.98 s looks at the last moment before that: the object
    // is still there, but its emitters must have finished. The 0.1 s at the end of the loop clears
    // the field, and the next count of 1 depends on it.
    RunFor(0.98f);
    ASSERT_EQ(UnitController::Field()->Children().size(), 1) << number;
    for (const auto* emitter : UnitController::Field()->GetAllInChildren<ParticleSystem>()) {
      EXPECT_FALSE(emitter->IsAlive()) << number;
      EXPECT_LT(emitter->sortingOrder, orders::kEnemyFire);
    }
    RunFor(0.1f);
  }
}

// From (0, -6), the enemy at (3, 0) is about 6.7 away and inside the reach of 10, while the one at
// (0, 8) is 14 away. Each start deals 5 once, so the totals are 5 and then 10. The second start
// must therefore forget whom the first one hit.
TEST_F(EffectTest, TheRingHitsEachEnemyInReachOnceAndWipesOutTheirShots) {
  Object& mount = Asleep({0, -6});
  ParticalEffect& ring = AddDamageRing(mount, 10);
  mount.SetActive(true);
  ring.dame = 5;
  const Dummy& atCentre = AddEnemy({0, -6});
  const Dummy& inReach = AddEnemy({3, 0});
  const Dummy& beyond = AddEnemy({0, 8});
  Fire({-3, 0}, {});
  RunFor(1);
  EXPECT_EQ(atCentre.taken, 0) << "It has not been started";

  for (const float total : {5.0f, 10.0f}) {
    ring.StartEffect();
    RunFor(1);
    EXPECT_EQ(atCentre.taken, total);
    EXPECT_EQ(inReach.taken, total);
  }
  EXPECT_EQ(beyond.taken, 0);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(EffectTest, TheRingGrowsInEveryFrameWhateverTheTimeScale) {
  Object& mount = Asleep({0, -6});
  ParticalEffect& ring = AddDamageRing(mount, 10);
  mount.SetActive(true);
  // A reference, so later reads see the collider's current radius.
  const float& radius = ring.object->Get<CircleCollider>()->radius;
  Time::SetScale(0.5f);
  Step();
  ring.StartEffect();
  const float first = radius;
  Step(4);
  Time::SetScale(1);
  // Only the growth after the first reading counts, so the starting radius does not matter. If
  // growth followed the time scale of 0.5, the difference would be half of this.
  EXPECT_FLOAT_EQ(radius - first, 4 * ParticalEffect::kGrowth * Time::kFixedDelta);
}

TEST_F(EffectTest, AParticleGroupWaitsToBePlayedAndSaysWhenItIsDead) {
  Object& holder = Asleep(Vec2(0));
  auto& group = holder.Add<ParticleControl>();
  auto& deaths = holder.Add<Counter>();
  group.onParticleSystemsDeadEvent.Add(deaths, &Counter::Count);
  for (const int burst : {2, 3}) {
    holder.AddChild("Sparks").Add<ParticleSystem>(ParticleSettings{.burst = burst, .life = 0.5f});
  }
  holder.SetActive(true);
  Step(2);
  // A group that has not been played counts as dead, and the event comes once per frame, so two
  // frames give 2. This is why the last check asks for more than 2 and not for an exact number.
  EXPECT_EQ(deaths.count, 2);

  group.play();
  Step(10);
  // The bursts of 2 and 3 are both alive after ten frames, and the death count has to stand still
  // meanwhile.
  EXPECT_EQ(group.getParticleCount(), 5);
  EXPECT_EQ(deaths.count, 2);
  RunFor(1);
  EXPECT_GT(deaths.count, 2);
}

TEST_F(EffectTest, OnlyABossRestartsTheAnimationThatItIsPlaying) {
  Object& box = NewObject();
  auto& rig = box.Add<Skeleton>("lucky_box_1");
  auto& player = box.Add<RigvoAnimController>();
  auto& unlocks = box.Add<Counter>();
  player.myAnim = player.animator = player.animator1 = rig;
  player.onUnlock.Add(unlocks, &Counter::Count);

  int ends = 0;
  player.PlayAnim(kBoxOpening, false, false, 0, [&ends] { ends += 10; });
  RunFor(0.5f);
  // Asking for the animation that is already playing must leave its track time running, while
  // PlayAnimBoss sets it back to 0.
  player.PlayAnim(kBoxOpening, false);
  EXPECT_GT(rig.Current()->trackTime, 0);
  player.PlayAnimBoss(kBoxOpening, false, false, 0, [&ends] { ++ends; });
  EXPECT_EQ(rig.Current()->trackTime, 0);
  RunFor(5);
  // The first callback adds 10 and the second 1, so the sum tells which ones ran. A result of 1
  // means that the restart dropped the first callback and ran its own once.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(unlocks.count, 1);
}

TEST_F(EffectTest, TheEquipmentBoxRevealsItsGiftHalfASecondAfterItsLidGives) {
  Object& box = NewObject();
  auto& opener = box.Add<AnimCtrl>();
  auto& gifts = box.Add<Counter>();
  opener.myAnim = box.Add<Skeleton>("equipment_box");
  kOpenGift.Observe(gifts, &Counter::Count);
  opener.PlayAnimBox("skin2");
  // The two checks at 1.3 and 1.5 s bracket the moment of the reveal.
  RunFor(1.3f);
  EXPECT_EQ(gifts.count, 0);
  RunFor(0.2f);
  EXPECT_EQ(gifts.count, 1);
}

}  // namespace
}  // namespace ember
