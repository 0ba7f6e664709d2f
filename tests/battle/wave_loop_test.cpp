/*
 * Plays small hand-made levels in the real battle scene and checks how waves follow each other and
 * how a fight is decided. Tests that call Begin get control back once the ship has started firing;
 * Begin then silences it, so enemies die through Kill and ClearWave instead. ClearWave returns
 * when currentWave has moved on, which comes before the verdict, so the outcome is awaited
 * separately with Reaches or a PLAY script. Results are read from the game controller and from the
 * saved stars.
 */
#include <algorithm>

#include "battle/field/ui_controller.h"
#include "battle/wave_test.h"
#include "data/saves/data_controller.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/world.h"
#include "screens/hud/game_ui.h"
#include "weapons/bosses/base_boss.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

using namespace enemy_id;
using WaveLoopTest = WaveTest;

// From the first frame of the scene: the fly-in, "ready" and the first shot.
TEST_F(WaveLoopTest, TheOpeningKeepsItsTimetable) {
  // Enters the battle directly, because Begin would return only after the first shot, when this
  // timetable is already over.
  pilot::EnterBattle(driver, GameType::Campaign, 1, GameMode::Easy);
  const Object& ready = *Game().gameUI->txtReady;
  struct Moment {
    float second;
    float shipY;
    GameState state;
    bool ready;
    bool firing;
  };
  constexpr float kEntrance = -12;
  constexpr float kStation = -4;
  // Samples come in pairs a tenth of a second apart around each change: 2.95 and 3.05 bracket the
  // start of play at 3 s, 4.95 and 5.05 the end of "ready" at 5 s, 5.45 and 5.55 the first shot at
  // 5.5 s.
  constexpr Moment kTimetable[] = {
      {0.95f, kEntrance, GameState::IsPause, false, false},
      {2.95f, kStation, GameState::IsPause, false, false},
      {3.05f, kStation, GameState::IsPlaying, true, false},
      {4.95f, kStation, GameState::IsPlaying, true, false},
      {5.05f, kStation, GameState::IsPlaying, false, false},
      {5.45f, kStation, GameState::IsPlaying, false, false},
      {5.55f, kStation, GameState::IsPlaying, false, true},
  };
  float now = 0;
  for (const Moment& moment : kTimetable) {
    SCOPED_TRACE(moment.second);
    // The table holds times since the battle was entered, so each wait covers just the difference:
    // 2.95 - 0.95 = 2 s for the second row.
    driver.Wait(moment.second - now);
    now = moment.second;
    EXPECT_NEAR(Ship().Position().y, moment.shipY, 0.01f);
    EXPECT_EQ(Game().State(), moment.state);
    EXPECT_EQ(ready.ActiveSelf(), moment.ready);
    EXPECT_EQ(Ship().IsAttackStarted, moment.firing);
  }
}

// It sinks three units, climbs out through the top, and only then is the battle ended as won.
TEST_F(WaveLoopTest, AWinEndsWhenTheShipHasFlownOut) {
  Begin({Wave{{Group(kDart)}}});
  const float station = Ship().Position().y;
  const float exit = UIController::Playfield().max.y + 2;
  // A reference, so the wait below sees the star change in the saved data.
  const int& star = DataController::Instance->Data.EasyStar[0][0];
  const double wonAt = Time::Now();
  // The win is set by hand while the dart still lives, so the timing starts here and not at a
  // kill.
  Game().SetState(GameState::Win);
  float lowest = station;
  ASSERT_TRUE(driver.WaitFor(
      [&] {
        // The lowest point is passed during the wait, so the predicate records it as it polls.
        lowest = std::min(lowest, Ship().Position().y);
        return star == 1;
      },
      5));
  EXPECT_NEAR(lowest, station - 3, 0.01f);
  EXPECT_NEAR(Ship().Position().y, exit, 0.01f);
  // Three units down at 5 per second take 0.6 s; the climb to two units above the field runs at 20
  // per second.
  EXPECT_NEAR(Time::Now() - wonAt, 3 / 5.0 + (exit - lowest) / 20, 0.05);
}

TEST_F(WaveLoopTest, SpawnsGroupsInFileAndCountsWhatTheStarAsksFor) {
  EnemyTypes darts = Group(kDart, 3);
  darts.Timing = 0.5f;
  EnemyTypes twins = Group(kTwinGuns);
  twins.column = -3;
  Begin({Wave{{darts, twins, Group(kRocketBattery), Group(kBeamDiver)}}});

  // Timing grows with the place in the group: the third dart has 2 * 0.5 = 1.
  EXPECT_FLOAT_EQ(Enemy(2).Data.Timing, 1);
  // These two kinds are shifted two units sideways, towards or past the centre: column -3 gives
  // -1, and the battery's default column 0 gives -2.
  EXPECT_FLOAT_EQ(Enemy(3).Position().x, -1);
  EXPECT_FLOAT_EQ(Enemy(4).Position().x, -2);
  const ListEnemyStats& stats = Units().loadedEnemyStats[0];
  EXPECT_FLOAT_EQ(Enemy(0).Data.HP, stats.HP + stats.HPPercent);
  EXPECT_EQ(Game().AllEnemyCount, 3 + 2 + 1);
}

TEST_F(WaveLoopTest, SkipsWhatALevelNamesInVainAndStillEnds) {
  EnemyTypes lost = Group(kDart);
  lost.PathName = "Path99";
  EnemyTypes loopless = Group(kDart);
  loopless.LoopName = "Loop99";
  EnemyTypes odd = Group(kGunship);
  odd.IdSprite = "nothing";
  odd.BulletWay = {{0, 50, 1}, {999, 100, 1}};

  testing::internal::CaptureStderr();
  // Of the six groups just the last can fly. Its unknown sprite and shots must not keep it out,
  // while the empty second wave must not stall the battle.
  Begin({Wave{{Group(0), Group(40), Group(kFirstBoss), lost, loopless, odd}}, Wave{}});
  const std::string log = testing::internal::GetCapturedStderr();
  for (const char* named : {"enemy: 40", "Path99", "Loop99", "nothing", "way: 999"}) {
    EXPECT_NE(log.find(named), std::string::npos) << named;
  }
  ASSERT_EQ(EnemyCount(), 1u);
  EXPECT_NE(Enemy().avatar->sprite, nullptr);
  // Gives the gunship time to reach its unknown shot before it is killed.
  driver.Wait(3);
  ClearWave();
  EXPECT_TRUE(Reaches(GameState::Win, 4));
  // Had a skipped group been counted, the total would stay above the kills.
  EXPECT_EQ(Game().EnemyPlayerKill, Game().AllEnemyCount);
}

TEST_F(WaveLoopTest, APauseBetweenWavesSkipsNoneAndCannotUndoTheOutcome) {
  Begin({Wave{{Group(kDart)}}, Wave{{Group(kGunship)}}});
  Game().SetState(GameState::IsPause);
  // The wave counter moves on even during the pause, but the next wave must wait for play to
  // resume.
  ClearWave();
  driver.Wait(5);
  EXPECT_EQ(Game().State(), GameState::IsPause);
  Game().SetState(GameState::IsPlaying);
  driver.Step();
  EXPECT_EQ(Enemy().Data.ID, kGunship);

  ClearWave();
  ASSERT_TRUE(Reaches(GameState::Win, 4));
  // Once decided, the state ignores both SetState and End.
  for (const GameState late : {GameState::IsPause, GameState::IsPlaying, GameState::Lose}) {
    Game().SetState(late);
  }
  Game().End(GameState::Lose);
  EXPECT_EQ(Game().State(), GameState::Win);
}

TEST_F(WaveLoopTest, AShipThatDiesAsTheLastWaveClearsLosesWithNoRevive) {
  Begin({Wave{{Group(kDart)}}});
  // The setting under which the next test does get its offer, so the lack of one here comes from
  // the cleared wave.
  DataController::isConnect = true;
  ClearWave();
  Ship().UpdateHP(-Ship().Data.HP);
  ASSERT_TRUE(Reaches(GameState::Lose, 3.5f));
  PLAY("until page == ResultUI 3");
}

TEST_F(WaveLoopTest, TheVerdictWaitsForAReviveThatIsAlreadyOnOffer) {
  Begin({Wave{{Group(kDart)}}});
  DataController::isConnect = true;
  Ship().UpdateHP(-Ship().Data.HP);
  PLAY("until page == Popup 5");
  ClearWave();
  // Longer than the 3.5 s within which the test above gets its verdict, so an undecided battle
  // here means that it is being held back.
  driver.Wait(4);
  EXPECT_FALSE(Game().IsDecided());
  Ship().ReLife();
  EXPECT_TRUE(Reaches(GameState::Win, 1));
}

TEST_F(WaveLoopTest, TheBossFollowsTheLullAndTheWarningAndItsEndDecidesTheBattle) {
  Begin(Level{.waves = {Wave{{Group(kDart)}}}, .Boss = 1, .WaveBoss = 1, .row_b = 15.5f});
  ClearWave();
  driver.Wait(5.9f);
  EXPECT_EQ(EnemyCount(), 0u);
  driver.Wait(6);
  ASSERT_GT(EnemyCount(), 1u);
  EXPECT_EQ(Enemy().object->name, "Boss01");

  // Index 0 is the boss, so its gun is taken first, while the indices still hold.
  Kill(Enemy(1));  // One of its guns, which must not cost the star.
  Kill(Enemy());
  EXPECT_TRUE(Reaches(GameState::Win, 5));
  EXPECT_EQ(Game().EnemyPlayerKill, Game().AllEnemyCount);
}

TEST_F(WaveLoopTest, EndlessWavesGrowAndGoOnAfterABoss) {
  DataController::Instance->Player.Tech_Player[tech::kBossDamage] = 50;
  Begin(Level{.waves = {Wave{{Group(kDart)}}, Wave{{Group(kFirstBoss)}}, Wave{{Group(kDart)}}}},
        GameType::Endless);
  const float firstHitPoints = Enemy().Data.HP;
  const float damage = Ship().BaseBulletDamage;
  ClearWave();
  driver.Wait(9);
  // Fifty points of the boss technology add half to the damage once the boss wave is on.
  EXPECT_FLOAT_EQ(Ship().BaseBulletDamage, damage * 1.5f);
  Kill(Enemy());
  // ClearWave allows one second for the counter to move, too short for a boss's end, hence the
  // longer wait.
  ASSERT_TRUE(driver.WaitFor([] { return Game().currentWave == 2; }, 5));

  const QuestInfo& stage = LevelDataController::Instance->endLessQuest.listQuestInfo[0];
  EXPECT_FLOAT_EQ(Enemy().Data.HP, firstHitPoints + static_cast<float>(stage.index_Hp) * 2.2f);
  ClearWave();
  EXPECT_TRUE(Reaches(GameState::Win, 4));
  EXPECT_EQ(Game().waveTotalInEndless, 3);
}

TEST_F(WaveLoopTest, TheOnlineTimeKeepsCountingAfterABattleCloses) {
  PLAY("battle campaign 1 easy\n wait 1\n hub");
  const float before = DataController::Instance->Data.TimeOnlineInday;
  driver.Wait(3.5f);
  EXPECT_GE(DataController::Instance->Data.TimeOnlineInday, before + 3);
}

TEST_F(WaveLoopTest, ABosssGunsAndYoungNeitherCostTheStarNorMakeUpForAFugitive) {
  // The pass that must not earn the star comes first, so a star saved by the other cannot show up
  // in it.
  for (const bool fugitive : {true, false}) {
    SCOPED_TRACE(fugitive);
    Begin(Level{.waves = {Wave{{Group(kDart, 2)}}}, .Boss = 4, .WaveBoss = 1});
    Ship().object->layer = Layer::Default;
    // One of the two darts leaves without being killed. If the three guns and the young one
    // counted as kills, they would more than make up for it.
    if (fugitive) Enemy().SelfDestroy();
    ClearWave();
    driver.Wait(10);
    const Ref<BaseBoss> boss = World::Get().FindComponent<BaseBoss>();
    ASSERT_TRUE(boss);
    for (const int gun : {0, 1, 2}) Kill(*boss->listGun[gun]);
    ASSERT_TRUE(driver.WaitFor([] { return ObjectPool::CountSpawned("MiniBoss04") > 0; }, 5));
    Kill(*ObjectPool::GetSpawned("MiniBoss04").front()->Get<BaseEnemy>());
    driver.Wait(1.1f);
    Kill(*boss);  // In the middle of a wave of her young, which must not hold up the result.
    PLAY("until page == ResultUI 8");
    EXPECT_EQ(ObjectPool::CountSpawned("MiniBoss04"), 0);
    EXPECT_EQ(Game().MissionsMet()[1], !fugitive);
    EXPECT_EQ(DataController::Instance->Data.EasyStar[0][1], !fugitive);
  }
}

TEST_F(WaveLoopTest, AShipLeftWithAFractionOfAHitPointLosesAndSeesItsResult) {
  Begin({Wave{{Group(kDart)}}});
  // Half a point is above zero, yet clearing the last wave must still lose.
  Ship().Data.CurrentHP = 0.5f;
  ClearWave();
  PLAY("until page == ResultUI 5\n expect state == Lose");
}

TEST_F(WaveLoopTest, ABossThatDiesDuringTheReviveOfferTakesTheOfferAway) {
  Begin(Level{.Boss = 3, .WaveBoss = 1, .row_b = 15.5f});
  driver.Wait(10);
  DataController::isConnect = true;
  Ship().UpdateHP(-Ship().Data.HP);
  PLAY("until page == Popup 5");
  // Unlike a cleared wave, the boss's death decides the battle without waiting for ReLife.
  Kill(Enemy());
  PLAY("until state == Win 4\n wait 0.6\n absent continue this battle\n until page == ResultUI 4");
}

}  // namespace
}  // namespace ember
