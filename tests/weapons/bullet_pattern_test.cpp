#include "weapons/patterns/bullet_pattern.h"

#include "support/ship_test.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/bullets/homing_bullet.h"
#include "weapons/bullets/missiles.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

TEST(Volley, LaysOutFansAndSweeps) {
  using Batches = std::vector<std::vector<int>>;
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

TEST_F(Patterns, ABulletFromFarAboveCrossesTheFieldAndReturnsOnce) {
  BulletPattern& pattern = AddPattern({3, 20});
  pattern.BulletSpeed = 10;
  pattern.DoFire();
  const Ref<BaseBullet> bullet = ObjectPool::GetSpawned("B1").at(0)->Get<BaseBullet>();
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
  driver.Wait(2.9f);
  EXPECT_TRUE(missile->object->ActiveSelf());
  driver.Wait(0.2f);
  EXPECT_FALSE(missile->object->ActiveSelf());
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
    EXPECT_EQ(bullet.Rigid2D->velocity.y < 0, canTurnBack);
  }
}

}  // namespace
}  // namespace ember
