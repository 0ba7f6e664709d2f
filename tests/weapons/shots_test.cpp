/*
 * Fires shots and bullets in a simulated range and checks their headings, positions and lifetimes
 * after some steps or seconds. Many tests hang a gun on a mount, add shots to it, fire, and read
 * back the bullets that are out. Bullets come from a shared pool, so volleys can only be compared
 * once earlier bullets are recycled. Rotation counts anticlockwise from straight up.
 */
#include <gmock/gmock.h>

#include "weapons/firing_range.h"

namespace ember {
namespace {

using enemy_bullets::kOrb;
using testing::FloatNear;
using testing::Pointwise;

class ShotTest : public FiringRange {
 protected:
  VlyShotCtrl& NewGun(Side side = Side::Enemy, Vec2 position = {0, 4}) {
    // The mount sleeps while the controller is added, so that it wakes with the gun and its side
    // in place.
    Object& mount = Asleep(position);
    VlyShotCtrl& gun = AddShotCtrl(mount, Vec2(0), side);
    mount.SetActive(true);
    return gun;
  }

  // In degrees to the right of straight down.
  static std::vector<float> Headings() {
    std::vector<float> headings;
    for (const VlyBullet* bullet : Bullets()) {
      // The difference wraps at half a turn: rotation 300 reads as 120, and 60 as -120.
      headings.push_back(DeltaAngle(kStraightDown, bullet->object->Rotation()));
    }
    return headings;
  }

  static void ExpectVolley(VlyBaseShot& shot, const std::vector<float>& headings) {
    ObjectPool::RecycleAll();
    shot.Shot();
    EXPECT_THAT(Headings(), Pointwise(FloatNear(0.01f), headings));
  }
};

TEST_F(ShotTest, AListPlaysOnceInOrderAndIgnoresASecondStart) {
  VlyShotCtrl& gun = NewGun();
  gun._Loop = false;
  for (const float angle : {170.0f, 180.0f, 190.0f}) {
    AddShot<VlyLinearShot>(gun, {.bullet = kOrb, .speed = 1, .pause = 0.5f})._Angle = angle;
  }
  gun.StartShotRoutine();
  gun.StartShotRoutine(0.2f);
  // The shots at 0 and 0.5 s are out and the third is due at 1 s. A second routine would have
  // added more.
  RunFor(0.8f);
  EXPECT_EQ(Bullets().size(), 2);
  RunFor(2);
  EXPECT_THAT(Headings(), Pointwise(FloatNear(0.01f), {-10, 0, 10}));
  EXPECT_FALSE(gun.Shooting());
}

TEST_F(ShotTest, AListWithoutAnyPauseHoldsItsFire) {
  VlyShotCtrl& gun = NewGun();
  AddShot<VlyLinearShot>(gun, {.bullet = kOrb, .pause = 0});
  gun.StartShotRoutine();
  Step(5);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_FALSE(gun.Shooting());
}

TEST_F(ShotTest, WeightsThatNeverPickAPauseDoNotHangTheFrame) {
  VlyShotCtrl& gun = NewGun();
  AddShot<VlyLinearShot>(gun, {.bullet = kOrb, .pause = 0});
  AddShot<VlyLinearShot>(gun, {.bullet = kOrb, .pause = 1});
  gun._AtRandom = true;
  gun._Loop = false;
  // Any roll up to 100 meets the first threshold, so the entry with the pause is never picked,
  // although the list has one.
  gun.ListPercent = {100, 100};
  gun.StartShotRoutine();
  Step(10);
  EXPECT_TRUE(gun.Shooting());
  EXPECT_LE(Bullets().size(), 20);
}

TEST_F(ShotTest, ThresholdsAreInclusiveAndAHigherRollKeepsTheLastPick) {
  VlyShotCtrl& gun = NewGun();
  gun.ListPercent = {30, 80};
  // A roll takes the first entry whose threshold is not below it: 30 gives 0, 31 gives 1. Above
  // the last threshold, 81 keeps the 7 passed in as the previous pick.
  for (const auto& [roll, entry] : {std::pair{0, 0}, {30, 0}, {31, 1}, {80, 1}, {81, 7}}) {
    EXPECT_EQ(gun.EntryFor(roll, 7), entry) << roll;
  }
}

TEST_F(ShotTest, AngleRulesTurnWithTheParent) {
  VlyShotCtrl& gun = NewGun();
  gun.object->SetLocalRotation(20);
  auto& shot = AddShot<VlyLinearShot>(gun, {.bullet = kOrb});
  shot._Angle = 190;
  // A heading is the rotation less 180. Rule 2 adds the parent's turn, 190 + 20 - 180 = 30, while
  // rule 4 leaves the angle alone, 190 - 180 = 10.
  const struct {
    int rule, type;
    float heading;
  } cases[] = {{1, 0, 110}, {3, 0, 110}, {1, 2, 20}, {2, 0, 30}, {4, 2, 10}};
  for (const auto& each : cases) {
    shot.typeofShot = each.rule;
    shot.type = each.type;
    ExpectVolley(shot, {each.heading});
  }
}

TEST_F(ShotTest, EachKindLaysOutItsBullets) {
  VlyShotCtrl& gun = NewGun();
  const auto add = [&gun]<class Kind>(std::type_identity<Kind>, int count) -> Kind& {
    auto& shot = AddShot<Kind>(gun, {.bullet = kOrb, .count = count});
    // Without delays the whole volley leaves within Shot(), before the headings are read.
    shot._BetweenDelay = 0;
    return shot;
  };
  ExpectVolley(add(std::type_identity<VlyCircleShot>(), 3), {0, 120, -120});
  ExpectVolley(add(std::type_identity<VlyNwayShot>(), 4), {-15, 0, 15, -15});

  auto& spiral = add(std::type_identity<VlySpiralShot>(), 4);
  spiral.arms = 3;
  ExpectVolley(spiral, {0, 120, -120, 15});

  auto& wave = add(std::type_identity<VlyWaveShot>(), 4);
  wave.ways = 1;
  wave.swing = 30;
  wave.swingPeriod = 4;
  // One swing spans four bullets: 30 times the sine of 0, 90, 180 and 270 degrees.
  ExpectVolley(wave, {0, 30, 0, -30});

  auto& paint = add(std::type_identity<VlyPaintShot>(), 1);
  paint.picture = {"# #", "  #"};
  // The bottom row leaves first, and each row goes from left to right. Columns lie 4 degrees apart
  // about the middle one, and a blank fires nothing.
  ExpectVolley(paint, {4, -4, 4});

  ship->SetPosition({5, -1});
  ExpectVolley(add(std::type_identity<VlyNwayLockOnShot>(), 3), {30, 45, 60});
}

TEST_F(ShotTest, ThePlayersMissilesWaitForAnEnemyAhead) {
  auto& missiles = AddShot<VlyHomingShot>(NewGun(Side::Player, {0, -6}), {.bullet = kOrb});
  Dummy& enemy = AddEnemy({2, -5});
  missiles.Shot();
  EXPECT_TRUE(Bullets().empty());
  EXPECT_FALSE(missiles.Shooting());

  enemy.SetPosition({2, 0});
  missiles.dame = 3;
  missiles.Shot();
  RunFor(2);
  EXPECT_EQ(enemy.taken, 3);
}

TEST_F(ShotTest, APooledShotForgetsTheBulletsOfItsLastOwner) {
  auto& shot = *ObjectPool::Spawn<VlyBaseShot>("Shot1");
  shot._BulletPrefab = enemy_bullets::kRocket;
  ObjectPool::Recycle(shot);
  EXPECT_EQ(shot._BulletPrefab, kOrb);
}

TEST_F(ShotTest, EveryNumberedShotFiresAndAllItsBulletsLeave) {
  const std::vector<const Template*> templates = UnitController::ShotTemplates();
  // A missing template would otherwise only make the loop shorter.
  ASSERT_EQ(std::ssize(templates), static_cast<int>(EnemyShot::Cannonball));
  for (const Template* each : templates) {
    auto& shot = *ObjectPool::Spawn<VlyBaseShot>(each, Vec2(1, 6));
    shot._BulletSpeed = 3;
    shot.Shot();
    EXPECT_FALSE(Bullets().empty()) << each->name;
    RunFor(12);
    EXPECT_TRUE(Bullets().empty()) << each->name;
    EXPECT_FALSE(shot.Shooting()) << each->name;
  }
}

TEST_F(ShotTest, ABulletHangsThroughItsPause) {
  VlyBullet& bullet = Fire(Vec2(0), {.speed = 2, .pauseTime = 1, .resumeTime = 2});
  RunFor(1.9f);
  EXPECT_NEAR(bullet.Position().y, 2, 0.05f);
  RunFor(1.1f);
  EXPECT_NEAR(bullet.Position().y, 4, 0.1f);
}

TEST_F(ShotTest, AWeavingBulletSwingsHalfItsRangeAndRestsWithTheGame) {
  VlyBullet& bullet =
      Fire(Vec2(0), {.speed = 1, .steering = {.wave = true, .waveSpeed = 10, .waveRange = 60}});
  Step(16);
  EXPECT_NEAR(bullet.object->Rotation(), 30, 0.1f);
  Time::SetScale(0);
  Step(20);
  EXPECT_NEAR(bullet.object->Rotation(), 30, 0.1f);
}

TEST_F(ShotTest, AHomingBulletDoesNotFollowItsTargetIntoAnotherLife) {
  Object& target = NewObject("Target", {-4, 0});
  VlyBullet& bullet =
      Fire(Vec2(0),
           {.speed = 1, .steering = {.homing = true, .target = target, .homingAngleSpeed = 60}});
  // At 60 degrees a second each step turns it by one degree. The first turn comes with the firing,
  // so 29 more make 30.
  Step(29);
  EXPECT_NEAR(bullet.object->Rotation(), 30, 0.1f);
  target.EndPending();
  Step(30);
  EXPECT_NEAR(bullet.object->Rotation(), 30, 0.1f);
}

TEST_F(ShotTest, OnTheGroundPlaneOnlyTheSidewaysPartOfAFlightShows) {
  VlyShotCtrl& gun = NewGun();
  gun._AxisMove = AxisMove::XZ;
  auto& shot = AddShot<VlyLinearShot>(gun, {.bullet = kOrb, .speed = 2});
  shot._Angle = -30;
  shot.Shot();
  // The shot points 30 degrees right of up, so 2 x sin 30 = 1 unit a second goes sideways, and y
  // must not change at all.
  Step(59);
  EXPECT_NEAR(Bullets().at(0)->Position().x, 1, 0.01f);
  EXPECT_EQ(Bullets().at(0)->Position().y, 4);
}

TEST_F(ShotTest, TheMarginsAreWiderOnTheLeft) {
  const float edge = UIController::ScreenSize().x / 2;
  for (const auto& [position, stays] : {std::pair{Vec2(-edge - 1.5f, 0), true},
                                        {Vec2(edge + 1, 0), false},
                                        {Vec2(0, 11.5f), true},
                                        {Vec2(0, 12.5f), false}}) {
    const VlyBullet& bullet = Fire(position, {});
    Step(3);
    EXPECT_EQ(ObjectPool::IsSpawned(*bullet.object), stays) << position.x << ", " << position.y;
  }
}

TEST_F(ShotTest, AnImpactBulletBurstsOnceAndLeavesNothingToItsNextLife) {
  VlyBullet& shell = Fire(Vec2(0), {.speed = 1}, bullet_type::kImpact);
  EXPECT_EQ(shell.object->layer, layers::kGameplay);
  RunFor(0.6f);
  shell.SelfRecycleDelay();
  ASSERT_EQ(Bullets().size(), 4);
  EXPECT_EQ(Bullets().front()->dame, 7);

  // Fires until the pool hands out the shell's own object again, which relies on recycled objects
  // being reused.
  ObjectPool::RecycleAll(kOrb);
  while (&Fire(Vec2(0), {}) != &shell) continue;
  // Longer than the 0.6 s above, so that a burst left over from the old life would show.
  RunFor(2);
  EXPECT_TRUE(ObjectPool::IsSpawned(*shell.object));
  EXPECT_EQ(shell.object->layer, layers::kEnemyUnit);
  EXPECT_EQ(ObjectPool::CountSpawned("Impact4wayBullet"), 0);
}

}  // namespace
}  // namespace ember
