/*
 * Sends handmade waves of enemies into a battle and watches how they move, shoot, burst and leave.
 * A test edits EnemyTypes groups, hands them to Begin and then reaches the living enemies by
 * index. Enemies and bullets come from ObjectPool and are used again, so several tests follow one
 * object through more than one life to see that nothing carries over. Hits are often made by
 * calling OnTriggerEnter directly, which keeps other collisions out of the count.
 */
#include <gmock/gmock.h>

#include "battle/wave_test.h"
#include "content/templates/enemy_shots.h"
#include "content/templates/player_fire.h"
#include "engine/audio/mixer.h"
#include "engine/physics/collider.h"
#include "weapons/bosses/gun_boss.h"
#include "weapons/bullets/base_bullet.h"
#include "weapons/effects/effect_controller.h"
#include "weapons/meteorite.h"
#include "weapons/object_pool.h"
#include "weapons/shots/vly_shot_ctrl.h"

namespace ember {
namespace {

using namespace enemy_id;

class EnemyTest : public WaveTest {
 protected:
  // Leaves the pool a single member of that template, so that every spawn is the same object.
  static void KeepOne(const BaseEnemy& enemy) {
    // The living enemy is not among the pooled ones and survives. Once it is recycled it is the
    // one spare left, so this has to be called while it is on stage.
    for (Object* spare : ObjectPool::GetPooled(enemy.object->name)) spare->Destroy();
  }
};

// The waves differ in how the enemy moves, so a setting left over from one life would show in the
// next.
TEST_F(EnemyTest, EachLifeStartsAfresh) {
  EnemyTypes gunship = Group(kGunship);
  gunship.MoveDelay = 1;
  gunship.BulletWay = {{1, 20, 1}, {2, 30, 1}, {3, 50, 1}};
  EnemyTypes passing = gunship;
  passing.Type = "Path";
  EnemyTypes leaving = gunship;
  leaving.Type = "PathFollow";
  leaving.LoopName = "Loop14";
  Begin({Wave{{passing}}, Wave{{gunship}}, Wave{{leaving}}, Wave{{gunship}}});

  BaseEnemy& enemy = Enemy();
  KeepOne(enemy);
  const size_t parts = enemy.object->Children().size();
  // Shooting is checked 0.1 s before and 0.1 s after this moment, in each life anew.
  const float firstShot = enemy.weapon->_StartOnAwakeDelay + gunship.MoveDelay;
  for (int life = 0; life < 3; ++life) {
    SCOPED_TRACE(life);
    // Without this the test could pass by looking at a different, fresh object.
    ASSERT_EQ(&Enemy(), &enemy);
    // Three bullet ways give three entries in each life; a list that was not emptied would grow to
    // six.
    EXPECT_THAT(enemy.weapon->ListPercent, testing::ElementsAre(20, 30, 80));
    EXPECT_EQ(enemy.object->Children().size(), parts);
    EXPECT_FALSE(enemy.isMoveY);
    driver.Wait(firstShot - 0.1f);
    EXPECT_FALSE(enemy.weapon->Shooting());
    driver.Wait(0.2f);
    EXPECT_TRUE(enemy.weapon->Shooting());
    if (life > 0) driver.Wait(1);  // Past the end of the path.
    EXPECT_TRUE(enemy.IsActive);
    // Left dirty on purpose: the next life has to start with it false again.
    enemy.isMoveY = true;
    ClearWave();
  }
}

TEST_F(EnemyTest, ThoseThatFlyAwayAreNoKillsAndThoseThatLoopStay) {
  std::vector<EnemyTypes> groups(4, Group(kDart));
  groups[0].Type = "Path";
  groups[1].Type = "PathFollow";
  groups[1].LoopName = "Loop16";
  groups[2].Type = "PathFollow";
  groups[2].LoopName = "None";
  groups.push_back(Group(kBeamDiver));
  groups.push_back(Group(kTurret));
  Begin({Wave{groups}});

  driver.Wait(15);
  // Four of the six have flown off. None of them counts as a kill, scores or drops gold.
  ASSERT_EQ(EnemyCount(), 2u);
  EXPECT_NEAR(Enemy(0).Position().y, 2, 0.01f);
  EXPECT_NE(Enemy(1).Position(), Enemy(0).Position());
  EXPECT_EQ(Game().EnemyPlayerKill, 0);
  EXPECT_EQ(Game().Game.Score, 0);
  EXPECT_EQ(ObjectPool::CountSpawned("Gold"), 0);
}

TEST_F(EnemyTest, TheBombReachesEveryoneOnScreenAndEachKillPaysOnce) {
  EnemyTypes above = Group(kDart);
  // Starts above the screen, out of the bomb's reach, and is the one enemy left at the end.
  // CheckInStage does not find it either.
  above.row = 12;
  Begin({Wave{{Group(kDart, 2), Group(kBeamDiver), above}}});
  Units().ForEachEnemy([](BaseEnemy& enemy) { enemy.Data.CurrentHP = 10; });
  BaseEnemy& first = Enemy();

  Units().BomPower();
  // Ten points would be enough to kill it, but the bomb already has. Neither this hit nor
  // SelfDestroy may pay for it again.
  first.OnHit(10, false);
  first.SelfDestroy();
  EXPECT_EQ(EnemyCount(), 1u);
  EXPECT_EQ(Game().EnemyPlayerKill, 2);
  EXPECT_EQ(Game().Game.Score, 15);
  EXPECT_EQ(ObjectPool::CountSpawned("Gold"), 2);
  EXPECT_EQ(Units().CheckInStage(0), nullptr);
}

// Each gun bursts as it falls; the carrier, once both are down, is only taken away.
TEST_F(EnemyTest, TwinGunsAreTwoKillsInEveryLife) {
  constexpr std::string_view kCarrierBurst = "DeathImpact8";
  Begin({Wave{{Group(kTwinGuns)}}, Wave{{Group(kTwinGuns)}}});
  KeepOne(Enemy());
  // Running totals over both waves: two guns in the first, four after the second.
  for (const int kills : {2, 4}) {
    driver.Wait(1);
    // A copy of the list, so the second gun can still be reached after the first has fallen.
    const auto guns = Enemy().lsBaseEnemy;
    EXPECT_TRUE(guns[0]->weapon->Shooting());
    Kill(*guns[0]);
    driver.Wait(1);
    ASSERT_EQ(EnemyCount(), 1u);
    // Counted after the first gun's fall, so the differences below belong to the second alone: one
    // explosion sound, and no burst of the carrier's own.
    const int blasts = Mixer::Get().TimesPlayed("Sfx_Explosion1");
    const int effects = ObjectPool::CountSpawned(kCarrierBurst);
    Kill(*guns[1]);
    driver.Step();
    EXPECT_EQ(EnemyCount(), 0u);
    EXPECT_EQ(Mixer::Get().TimesPlayed("Sfx_Explosion1") - blasts, 1);
    EXPECT_EQ(ObjectPool::CountSpawned(kCarrierBurst), effects);
    EXPECT_EQ(Game().EnemyPlayerKill, kills);
    EXPECT_EQ(Game().AllEnemyCount, kills);
  }
}

TEST_F(EnemyTest, AMeteorsScalePicksItsSizeAndItReturnsOnce) {
  Begin({Wave{{Group(kDart)}}});
  // A limit belongs to the larger size: 0.89 still gives 0.5, while 0.9 already gives 0.7.
  for (const auto& [scale, size] : {std::pair{0.89f, 0.5f}, {0.9f, 0.7f}, {1.2f, 1.3f}}) {
    const Ref<Meteorite> meteor = ObjectPool::Spawn<Meteorite>("Meteorite", Vec2(4, 5));
    meteor->Activate({0, -20}, scale);
    EXPECT_EQ(meteor->Collider2D->size, Vec2(size));
    driver.Wait(2);
    // Long after it has fallen out of the field, so this is a second return. The Ref must still
    // hold, as the meteor goes back to the pool and is not destroyed.
    meteor->SelfRecycle();
    driver.Step();
    ASSERT_TRUE(meteor);
    EXPECT_FALSE(ObjectPool::IsSpawned(*meteor->object));
  }
}

TEST_F(EnemyTest, ADiverWithNoSpeedStillLeavesAndFiresTheWayItFaces) {
  EnemyTypes turret = Group(kTurret);
  turret.Type = "Path";
  // With no speed it would hang in place for good and the wave could not end; it has to be gone
  // within 20 s all the same.
  turret.MoveSpeedPath = 0;
  turret.BulletWay = {{1, 100, 1}};
  Begin({Wave{{turret}}});
  EXPECT_EQ(Enemy().weapon->_ShotList[0]._ShotObj->type, bullet_type::kOfUprightFlyer);
  EXPECT_TRUE(driver.WaitFor([] { return EnemyCount() == 0; }, 20));
}

TEST_F(EnemyTest, TheBlastOfAHitGoesByTheKindOrTheBossButNeverFillsTheScreen) {
  Begin({Wave{{Group(kCruiser), Group(kTwinGuns)}}});
  Object& shot = UnitController::Field()->AddChild("Shot", {20, 0});
  shot.tag = "Bullets";
  auto& bullet = shot.Add<VlyBullet>();
  bullet.isEnemy = false;
  bullet.isFlashMa = true;
  auto& touch = shot.Add<CircleCollider>(0.1f);

  // The ID is overwritten on a living cruiser, which tests the boss sizes without bringing on a
  // boss. They grow by 0.3 for each boss: 3.6 + 7 * 0.3 = 5.7.
  for (const auto& [id, scale] :
       {std::pair<int, float>{kCruiser, 3.0f}, {kFirstBoss, 3.6f}, {kFirstBoss + 7, 5.7f}}) {
    SCOPED_TRACE(id);
    Enemy(0).Data.ID = id;
    Enemy(0).OnTriggerEnter(touch);
    EXPECT_FLOAT_EQ(EffectController::Instance->explosion->LocalScale().x, scale);
  }
  Enemy(1).lsBaseEnemy[0]->OnTriggerEnter(touch);
  EXPECT_LE(EffectController::Instance->explosion->LocalScale().x, 1);
}

// Each family is given its damage by the name its spawner uses.
TEST_F(EnemyTest, EitherFamilyOfBulletHurtsAndOnlyAPiercingOneFliesOn) {
  Begin({Wave{{Group(kCruiser)}}});
  const struct {
    std::string_view bullet;
    bool hurts;
    bool stays;
  } cases[] = {
      {player_bullets::kBolt, true, false},   {player_bullets::kPowerShot, true, true},
      {player_bullets::kPellet, true, false}, {player_bullets::kCrescent, true, true},
      {enemy_bullets::kOrb, false, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.bullet);
    // Far off, so that only the touch made here counts.
    Object& shot = *ObjectPool::Spawn(each.bullet, UnitController::Field(), {20, 0});
    // The two families keep their damage in different fields, so each is set by hand to the same 2
    // points.
    if (auto* bullet = shot.Get<BaseBullet>()) {
      bullet->Damage = 2;
      bullet->IsActive = true;
      bullet->lastPos = shot.Position();
    } else {
      auto& vly = *shot.Get<VlyBullet>();
      vly.dame = 2;
      vly.isEnemy = each.bullet == enemy_bullets::kOrb;
    }
    const float before = Enemy().Data.CurrentHP;
    Enemy().OnTriggerEnter(*shot.Get<Collider>());
    driver.Wait(0.1f);
    EXPECT_FLOAT_EQ(before - Enemy().Data.CurrentHP, each.hurts ? 2 : 0);
    EXPECT_EQ(ObjectPool::CountSpawned(each.bullet), each.stays ? 1 : 0);
    // Clears away the piercing bullets, which would otherwise still be flying in the next row.
    ObjectPool::RecycleAll(each.bullet);
  }
}

TEST_F(EnemyTest, AFollowerCrashesAJumperLandsAndASideExitIsNoKill) {
  EnemyTypes still = Group(kDart, 4);
  still.PathName = "None";
  still.column = 1;
  still.MoveSpeedPath = 2;
  Begin({Wave{{still}}});
  // Taken before anyone moves, because the indices shift once an enemy has left.
  BaseEnemy &follower = Enemy(0), &rejoiner = Enemy(1), &jumper = Enemy(2), &leaver = Enemy(3);
  // The crash costs 1000 points, so 1500 leaves 500 and this one lives to rejoin the squad, while
  // the follower dies of it.
  rejoiner.Data.CurrentHP = 1500;
  int landings = 0;

  follower.StartMoveFollow();
  rejoiner.FollowTarget();
  jumper.CurveJumpToPos({2, 6}, [&landings] { ++landings; });
  leaver.MoveHorizontal();
  driver.Wait(1.9f);
  EXPECT_NEAR(leaver.Position().x, 6, 0.3f);
  EXPECT_FALSE(follower.IsActive);
  EXPECT_EQ(rejoiner.Data.CurrentHP, 500);
  EXPECT_EQ(rejoiner.object->Parent(), Units().SquadField.Get());

  driver.Wait(4);
  EXPECT_EQ(landings, 1);
  EXPECT_LT(glm::distance(jumper.Position(), Vec2(2, 6)), 0.01f);
  // The rejoiner and the jumper are left. The follower's crash is the one kill; the leaver went
  // out by the side and counts for nothing.
  EXPECT_EQ(EnemyCount(), 2u);
  EXPECT_EQ(Game().EnemyPlayerKill, 1);
}

}  // namespace
}  // namespace ember
