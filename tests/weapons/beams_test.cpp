/*
 * Checks when, whom and how hard the lasers, lightning and magic beams hit, by running a small
 * range for set times. Each test mounts a beam, starts it and compares the damage that a target
 * gathers in successive spans. The spans follow on from each other, so changing the length of one
 * shifts all the later ones in that test.
 */
#include "weapons/beams/beam_burn.h"
#include "weapons/firing_range.h"

namespace ember {
namespace {

class BeamTest : public FiringRange {
 protected:
  template <class Build, class... Arguments>
  auto& Mount(Vec2 position, Build build, Arguments... arguments) {
    // The beam is built and attached while its mount is inactive, and the mount wakes only once it
    // is complete.
    Object& mount = Asleep(position);
    auto& beam = build(mount, Vec2(0), arguments...);
    mount.SetActive(true);
    return beam;
  }

  LaserBeam& NewLaser(Side side) {
    LaserBeam& laser = Mount({0, side == Side::Enemy ? 6 : -5}, AddLaser, side, 0.4f);
    laser.dame = 60;
    return laser;
  }

  // What `taken` gains in that time.
  float Gain(const float& taken, float seconds) {
    // `taken` refers to the target's live total, so this copy is what the later value is measured
    // against.
    const float before = taken;
    RunFor(seconds);
    return taken - before;
  }
};

TEST_F(BeamTest, ASteadyLaserBurnsTheFirstEnemyOnItsRayButNotDuringAPause) {
  LaserBeam& laser = NewLaser(Side::Player);
  Dummy& near = AddEnemy({0, 2});
  Dummy& far = AddEnemy({0, 9.5f});
  laser.StartFire(0);
  EXPECT_EQ(Gain(near.taken, 0.5f), 0);
  // Damage is a rate here: 60 for one second of burning.
  EXPECT_NEAR(Gain(near.taken, 1), 60, 1);
  EXPECT_EQ(ObjectPool::CountSpawned("LaserHit"), 1);

  Time::SetScale(0);
  EXPECT_EQ(Gain(near.taken, 1), 0);
  Time::SetScale(1);

  near.object->SetActive(false);
  EXPECT_EQ(Gain(far.taken, 1), 0) << "It is still entering";
  EXPECT_LT(laser.lineRenderer->points[1].y, 9.5f);

  laser.object->SetActive(false);
  EXPECT_EQ(ObjectPool::CountSpawned("LaserHit"), 0);
  // Waking the mount does not resume the fire; that would take a new start.
  laser.object->SetActive(true);
  RunFor(1);
  EXPECT_FALSE(laser.laserOn);
}

TEST_F(BeamTest, PulsesDealTheWholeDamageInEachFrame) {
  Dummy& enemy = AddEnemy({0, 2});
  NewLaser(Side::Player).StartFire(0.3f);
  EXPECT_EQ(Gain(enemy.taken, 0.5f), 0);
  // In pulses the 60 is dealt per frame: 0.4 s at 60 frames a second is 24 frames, hence 1440,
  // give or take one frame.
  EXPECT_NEAR(Gain(enemy.taken, 0.4f), 60 * 24, 60);
  EXPECT_EQ(Gain(enemy.taken, 0.15f), 0);
  EXPECT_GT(Gain(enemy.taken, 0.45f), 60 * 20);
}

TEST_F(BeamTest, ABossLaserHurtsOnlyWhileItIsShownFiring) {
  LaserBeam& laser = NewLaser(Side::Enemy);
  // Its length does not divide by the half second in which a start is renewed.
  laser.StartFire(4.25f);
  // The four spans add up to 8.5 s, twice 4.25, so the second round meets the laser at the same
  // point of its cycle.
  for (int cycle = 0; cycle < 2; ++cycle) {
    EXPECT_EQ(Gain(ship->taken, 2), 0);
    EXPECT_FALSE(laser.lineRenderer->Enabled());
    EXPECT_EQ(Gain(ship->taken, 2), 0);
    // The line shows before the laser hurts: it is visible at 4 s, but there is no damage until
    // after 4.7 s.
    EXPECT_TRUE(laser.lineRenderer->Enabled());
    EXPECT_EQ(Gain(ship->taken, 0.7f), 0);
    EXPECT_NEAR(Gain(ship->taken, 3.8f), 60 * 3.75f, 2);
  }
}

TEST_F(BeamTest, ASingleBlastFollowsItsAngleAndGoesOut) {
  // From the laser at (0, 6) the ship lies 4 across and 4 down, which is on the 45 degree line.
  ship->SetPosition({4, 2});
  NewLaser(Side::Enemy).StartLaserWithAngle(45, 2);
  EXPECT_EQ(Gain(ship->taken, 1.45f), 0);
  // 90 is 1.5 s of burning at 60 a second.
  EXPECT_NEAR(Gain(ship->taken, 1.55f), 90, 2);
  EXPECT_EQ(Gain(ship->taken, 3), 0);
}

TEST_F(BeamTest, LightningStrikesTheFirstOfTheNearestForItsTime) {
  LightingBeam& bolt = Mount({3, -6}, AddLightning, LaserType::LIGHTING);
  // This enemy is 6 from the bolt's mount and the first is about 7.8, so being nearest to the
  // mount does not decide the target. The other two mirror each other about x = 0, and the one
  // added earlier wins.
  Dummy& far = AddEnemy({3, 0});
  Dummy& first = AddEnemy({-2, 0});
  Dummy& second = AddEnemy({2, 0});
  bolt.dame = 10;
  bolt.StartFire();
  // At 10 a second, 40 means that it strikes for 4 of the 6 seconds.
  EXPECT_NEAR(Gain(first.taken, 6), 40, 0.2f);
  EXPECT_EQ(far.taken + second.taken, 0);
  EXPECT_TRUE(bolt.line->points.empty());
}

TEST_F(BeamTest, BulletLightningRemovesEnemyShotsNearestFirst) {
  const VlyBullet& far = Fire({0, 5}, {});
  const VlyBullet& near = Fire({0, -2}, {});
  Mount({0, -6}, AddLightning, LaserType::LIGHTING_BULLET).StartFire();
  Step();
  // The near shot was fired last but goes first, and a single step does not take both.
  EXPECT_FALSE(near.IsActive);
  EXPECT_TRUE(far.IsActive);
  Step(3);
  EXPECT_TRUE(Bullets().empty());
}

TEST_F(BeamTest, LightningWithNothingInReachKeepsItsLastBolt) {
  LightingBeam& zapper = Mount({0, -6}, AddLightning, LaserType::LIGHTING_BULLET);
  Fire({0, -2}, {});
  zapper.StartFire();
  Step(3);
  EXPECT_TRUE(Bullets().empty());
  EXPECT_EQ(zapper.line->points.size(), 2u);

  LightingBeam& bolt = Mount({3, -6}, AddLightning, LaserType::LIGHTING);
  Dummy& enemy = AddEnemy({-2, 0});
  bolt.StartFire();
  Step();
  // A copy, since the line's own points may change in the steps below.
  const std::vector<Vec2> struck = bolt.line->points;
  enemy.SetPosition({0, 60});
  Step();
  EXPECT_EQ(bolt.line->points, struck) << "out of reach";
  enemy.SetPosition({0, 30});
  Step();
  EXPECT_TRUE(bolt.line->points.empty()) << "in reach but off the screen";
}

TEST_F(BeamTest, AMagicBeamWarnsThenBurnsThenGoesBack) {
  MagicBeamScript& beam = Mount({0, 6}, AddMagicBeam);
  beam.StartFire(3, magic_beam::kStraightDown);
  EXPECT_EQ(Gain(ship->taken, BeamBurn::kWarningSeconds - 0.1f), 0);
  // The span starts 0.1 s before the warning ends, so it takes in the first burning.
  EXPECT_GT(Gain(ship->taken, 0.5f), 0);
  ship->SetPosition({1, -6});
  EXPECT_EQ(Gain(ship->taken, 2), 0);
  EXPECT_EQ(ObjectPool::CountSpawned("Fire Beam"), 0);

  const int waiting = ObjectPool::CountPooled("Fire Beam");
  beam.StopFire();
  // The beam has already gone back by itself, so stopping it must not return it a second time.
  EXPECT_EQ(ObjectPool::CountPooled("Fire Beam"), waiting);
}

TEST_F(BeamTest, AShieldStopsAMagicBeam) {
  Object& shield = ship->object->AddChild("Shield");
  shield.layer = layers::kPlayerUnit;
  shield.Add<CircleCollider>(1.4f);
  Mount({0, 6}, AddMagicBeam).StartFire(0, magic_beam::kStraightDown);
  EXPECT_EQ(Gain(ship->taken, 2), 0);
  shield.SetActive(false);
  // The beam has been burning against the shield all along, so the ship is hurt at once, with no
  // new warning.
  EXPECT_GT(Gain(ship->taken, 0.1f), 0);
}

TEST_F(BeamTest, ALinkBreaksWithEitherEndAndNoBeamOutlivesItsOwner) {
  MagicBeamScript& beam = Mount({0, 6}, AddMagicBeam);
  Object& gun = NewObject("Gun", {2, 6});
  beam.StartFire(0, magic_beam::kBetweenPoints, beam.object, &gun);
  // A time of 0 sets no end: the link still holds after 5 s.
  RunFor(5);
  EXPECT_TRUE(beam.isFire);
  gun.SetActive(false);
  Step();
  EXPECT_EQ(ObjectPool::CountSpawned("lightningBeam"), 0);

  beam.StartFire(0, magic_beam::kToPlayer);
  beam.object->SetActive(false);
  // No step comes between, so the beam must go as its owner is switched off, not on the next
  // frame.
  EXPECT_EQ(ObjectPool::CountSpawned("Fire Beam"), 0);
}

}  // namespace
}  // namespace ember
