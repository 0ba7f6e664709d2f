/*
 * Fires patterns, missiles and loose bullets in a launched game and checks what is left on the
 * field after a given time. Most tests place a BulletPattern or spawn a pooled bullet, set its
 * fields, let driver.Wait move time on, then count spawned objects or read positions and hit
 * points. The pool is shared by the bullets of a test, so tests that loop over cases recycle what
 * a case left before the next one counts. The times are chosen to fall just before or just after
 * an expected event, so a change of speed, delay or starting point means working them out again.
 */
#include "weapons/patterns/bullet_pattern.h"

#include "content/templates/bullet_parts.h"
#include "content/templates/enemy_shots.h"
#include "content/templates/player_fire.h"
#include "content/templates/weapon_parts.h"
#include "support/ship_test.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/bullets/homing_bullet.h"
#include "weapons/bullets/missiles.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

TEST(Volley, LaysOutFansAndSweeps) {
  using Batches = std::vector<std::vector<int>>;
  // Each expected list holds the Order values batch by batch. With 3 per batch and a total of 4,
  // the second batch gets its centre bullet 0 beside 1, so five bullets leave. A perBatch of 0
  // acts as 1. A duration of 0.35 with a delay of 0.1 cuts 99 down to four batches, at 0, 0.1, 0.2
  // and 0.3. A sweep over 5 goes through the even orders 0, 2, 4 and then the odd 1, 3.
  const std::pair<Volley::Plan, Batches> cases[] = {
      {{.perBatch = 3, .total = 4}, {{1, -1, 0}, {1, 0}}},
      {{.perBatch = 4, .total = 6}, {{1, -1, 2, -2}, {1, -1}}},
      {{.perBatch = 0, .total = 2}, {{0}, {0}}},
      {{.total = 0}, {}},
      {{.total = 99, .batchDelay = 0.1f, .duration = 0.35f}, {{0}, {0}, {0}, {0}}},
      {{.total = 5, .sweepStep = 1}, {{0}, {2}, {4}, {1}, {3}}},
      {{.perBatch = 2, .total = 3, .sweepStep = -1}, {{0, 2}, {0}}},
      {{.total = 9, .batchDelay = 1, .duration = 0.5f, .sweepStep = 1}, {{0}, {2}}},
      {{.total = 2, .batchDelay = 0, .duration = 1, .sweepStep = 1}, {{0}, {0}}},
  };
  for (const auto& [plan, expected] : cases) {
    Batches batches;
    Volley volley(plan);
    // The cap of 10 makes a volley that fails to end show up as a mismatch instead of hanging the
    // test. The same batch object goes into each call, so Next has to replace the bullets of the
    // call before.
    for (BulletBatch batch; batches.size() < 10 && volley.Next(batch);) {
      batches.emplace_back();
      for (const Bullet& bullet : batch.ListBullets) batches.back().push_back(bullet.Order);
    }
    EXPECT_EQ(batches, expected);
  }
}

class Patterns : public ShipTest {
 protected:
  BulletPattern& AddPattern(Vec2 position) {
    Launch();
    return UnitController::Field()->AddChild("Pattern", position).Add<BulletPattern>();
  }
};

// Two bullets with a gap of 1 start at x = -0.5 and x = 0.5, with none on the axis itself.
// Doubling x gives side = -1 or 1, so the right one must head for -95 degrees and the left one for
// -85, ten degrees apart around straight down. The paths therefore lean towards each other.
TEST_F(Patterns, AnEvenBatchIsCentredOnTheAxis) {
  BulletPattern& pattern = AddPattern({0, 5});
  pattern.NumSimultaneousBullets = pattern.TotalBullets = 2;
  pattern.AngleGap = 10;
  pattern.DistanceGap = 1;
  pattern.DoFire();
  const std::vector<Object*> bullets = ObjectPool::GetSpawned("B1");
  ASSERT_EQ(bullets.size(), 2u);
  for (const Object* bullet : bullets) {
    const float side = 2 * bullet->Position().x;
    EXPECT_FLOAT_EQ(std::abs(side), 1);
    EXPECT_NEAR(AngleOf(bullet->Get<Body>()->velocity), -90 - 5 * side, 0.01f);
    EXPECT_EQ(bullet->layer, layers::kEnemyBullet);
  }
}

// After the delay of 1 s, bullets leave at 1.0, 1.2 and 1.4 s, so the stop at 1.5 s leaves three
// of the ten. The last wait serves two checks at once: the stopped volley must not go on, and the
// unknown BulletID must add nothing.
TEST_F(Patterns, StoppingCutsAVolleyShortAndAnUnknownBulletFiresNothing) {
  BulletPattern& pattern = AddPattern({0, 5});
  pattern.TotalBullets = 10;
  pattern.FireRate = 0.2f;
  pattern.Loop = false;
  pattern.Fire(1);
  driver.Wait(1.5f);
  pattern.StopFire();
  pattern.BulletID = "Nothing";
  pattern.Fire(0);
  driver.Wait(1);
  EXPECT_EQ(ObjectPool::CountSpawned("B1"), 3);
}

TEST_F(Patterns, EachMuzzleAndEachFireAddsAVolleyButThePowerShotFiresOne) {
  const struct {
    std::string_view bullet;
    int fires;
    // Volleys leave at 0, 0.5 and 1.0 s. Three muzzles make that 9 bullets, and a second Fire runs
    // beside the first instead of replacing it, which makes 18. The power shot ignores the muzzle
    // count and gives 3.
    int spawned;  // Within 1.1 s, at a volley every 0.5 s.
  } cases[] = {
      {"B1", 1, 3 * 3},
      {"B1", 2, 2 * 3 * 3},
      {player_bullets::kPowerShot, 1, 3},
  };
  for (const auto& [bullet, fires, spawned] : cases) {
    BulletPattern& pattern = AddPattern({0, 5});
    pattern.BulletID = bullet;
    pattern.MuzzlePositions = {{-1, 0}, {0, 0}, {1, 0}};
    pattern.FireRate = 0.5f;
    for (int i = 0; i < fires; ++i) pattern.Fire(0);
    driver.Wait(1.1f);
    pattern.StopFire();
    EXPECT_EQ(ObjectPool::CountSpawned(bullet), spawned) << bullet << " fired " << fires;
    // The list is empty in the B1 cases, so this checks only the power shot, which must leave from
    // the middle and not from a muzzle at -1 or 1.
    for (const Object* each : ObjectPool::GetSpawned(player_bullets::kPowerShot)) {
      EXPECT_NEAR(each->Position().x, 0, 0.01f);
    }
    // Bullets still in flight would otherwise be counted in the next case, as two of the cases use
    // B1.
    ObjectPool::RecycleAll(bullet);
  }
}

TEST_F(Patterns, AMissileSalvoThatHasBegunOutlastsAStop) {
  BulletPattern& pattern = AddPattern({0, -5});
  AddDummy({0, 4});
  pattern.IsEnemy = false;
  // A gap of 100 s keeps a second main volley out of the time that the test covers.
  pattern.FireRate = 100;
  pattern.MuzzlePositionsHomingMisile = {{-1, 0}, {1, 0}};
  pattern.TotalRockets = 3;
  pattern.MissileFireRate = 10;
  int missiles = 0;
  // Both homing muzzles lie off the axis, so a muzzle with x other than 0 stands for a missile.
  // The comparison adds 1 or 0.
  pattern.onMuzzleFired.Add(pattern, [&missiles](Vec2 muzzle) { missiles += muzzle.x != 0; });
  pattern.Fire(0);
  driver.Wait(2.05f);
  pattern.StopFire();
  // Two muzzles with 3 rockets each make 6. Fewer than 6 at the stop proves that the salvo was
  // still under way, without which the final count would say nothing about outlasting the stop.
  EXPECT_LT(missiles, 6);
  driver.Wait(1.5f);
  EXPECT_EQ(missiles, 6);
}

TEST_F(Patterns, ABulletFromFarAboveCrossesTheFieldAndReturnsOnce) {
  BulletPattern& pattern = AddPattern({3, 20});
  pattern.BulletSpeed = 10;
  pattern.DoFire();
  const Ref<BaseBullet> bullet = ObjectPool::GetSpawned("B1").at(0)->Get<BaseBullet>();
  // Falling at 10 units per second from y = 20, the bullet is near -13 after 3.3 s and must still
  // be active. After another 0.3 s it would be near -16, by which time the test expects it to be
  // on its way back to the pool. The extra SelfRecycle must still leave exactly one pooled copy.
  driver.Wait(3.3f);
  EXPECT_TRUE(bullet->IsActive);
  driver.Wait(0.3f);
  bullet->SelfRecycle();
  driver.Wait(0.1f);
  EXPECT_EQ(ObjectPool::CountPooled("B1"), 1);
}

TEST_F(Patterns, AMissileHomesAndItsNextLifeHasItsFullTime) {
  Launch();
  BaseEnemy& dummy = AddDummy({4, 0}, 0.4f);
  const Ref<BulletHomeMisile> missile =
      ObjectPool::Spawn<BulletHomeMisile>("PlayerMissileHoming", kStation);
  missile->target = dummy.object;
  missile->Damage = 7;
  EXPECT_EQ(DamageWithin(2, dummy), 7);

  while (!missile->object->ActiveSelf()) ObjectPool::Spawn("PlayerMissileHoming", Vec2(-3, 9));
  missile->target = nullptr;
  // The checks at 2.9 and 3.1 s bracket a life of three seconds. Time used up in the first life
  // must not count, or the missile would be gone before the first check.
  driver.Wait(2.9f);
  EXPECT_TRUE(missile->object->ActiveSelf());
  driver.Wait(0.2f);
  EXPECT_FALSE(missile->object->ActiveSelf());
}

TEST_F(Patterns, AMissileDoesNotFollowItsTargetIntoAnotherLife) {
  Launch();
  Object& target = *ObjectPool::Spawn("B1", Vec2(4, 0));
  auto& missile = *ObjectPool::Spawn<BulletHomeMisile>(player_bullets::kHomingMissile, kStation);
  missile.target = &target;
  ObjectPool::Recycle(target);
  while (ObjectPool::Spawn("B1", Vec2(4, 0)) != &target) continue;
  driver.Wait(0.5f);
  EXPECT_EQ(missile.Position().x, kStation.x);
}

TEST_F(Patterns, AMissileBetweenTwoEnemiesHitsOneAndIsKeptForReuse) {
  Launch();
  const BaseEnemy& left = AddDummy({-1, 0});
  const BaseEnemy& right = AddDummy({1, 0});
  const Ref<BulletHomeMisile> missile =
      ObjectPool::Spawn<BulletHomeMisile>(player_bullets::kHomingMissile, kStation);
  missile->Damage = 7;
  driver.Wait(1);
  // The sum shows that exactly one enemy lost 7, without fixing which of the two it is.
  EXPECT_EQ(left.Data.CurrentHP + right.Data.CurrentHP, 2 * kDummyHP - 7);
  EXPECT_TRUE(missile);
}

TEST_F(Patterns, OnlyPiercingBulletsEraseEnemyShotsAndTheyFlyOn) {
  BulletPattern& pattern = AddPattern({0, -3});
  pattern.IsEnemy = false;
  pattern.BulletSpeed = 10;
  auto& playerShot = AddShot<VlyLinearShot>(AddShotCtrl(*pattern.object, Vec2(0), Side::Player),
                                            {.bullet = player_bullets::kPellet, .speed = 10});
  auto& enemyShot = AddShot<VlyLinearShot>(AddShotCtrl(*pattern.object, {0, 4}, Side::Enemy),
                                           {.bullet = enemy_bullets::kOrb, .speed = 0.1f});
  // At 10 units per second the bullet covers 8 units in 0.8 s, enough to pass the orb, which
  // drifts only 0.08. One bullet still spawned afterwards shows that meeting the orb did not use
  // it up, whether or not it erased it.
  const struct {
    std::string_view bullet;
    bool isOfPattern;
    bool erases;
  } cases[] = {
      {player_bullets::kBolt, true, false},
      {player_bullets::kPowerShot, true, true},
      {player_bullets::kPellet, false, false},
      {player_bullets::kCrescent, false, true},
  };
  for (const auto& each : cases) {
    enemyShot.Shot();
    pattern.BulletID = playerShot._BulletPrefab = each.bullet;
    // Both weapons are given the prefab, but only one of them fires, so a single bullet is
    // expected.
    each.isOfPattern ? pattern.DoFire() : playerShot.Shot();
    driver.Wait(0.8f);
    EXPECT_EQ(ObjectPool::CountSpawned(enemy_bullets::kOrb) == 0, each.erases) << each.bullet;
    EXPECT_EQ(ObjectPool::CountSpawned(each.bullet), 1) << each.bullet;
    ObjectPool::RecycleAll(enemy_bullets::kOrb);
    ObjectPool::RecycleAll(each.bullet);
  }
}

TEST_F(Patterns, ABasicBulletHasNoMargin) {
  Launch();
  Object& body = UnitController::Field()->AddChild("Basic", {0, 8});
  const Ref<BasicBullet> bullet = body.Add<BasicBullet>();
  EquipBullet(*bullet, "shot_bolt", 0.2f, orders::kPlayerFire);
  bullet->Rigid2D->AddImpulse({0, 1});
  bullet->Trigger();
  // This bullet is not from the pool, so it is destroyed at the edge and its Ref turns false. It
  // may live past 0.9 s but not to 1.1 s.
  driver.Wait(0.9f);
  EXPECT_TRUE(bullet);
  driver.Wait(0.2f);
  EXPECT_FALSE(bullet);
}

TEST_F(Patterns, ARocketHuntsAUnitDownAndDealsFive) {
  Launch();
  Object& victim = UnitController::Field()->AddChild("Unit", {3, 3});
  victim.tag = tags::kUnit;
  victim.layer = layers::kEnemyUnit;
  victim.Add<CircleCollider>(0.5f);
  auto& unit = victim.Add<BaseUnit>();
  unit.IsActive = true;
  unit.Data.HP = unit.Data.CurrentHP = 20;

  // The rocket starts three units to the side of its victim, while the two radii add up to only
  // 0.7, so it has to steer to hit. The hit takes 20 down to 15 and destroys the rocket.
  Object& body = UnitController::Field()->AddChild("Rocket", {0, -3});
  body.layer = layers::kPlayerBullet;
  body.Add<Body>();
  body.Add<CircleCollider>(0.2f);
  const Ref<Rocket> rocket = body.Add<Rocket>();
  rocket->target = &victim;
  driver.Wait(3);
  EXPECT_EQ(unit.Data.CurrentHP, 15);
  EXPECT_FALSE(rocket);
}

TEST_F(Patterns, ARecycleBulletReturnsItselfInItsFirstLifeOnly) {
  Launch();
  Object& effect = *ObjectPool::Spawn("B1");
  effect.Add<RecycleBullet>();
  driver.Wait(0.6f);
  EXPECT_FALSE(ObjectPool::IsSpawned(effect));

  while (ObjectPool::Spawn("B1") != &effect) continue;
  driver.Wait(1);
  EXPECT_TRUE(ObjectPool::IsSpawned(effect));
}

TEST_F(Patterns, AHomingBulletGivesUpATargetBehindItUnlessItCanTurnBack) {
  Launch();
  for (const bool canTurnBack : {false, true}) {
    Object& body = UnitController::Field()->AddChild("Homing", {2, -3});
    auto& bullet = body.Add<HomingBullet>();
    bullet.Rigid2D = body.Add<Body>();
    bullet.Target = Ship();
    bullet.MoveSpeed = 2;
    bullet.Sensitivity = 3;
    bullet.CanTurnBack = canTurnBack;
    bullet.Trigger();
    bullet.Launch({0, 2}, 60, 0.1f);
    driver.Wait(1.5f);
    // The launch velocity points up. After 1.5 s it must point down only if turning back is
    // allowed, so one comparison covers both cases.
    EXPECT_EQ(bullet.Rigid2D->velocity.y < 0, canTurnBack);
  }
}

}  // namespace
}  // namespace ember
