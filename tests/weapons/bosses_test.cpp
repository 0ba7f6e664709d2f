#include "weapons/bosses/bosses.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "content/templates/boss_parts.h"
#include "content/templates/weapon_parts.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/audio/mixer.h"
#include "engine/core/world.h"
#include "pilot/autopilot.h"
#include "support/engine_test.h"
#include "support/game_test.h"
#include "weapons/beams/laser_beam.h"
#include "weapons/bosses/hp_bar.h"
#include "weapons/object_pool.h"
#include "weapons/shots/shot_kinds.h"
#include "weapons/targets.h"

namespace ember {
namespace {

constexpr float kOverkill = 1e9;

struct BossTest : GameTest {
  static PlayerAircraft& Ship() { return *UnitController::Instance->SamplePlayer; }

  Ref<BaseBoss> AwaitBoss() {
    Ref<BaseBoss> boss;
    EXPECT_TRUE(driver.WaitFor([&] { return boss = World::Get().FindComponent<BaseBoss>(); }, 30));
    return boss;
  }

  // On the frame it appears, with the ship holding its fire and out of harm's way. In the campaign
  // it is the boss of the sector's last level, there at once; in an endless stage, the stage's one
  // wave.
  Ref<BaseBoss> ComingBoss(int number, std::string_view mode, GameType type) {
    constexpr int kLevelsPerSector = 10;
    if (type == GameType::Endless) {
      const Wave boss{{{.ID = enemy_id::kFirstBoss + number - 1, .Amount = 1}}};
      LevelDataController::Instance->endLessModeData[0] =
          std::make_shared<Level>(Level{.waves = {boss}});
    }
    EXPECT_FALSE(pilot::Play(
        driver, type == GameType::Campaign
                    ? fmt::format("battle campaign {} {}", number * kLevelsPerSector, mode)
                    : fmt::format("battle {} {} {}", type == GameType::Boss ? "boss" : "endless",
                                  type == GameType::Boss ? number : 1, mode)));
    if (type == GameType::Campaign) UnitController::Instance->lsAllEnemy.clear();
    const Ref<BaseBoss> boss = AwaitBoss();
    Ship().StopFire();
    Ship().object->layer = Layer::Default;
    return boss;
  }

  // Armed, in its first phase.
  Ref<BaseBoss> ArmedBoss(int number, std::string_view mode = "easy", bool campaign = false) {
    const Ref<BaseBoss> boss =
        ComingBoss(number, mode, campaign ? GameType::Campaign : GameType::Boss);
    driver.Wait(6.5f);
    return boss;
  }

  // Strong enough for any boss in the end, and too weak to skip a phase.
  static void Outfit(int ship) {
    PlayerData& player = DataController::Instance->Player;
    player.PlayerIDUsed = Global::Instance->ShipSelected = ship;
    player.PlayerAircraftLevels[ship - 1] = 40;
    player.PlayerClass[ship - 1] = CharacterClass::B;
  }
};

// Takes down each hit that the ship takes, and what the boss could have dealt it.
class HurtLog {
 public:
  HurtLog(pilot::Driver& driver, BaseBoss& boss) : driver_(driver), boss_(boss) {
    driver.playFrame = [this](Engine& engine) {
      before_ = Ship().Data.CurrentHP;
      Note();
      engine.Step();
    };
    Ship().onHurt.Add(boss, [this] {
      hits.push_back(before_ - Ship().Data.CurrentHP);
      Note();
      before_ = Ship().Data.CurrentHP;
    });
  }
  ~HurtLog() { driver_.playFrame = &Engine::Step; }

  // Those that are none of the boss's blows, with the armour's share.
  std::vector<float> Strays() const {
    const PlayerAircraft& ship = Ship();
    const float armour =
        1 +
        ship.playerAmor * (1 - DataController::Instance->Player.Tech_Player[tech::kShield] / 100);
    std::vector<float> strays;
    for (const float hit : hits) {
      const bool known = std::ranges::any_of(blows_, [&](float blow) {
        return std::abs(blow * armour - hit) <= 0.001f * hit + 0.001f;
      });
      if (!known) strays.push_back(hit);
    }
    return strays;
  }

  std::vector<float> hits;

 private:
  static PlayerAircraft& Ship() { return *UnitController::Instance->SamplePlayer; }

  // What its guns, their lasers, its hands and its young deal now.
  void Note() {
    constexpr float kHandBlow = 10;
    blows_.insert(kHandBlow);
    for (const GunBoss* gun : boss_.object->GetAllInChildren<GunBoss>()) {
      blows_.insert(gun->Data.Dame);
    }
    for (const LaserBeam* beam : boss_.object->GetAllInChildren<LaserBeam>()) {
      if (beam->laserOn) blows_.insert(beam->dame * beam->timeLaserLife);
    }
    for (const BaseEnemy* enemy : UnitController::Instance->lsObjInSquad) {
      if (enemy != nullptr) blows_.insert(enemy->Data.Dame);
    }
  }

  pilot::Driver& driver_;
  BaseBoss& boss_;
  float before_ = 0;
  std::set<float> blows_;
};

struct LongBossFight : BossTest, testing::WithParamInterface<int> {};

TEST_P(LongBossFight, EveryShipFliesThroughEveryPhaseToTheReward) {
  for (int ship = 1; ship <= 6; ++ship) {
    SCOPED_TRACE(fmt::format("ship {}", ship));
    Outfit(ship);
    const int gems = DataController::Instance->Player.TotalDiamond;
    PLAY(fmt::format("battle boss {} easy", GetParam()));
    const Ref<BaseBoss> boss = AwaitBoss();
    // The Grappler's body kills at a touch whatever the hull, and one slip must not fail the test.
    // A gun's tag keeps it a target, and keeps its hands, its guns and its laser hurting.
    if (GetParam() == 5) boss->object->tag = tags::kGun;
    // The hull is made whole each second, so that no ship is too weak; but each hit on the way
    // must be one that the boss deals.
    {
      const HurtLog hurts(driver, *boss);
      for (int second = 0; second < 400 && !boss->IsDying(); ++second) {
        Ship().Data.CurrentHP = Ship().Data.HP;
        pilot::Fly(driver, 1);
        ASSERT_FALSE(Ship().isDie) << "second " << second;
      }
      EXPECT_THAT(hurts.Strays(), testing::IsEmpty()) << hurts.hits.size() << " hits";
    }
    ASSERT_TRUE(boss->IsDying());
    EXPECT_TRUE(boss->isPhase);
    PLAY("until state == Win 4\n wait 6");
    if (ship == 1) {
      EXPECT_GT(DataController::Instance->Player.TotalDiamond, gems);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, LongBossFight, testing::Range(1, 9));

// What each gun does in the first phase and in the second: F fights (takes hits and fires), f
// fires out of reach, L fires its laser out of reach, T fires its laser and takes hits, . waits out
// of the fight, - is destroyed, ~ is struck with the change's fixed blow and lives on if it had
// more.
struct PhaseChange {
  int number;
  enum Breaking { kBodyBelowHalf, kGunsShotOff, kHandsShotOff } breaking;
  std::string_view first;
  std::string_view second;
  bool lasers = false;  // Those of the body itself cycle in the second phase.
};

constexpr float kGorgonBlow = 1000;

// The one-phase bosses, hit below half, fight on as they were.
constexpr PhaseChange kPhaseChanges[] = {
    {1, PhaseChange::kBodyBelowHalf, "FFf..", "--fFF"},
    {2, PhaseChange::kBodyBelowHalf, "FFFF...", "FF~~LFF"},
    {3, PhaseChange::kBodyBelowHalf, "FFFFF", "FFFFF"},
    {4, PhaseChange::kGunsShotOff, "FFF.....", "---TTFFF"},
    {5, PhaseChange::kHandsShotOff, "FFFF", "FFLF"},
    {6, PhaseChange::kBodyBelowHalf, "FFFFF", "FFFFF"},
    {7, PhaseChange::kBodyBelowHalf, "FFFFF....", ".....FFFF", true},
    {8, PhaseChange::kGunsShotOff, "FFFF.", "----f", true},
};

struct Difficulty {
  std::string_view mode;
  bool campaign;
};

constexpr Difficulty kDifficulties[] = {
    {"easy", false}, {"hard", false}, {"hell", false}, {"hard", true}, {"hell", true}};

void PrintTo(const PhaseChange& change, std::ostream* out) { *out << "boss " << change.number; }

void PrintTo(const Difficulty& difficulty, std::ostream* out) {
  *out << (difficulty.campaign ? "campaign " : "boss mode ") << difficulty.mode;
}

struct PhaseChangeTest : BossTest,
                         testing::WithParamInterface<std::tuple<PhaseChange, Difficulty>> {
  static bool Shoots(const GunBoss& gun) { return gun.weapon && gun.weapon->Shooting(); }

  static void ExpectGuns(const BaseBoss& boss, std::string_view states) {
    ASSERT_EQ(boss.listGun.size(), states.size());
    for (size_t i = 0; i < states.size(); ++i) {
      SCOPED_TRACE(fmt::format("gun {} '{}'", i, states[i]));
      const GunBoss* gun = boss.listGun[i];
      if (states[i] == '-') {
        EXPECT_FALSE(gun);
        continue;
      }
      ASSERT_TRUE(gun);
      EXPECT_EQ(gun->IsActive, states[i] == 'F' || states[i] == 'T');
      EXPECT_EQ(Shoots(*gun), states[i] == 'F' || states[i] == 'f');
    }
  }

  // Each of them shows or fires within the time of one cycle.
  void ExpectLit(std::vector<const LaserBeam*> beams) {
    std::vector<bool> lit(beams.size());
    const bool all = driver.WaitFor(
        [&] {
          for (size_t i = 0; i < beams.size(); ++i) {
            lit[i] = lit[i] || beams[i]->isPrePair || beams[i]->laserOn;
          }
          return std::ranges::count(lit, false) == 0;
        },
        10);
    EXPECT_TRUE(all);
  }
};

TEST_P(PhaseChangeTest, TheRightGunsLeaveAndComeAndTheFallenCountAsKills) {
  const auto& [change, difficulty] = GetParam();
  const Ref<BaseBoss> boss = ArmedBoss(change.number, difficulty.mode, difficulty.campaign);
  ASSERT_TRUE(boss);
  ExpectGuns(*boss, change.first);
  const bool onePhase = change.first == change.second;
  EXPECT_EQ(boss->isPhase, onePhase);

  const int& kills = GameController::Instance->EnemyPlayerKill;
  const int killsBefore = kills;
  std::vector<float> before;
  for (const GunBoss* gun : boss->listGun) before.push_back(gun ? gun->Data.CurrentHP : 0);
  switch (change.breaking) {
    case PhaseChange::kBodyBelowHalf:
      boss->OnHit(boss->Data.HP * 0.6f, false);
      // One goes by the hit points before the hit.
      if (!boss->isPhase) boss->OnHit(10, false);
      break;
    case PhaseChange::kGunsShotOff:
      for (size_t i = 0; i < change.first.size(); ++i) {
        if (change.second[i] != '-') continue;
        boss->listGun[i]->OnHit(boss->listGun[i]->Data.CurrentHP, false);
      }
      break;
    case PhaseChange::kHandsShotOff:
      for (GunBoss* hand : static_cast<Boss5&>(*boss).hands)
        hand->OnHit(hand->Data.CurrentHP, false);
      break;
  }
  driver.Step();
  ASSERT_TRUE(boss->isPhase);
  // Later kills are the Hive Mother's young, which crash.
  const int killsOfTheChange = kills - killsBefore;
  driver.Wait(8);

  std::string second(change.second);
  for (size_t i = 0; i < second.size(); ++i) {
    if (second[i] != '~') continue;
    const float left = before[i] - kGorgonBlow;
    second[i] = left > 0 ? 'F' : '-';
    if (left > 0) {
      EXPECT_FLOAT_EQ(boss->listGun[i]->Data.CurrentHP, left);
    }
  }
  ExpectGuns(*boss, second);
  EXPECT_TRUE(boss->IsActive);
  const auto gone = std::ranges::count(second, '-') - std::ranges::count(change.first, '-');
  const int hands = change.breaking == PhaseChange::kHandsShotOff ? 2 : 0;
  EXPECT_EQ(killsOfTheChange, hands + gone) << "every gun that falls counts once";

  std::vector<const LaserBeam*> beams;
  for (size_t i = 0; i < second.size(); ++i) {
    if (second[i] == 'L' || second[i] == 'T') beams.push_back(boss->listGun[i]->laserBeam);
  }
  if (change.lasers) {
    for (const LaserBeam* beam : static_cast<RefillingBoss&>(*boss).laser) beams.push_back(beam);
  }
  ExpectLit(beams);
}

std::string NameOf(const testing::TestParamInfo<PhaseChangeTest::ParamType>& info) {
  const PhaseChange& change = std::get<0>(info.param);
  const Difficulty& difficulty = std::get<1>(info.param);
  return fmt::format("Boss{}{}{}", change.number, difficulty.campaign ? "Campaign" : "BossMode",
                     difficulty.mode);
}

INSTANTIATE_TEST_SUITE_P(Bosses, PhaseChangeTest,
                         testing::Combine(testing::ValuesIn(kPhaseChanges),
                                          testing::ValuesIn(kDifficulties)),
                         NameOf);

TEST_F(BossTest, OneBlowInAnyPhaseRunsTheDeathSequence) {
  for (int number = 1; number <= 8; ++number) {
    SCOPED_TRACE(number);
    const Ref<BaseBoss> boss = ArmedBoss(number);
    const int blasts = Mixer::Get().TimesPlayed("Sfx_Explosion1");
    boss->OnHit(kOverkill, false);
    driver.Step();
    for (const GunBoss* gun : boss->object->GetAllInChildren<GunBoss>()) {
      EXPECT_FALSE(gun->IsActive || (gun->weapon && gun->weapon->Shooting())) << gun->object->name;
    }
    PLAY("expect state == IsPause\n wait 2\n expect state == IsPause\n until state == Win 2");
    EXPECT_FALSE(boss);
    EXPECT_TRUE(UnitController::Instance->lsObjInSquad.empty());
    if (number == 5 || number == 6) {
      EXPECT_GE(Mixer::Get().TimesPlayed("Sfx_Explosion1") - blasts, 8);
    }
  }
}

// Hits land only below the top of the field, and a gun's bar must not hide under the boss's.
TEST_F(BossTest, EveryGunToShootAtHangsInTheFieldBelowTheBossBar) {
  constexpr float kHighestHit = 9;
  for (int number = 1; number <= 8; ++number) {
    SCOPED_TRACE(number);
    const Ref<BaseBoss> boss = ArmedBoss(number);
    const float bossBar = boss->heathObj->Get<HPBar>()->place.y;
    int targets = 0;
    for (const GunBoss* gun : boss->object->GetAllInChildren<GunBoss>()) {
      if (!gun->IsActive) continue;
      ++targets;
      EXPECT_TRUE(gun->IsInStage()) << gun->object->name;
      EXPECT_LT(gun->Position().y, kHighestHit - 1);
      if (gun->heathObj->ActiveInHierarchy()) {
        EXPECT_LT(gun->heathObj->Position().y, bossBar - 0.25f) << gun->object->name;
      }
    }
    EXPECT_GT(targets, 0);
  }
}

// The hit points that a fight starts with are set once, when the boss arms itself: the boss
// table's, times the factor of the mode and the difficulty. Until then it holds a stand-in.
struct Fight {
  GameType type;
  std::string_view mode;
};

constexpr Fight kFights[] = {
    {GameType::Boss, "easy"},     {GameType::Boss, "hard"},     {GameType::Boss, "hell"},
    {GameType::Campaign, "easy"}, {GameType::Campaign, "hard"}, {GameType::Campaign, "hell"},
    {GameType::Endless, "hell"},
};

void PrintTo(const Fight& fight, std::ostream* out) {
  const bool boss = fight.type == GameType::Boss;
  *out << (boss                               ? "boss mode "
           : fight.type == GameType::Campaign ? "campaign "
                                              : "endless ")
       << fight.mode;
}

struct StartingFigureTest : BossTest, testing::WithParamInterface<std::tuple<int, Fight>> {
  struct Factors {
    float hitPoints = 1;
    float attack = 1;
  };

  static Factors FactorsOf(int number, GameType type) {
    const LevelDataController& tables = *LevelDataController::Instance;
    const auto mode = static_cast<size_t>(Global::Instance->Mode);
    if (type == GameType::Boss) {
      const BossModeConfig& row = tables.lsBossConfig[number - 1].lsBossConfig[mode];
      return {row.HpIndex, row.AttackIndex};
    }
    if (type == GameType::Campaign) return {tables.modeLevel.x[mode], tables.modeLevel.y[mode]};
    return {};
  }
};

TEST_P(StartingFigureTest, TheTablesHitPointsAreSetOnceWhenTheBossArms) {
  constexpr float kStandIn = 1;
  const auto& [number, fight] = GetParam();
  const Ref<BaseBoss> boss = ComingBoss(number, fight.mode, fight.type);
  ASSERT_TRUE(boss);
  std::vector<float> figures{boss->Data.HP};
  float atArming = 0;
  for (int frame = 0; frame < 60 * 8; ++frame) {
    driver.Step();
    if (boss->Data.HP == figures.back()) continue;
    figures.push_back(boss->Data.HP);
    atArming = boss->Data.CurrentHP;
  }

  const Factors factors = FactorsOf(number, fight.type);
  const BaseBossConfig& table = LevelDataController::Instance->ListBossConfig[number - 1];
  const float figure = factors.hitPoints * static_cast<float>(table.MainBoss.hp);
  EXPECT_THAT(figures, testing::ElementsAre(kStandIn, testing::FloatEq(figure)));
  EXPECT_FLOAT_EQ(atArming, figure);
  for (size_t i = 0; i < boss->listGun.size(); ++i) {
    SCOPED_TRACE(fmt::format("gun {}", i));
    const GunBoss* gun = boss->listGun[i];
    ASSERT_TRUE(gun);
    EXPECT_FLOAT_EQ(gun->Data.HP, factors.hitPoints * static_cast<float>(table.BossGun[i].hp));
    EXPECT_FLOAT_EQ(gun->Data.Dame, factors.attack * static_cast<float>(table.BossGun[i].dame));
  }
}

INSTANTIATE_TEST_SUITE_P(Bosses, StartingFigureTest,
                         testing::Combine(testing::Range(1, 9), testing::ValuesIn(kFights)));

TEST_F(BossTest, TheDifficultyScalesTheBodyAndTheGuns) {
  const Ref<BaseBoss> boss = ArmedBoss(1, "hell");
  const BaseBossConfig& table = LevelDataController::Instance->ListBossConfig[0];
  const BossModeConfig& hell = LevelDataController::Instance->lsBossConfig[0].lsBossConfig[2];
  EXPECT_FLOAT_EQ(boss->Data.HP, hell.HpIndex * table.MainBoss.hp);
  EXPECT_FLOAT_EQ(boss->listGun[0]->weapon->_ShotList[0]._ShotObj->dame,
                  hell.AttackIndex * table.BossGun[0].dame);
}

TEST_F(BossTest, DestroyedGunsAreRememberedWithTheirOverkill) {
  const Ref<BaseBoss> hive = ArmedBoss(4);
  for (const int gun : {0, 1, 2}) {
    driver.Wait(0.5f);
    EXPECT_FALSE(hive->isPhase);
    hive->listGun[gun]->OnHit(kOverkill, false);
  }
  driver.Step();
  EXPECT_TRUE(hive->isPhase);

  const Ref<BaseBoss> eclipse = ArmedBoss(8);
  eclipse->listGun[0]->OnHit(kOverkill, false);
  driver.Wait(0.5f);
  EXPECT_TRUE(eclipse->isPhase) << "the overkill makes up for the other three";
}

TEST_F(BossTest, TheRevenantRefillsOnTheHitAfterItsHalf) {
  const Ref<BaseBoss> boss = ArmedBoss(7);
  boss->OnHit(boss->Data.HP * 0.6f, false);
  EXPECT_FALSE(boss->isPhase);
  boss->OnHit(10, false);
  EXPECT_TRUE(boss->isPhase);
  EXPECT_FLOAT_EQ(boss->Data.CurrentHP, boss->Data.HP - 10);
}

TEST_F(BossTest, ALaserIsOnOnlyWhileItIsShownFiring) {
  const Ref<BaseBoss> boss = ArmedBoss(2);
  boss->OnHit(boss->Data.HP * 0.6f, false);
  const LaserBeam& gaze = *boss->listGun[4]->laserBeam;
  int firing = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    driver.Step();
    firing += gaze.laserOn;
    ASSERT_FALSE(gaze.laserOn && (gaze.isPrePair || !gaze.isStartFire)) << frame;
  }
  EXPECT_NEAR(firing, 2 * 3.5 * 60, 10);
}

// Each is broken into its second phase, and killed there, before it comes again.
TEST_F(BossTest, TheSameBossComesWholeTwiceInAnEndlessStage) {
  struct Breaking {
    int number;
    std::vector<int> first;  // The guns that take hits in the first phase.
    bool shotOff;            // Or else it is broken by a blow to the body.
    int shed;                // A gun that is gone in the second phase.
  };
  const Breaking bosses[] = {
      {1, {0, 1}, false, 0}, {4, {0, 1, 2}, true, 0}, {8, {0, 1, 2, 3}, true, 3}};
  for (const Breaking& breaking : bosses) {
    SCOPED_TRACE(breaking.number);
    const Wave twice{{{.ID = enemy_id::kFirstBoss + breaking.number - 1, .Amount = 1}}};
    LevelDataController::Instance->endLessModeData[0] =
        std::make_shared<Level>(Level{.waves = {twice, twice}});
    Outfit(1);
    PLAY("battle endless 1 easy");
    for (int round = 0; round < 2; ++round) {
      const Ref<BaseBoss> boss = AwaitBoss();
      // Armed, in its first phase, with all its first guns.
      ASSERT_TRUE(driver.WaitFor([&] { return boss->listGun[0]->IsActive; }, 10));
      EXPECT_FALSE(boss->isPhase);
      for (const int gun : breaking.first) {
        EXPECT_TRUE(boss->listGun[gun]->IsAlive()) << gun;
        if (breaking.shotOff) boss->listGun[gun]->OnHit(kOverkill, false);
      }
      if (!breaking.shotOff) boss->OnHit(boss->Data.HP * 0.6f, false);
      ASSERT_TRUE(driver.WaitFor([&] { return boss->isPhase; }, 2));
      driver.Wait(4);
      EXPECT_FALSE(boss->listGun[breaking.shed]);
      boss->OnHit(kOverkill, false);
      PLAY("expect state == IsPlaying");
      ASSERT_TRUE(driver.WaitFor([&] { return !boss; }, 4));
    }
    PLAY("until state == Win 5");
  }
}

TEST_F(BossTest, TheEclipsesFanHurtsWhileItFiresAndEndsWithIt) {
  const Ref<BaseBoss> boss = ArmedBoss(8);
  for (const int gun : {0, 1, 2, 3}) boss->listGun[gun]->OnHit(kOverkill, false);
  boss->listGun[4]->weapon->_ShotList.clear();
  const LaserBeam& ray = *static_cast<Boss8&>(*boss).laser[2];
  ASSERT_TRUE(driver.WaitFor([&] { return ray.isPrePair; }, 7));
  Ship().SetPosition({ray.Position().x, -4});
  Ship().object->layer = layers::kPlayerUnit;
  float& hitPoints = Ship().Data.CurrentHP = 1000;
  ASSERT_TRUE(driver.WaitFor([&] { return ray.laserOn; }, 2));
  EXPECT_GT(hitPoints, 1000 - ray.dame / 10);
  driver.Wait(1);
  EXPECT_NEAR(hitPoints, 1000 - ray.dame, ray.dame / 10);
  EXPECT_LT(hitPoints, 1000);

  boss->OnHit(kOverkill, false);
  driver.Wait(1);
  EXPECT_FALSE(ray.laserOn || ray.isPrePair);
}

TEST_F(BossTest, TheGrapplerRearmsOnlyIfItsHandsFallDuringAHunt) {
  // It is armed 3 s after it appears, and hunts from 5 s after that.
  for (const bool hunting : {false, true}) {
    SCOPED_TRACE(hunting);
    const Ref<BaseBoss> boss = ArmedBoss(5);
    driver.Wait(hunting ? 2.5f : 0.5f);
    EXPECT_EQ(boss->listGun[0]->IsActive, !hunting);
    for (GunBoss* hand : static_cast<Boss5&>(*boss).hands) {
      EXPECT_FALSE(boss->IsActive);
      hand->OnHit(kOverkill, false);
      driver.Step();
    }
    ASSERT_TRUE(boss->isPhase && boss->IsActive);
    boss->OnHit(10, false);
    driver.Wait(4);
    EXPECT_EQ(boss->Data.HP - boss->Data.CurrentHP, hunting ? 0 : 10);
    EXPECT_TRUE(boss->listGun[0]->IsActive);
  }
}

TEST_F(BossTest, TheGrapplersHandHurtsTheShipOnceAtEachTouch) {
  PLAY("battle boss 5 easy");
  const Ref<BaseBoss> boss = AwaitBoss();
  // No fire to muddle the count.
  for (const GunBoss* gun : boss->listGun) gun->weapon->_ShotList.clear();
  const GunBoss& hand = *static_cast<Boss5&>(*boss).hands[0];
  ASSERT_TRUE(driver.WaitFor([&] { return hand.IsActive; }, 10));
  Ship().StopFire();
  const float full = Ship().Data.CurrentHP;
  const Vec2 away = Ship().Position();
  for (int touch = 1; touch <= 2; ++touch) {
    SCOPED_TRACE(touch);
    Ship().SetPosition(hand.Position() - Vec2(0, 0.5f));
    driver.Wait(0.5f);
    EXPECT_FLOAT_EQ(Ship().Data.CurrentHP, full - 10.0f * static_cast<float>(touch));
    Ship().SetPosition(away);
    driver.Wait(0.2f);
  }
}

TEST_F(BossTest, TheGorgonsDeathScoresEveryGunThatIsLeft) {
  const Ref<BaseBoss> boss = ArmedBoss(2);
  const int guns = static_cast<int>(boss->listGun.size());
  boss->OnHit(kOverkill, false);
  EXPECT_EQ(GameController::Instance->EnemyPlayerKill, guns);
}

TEST_F(BossTest, TheGrapplerHuntsAndComesHomeToFireAgain) {
  // It is armed 3 s after it appears, hunts from 5 s after that for 6 s, and then flies home.
  const Ref<BaseBoss> boss = ArmedBoss(5);
  const Vec2 home = boss->Position();
  const GunBoss& riveter = *boss->listGun[Boss5::kLeftRiveter];
  driver.Wait(3);
  EXPECT_GT(glm::distance(boss->Position(), home), 1) << "it swoops at the ship";
  EXPECT_FALSE(riveter.weapon->Shooting());

  driver.Wait(9.5f);
  EXPECT_LT(glm::distance(boss->Position(), home), 0.01f);
  const Vec2 settled = boss->Position();
  driver.Wait(2);
  EXPECT_EQ(boss->Position(), settled) << "it stays home while it fires";
  EXPECT_TRUE(riveter.weapon->Shooting());
}

// Back at its place in the squad it rests 0.1 s, six frames, before it swoops again.
TEST_F(BossTest, TheGrapplerRestsAFixedTimeBetweenSwoops) {
  const Ref<BaseBoss> boss = ArmedBoss(5);
  const auto atSquad = [&] {
    return glm::distance(boss->object->LocalPosition(), boss->SquadPos) < 1e-4f;
  };
  driver.Wait(0.5f);
  int frames = 0;
  for (; frames < 600 && atSquad(); ++frames) driver.Step();
  for (; frames < 1200 && !atSquad(); ++frames) driver.Step();
  ASSERT_TRUE(atSquad()) << "it comes back to its place";
  int resting = 0;
  for (; resting < 60 && atSquad(); ++resting) driver.Step();
  EXPECT_EQ(resting, 6);
}

// Lightning and homing weapons pick their targets from the live enemies: the bodies, the Warden's
// cannons, and the guns that must fall before a body out of reach can be hurt. From right under
// the first gun that takes hits, they go for that gun where it is listed, and for the body
// elsewhere.
TEST_F(BossTest, LightningAndMissilesGoForTheGunsThatMustFall) {
  struct Listed {
    int number;
    std::vector<GunPlace> guns;
    bool hands = false;
  };
  const Listed bosses[] = {
      {1, {Boss1::kLeftCannon, Boss1::kRightCannon}},
      {2, {}},
      {3, {}},
      {4, {Boss4::kLeftPod, Boss4::kRightPod, Boss4::kMiddlePod}},
      {5, {}, true},
      {6, {}},
      {7, {}},
      {8,
       {Boss8::kLeftCrescent, Boss8::kRightCrescent, Boss8::kLeftObelisk, Boss8::kRightObelisk}}};
  for (const Listed& boss : bosses) {
    SCOPED_TRACE(boss.number);
    const Ref<BaseBoss> body = ArmedBoss(boss.number);
    std::vector<const BaseEnemy*> listed{body.Get()};
    for (const GunPlace gun : boss.guns) listed.push_back(body->listGun[gun]);
    if (boss.hands) {
      for (const GunBoss* hand : static_cast<Boss5&>(*body).hands) listed.push_back(hand);
    }
    std::vector<const BaseEnemy*> live;
    for (const BaseEnemy* enemy : UnitController::Instance->lsObjInSquad) live.push_back(enemy);
    EXPECT_THAT(live, testing::UnorderedElementsAreArray(listed));

    const GunBoss* first = boss.hands ? static_cast<Boss5&>(*body).hands[0] : body->listGun[0];
    ASSERT_TRUE(first && first->IsActive);
    Ship().SetPosition(first->Position() - Vec2(0, 1));
    const bool drawsFire = listed.size() > 1;
    const BaseEnemy* target = drawsFire ? static_cast<const BaseEnemy*>(first) : body.Get();
    EXPECT_EQ(EnemyNearestToPlayer(), target);
  }
}

// Counts the young as they come out, each life of a pooled one once.
class Brood {
 public:
  explicit Brood(pilot::Driver& driver) : driver_(driver) {}

  bool WatchUntil(size_t count, float seconds) {
    for (int frame = 0; frame < seconds * 60 && lives_.size() < count; ++frame) Step();
    return lives_.size() >= count;
  }
  void Watch(float seconds) {
    for (int frame = 0; frame < seconds * 60; ++frame) Step();
  }
  size_t Count() const { return lives_.size(); }

 private:
  void Step() {
    driver_.Step();
    for (const Object* young : ObjectPool::GetSpawned("MiniBoss04")) {
      const auto seen = [young](const Owner& life) { return life.Is(*young); };
      if (std::ranges::none_of(lives_, seen)) lives_.emplace_back(*young);
    }
  }

  pilot::Driver& driver_;
  std::vector<Owner> lives_;
};

// Only the start of a wave asks whether she still fights.
TEST_F(BossTest, AWaveOfTheHiveMothersYoungComesOutWholeAfterHerDeath) {
  const Ref<BaseBoss> hive = ArmedBoss(4);
  for (const GunPlace pod : Boss4::kComb) hive->listGun[pod]->OnHit(kOverkill, false);
  Brood young(driver);
  // She comes down and opens in 4 s, then sends one each second.
  ASSERT_TRUE(young.WatchUntil(2, 7));
  ASSERT_TRUE(hive->IsActive);
  hive->OnHit(kOverkill, false);
  ASSERT_TRUE(hive->IsDying());
  young.Watch(12);
  EXPECT_EQ(young.Count(), 5) << "the rest of the wave, and no other";
}

// Shorn of its hands in the middle of a swoop, it flies home, arms itself afresh and stays there;
// it has no animation of its own for the change.
TEST_F(BossTest, TheGrapplerShornOfItsHandsMidSwoopFliesHomeForGood) {
  const Ref<BaseBoss> boss = ArmedBoss(5);
  const Vec2 home = boss->Position();
  const auto farFrom = [&](Vec2 place) { return glm::distance(boss->Position(), place) > 1; };
  // Away from home and from its place in the squad, it is on a swoop.
  ASSERT_TRUE(driver.WaitFor([&] { return farFrom(home) && farFrom(boss->SquadPos); }, 10));
  const std::string idle(boss->bossAnim->animator1->CurrentName());
  for (GunBoss* hand : static_cast<Boss5&>(*boss).hands) hand->OnHit(kOverkill, false);
  driver.Step();
  ASSERT_TRUE(boss->isPhase);
  EXPECT_EQ(boss->bossAnim->animator1->CurrentName(), idle);

  boss->OnHit(10, false);
  // At its speed it is home from anywhere on the field within 5 s.
  driver.Wait(5);
  EXPECT_LT(glm::distance(boss->Position(), home), 0.01f);
  EXPECT_FLOAT_EQ(boss->Data.CurrentHP, boss->Data.HP) << "armed afresh";
  for (int second = 0; second < 6; ++second) {
    driver.Wait(1);
    EXPECT_LT(glm::distance(boss->Position(), home), 0.01f) << "it swoops no more";
  }
  EXPECT_EQ(boss->bossAnim->animator1->CurrentName(), idle);
}

// A gun is called by the name that its boss gives it, never by a bare number.
static_assert(std::is_convertible_v<Boss2::Gun, GunPlace>);
static_assert(!std::is_convertible_v<int, GunPlace>);
static_assert(!std::is_convertible_v<std::initializer_list<int>, GunNumbers>);

// And a template puts each gun in the place of that name, which must be one of its own boss's.
template <class Boss, class Place>
concept Seats = requires(Boss& boss, Place place, const GunMount& mount) {
  AddGun(boss, place, mount);
};
static_assert(Seats<Boss4, Boss4::Gun>);
static_assert(!Seats<Boss4, Boss8::Gun>);
static_assert(!Seats<Boss4, int>);
static_assert(!Seats<Boss4, GunPlace>);

struct GunAimingTest : EngineTest {
  GunBoss& Gun(std::string name) {
    Object& mount = NewObject(std::move(name));
    mount.SetActive(false);
    auto& gun = mount.Add<GunBoss>();
    gun.weapon = AddShotCtrl(mount, Vec2(0), Side::Enemy);
    return gun;
  }
};

TEST_F(GunAimingTest, OnlyAVolleyTurnsAndAnyOtherFirstShotIsReportedOnce) {
  GunBoss& stream = Gun("Stream");
  auto& volley = AddShot<VlyLinearShot>(*stream.weapon, {});
  AddShot<VlyHomingShot>(*stream.weapon, {});
  GunBoss& seeker = Gun("Seeker");
  AddShot<VlyHomingShot>(*seeker.weapon, {});
  AddShot<VlyLinearShot>(*seeker.weapon, {});

  testing::internal::CaptureStderr();
  stream.AimFirstShot(135);
  for (int frame = 0; frame < 3; ++frame) seeker.AimFirstShot(135);
  const std::string reported = testing::internal::GetCapturedStderr();
  EXPECT_FLOAT_EQ(volley._Angle, 135);
  EXPECT_THAT(reported, testing::StartsWith("Seeker is aimed"));
  EXPECT_EQ(std::ranges::count(reported, '\n'), 1) << reported;
}

}  // namespace
}  // namespace ember
