// How GameController plays a level: wave after wave, then the boss or the verdict.

#include <fmt/format.h>

#include "battle/game_controller.h"
#include "battle/layers.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/log.h"
#include "screens/hud/game_ui.h"
#include "screens/pages/ui_server.h"
#include "weapons/bosses/boss_ui_show.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kBreathBetweenWaves = 0.1f;
constexpr float kLullAfterWaves = 3;
constexpr float kBossWarningTime = 3;
constexpr float kEndlessGrowth = 1.1f;
constexpr float kWideUnitInset = 2;

constexpr Vec2 kBossEntrance{0, 13};
constexpr float kBossScale = 0.8f;

// Two bosses glide in instead of flying a path.
struct Glide {
  std::string_view boss;
  float toY;
  float seconds;
  float scale;
};
constexpr Glide kGlides[] = {{"Boss04", 11.5f, 2, kBossScale}, {"Boss08", 6, 5, 1.2f}};

std::string BossName(int number) { return fmt::format("Boss0{}", number); }

// Wide units are moved in from the edge of a narrow screen.
Vec2 SpawnPointOf(const BaseEnemyData& group) {
  const bool wide = group.ID == enemy_id::kRocketBattery || group.ID == enemy_id::kTwinGuns;
  const float inset = wide && !Global::Instance->IsIpad ? kWideUnitInset : 0;
  return {group.Column + (group.Column < 0 ? inset : -inset), group.row};
}

// Towards the star for destroying every enemy.
int KillsIn(const BaseEnemyData& unit) {
  if (unit.ID == enemy_id::kBeamDiver) return 0;
  return unit.ID == enemy_id::kTwinGuns ? 2 : 1;
}

}  // namespace

Routine GameController::RanDomWave() {
  UnitController& units = *UnitController::Instance;
  const GameType type = Global::Instance->Type;
  const bool endless = type == GameType::Endless;

  if (endless || type == GameType::Campaign || type == GameType::Try) {
    const int waveCount = static_cast<int>(units.lsAllEnemy.size());
    for (; currentWave < waveCount; ++currentWave) {
      co_await WhilePaused();
      if (IsDecided()) co_return;

      std::vector<BaseEnemyData>& groups = units.lsAllEnemy[currentWave];
      if (!groups.empty()) Log("boss id: {}", groups.front().ID);
      if (endless && !groups.empty() && groups.front().ID >= enemy_id::kFirstBoss) {
        co_await PlayEndlessBoss(groups.front().ID);
      } else {
        gameUI->ShowWave(currentWave + 1, waveCount);
        for (BaseEnemyData& group : groups) {
          if (endless) ScaleForEndless(group);
          SpawnGroup(group);
        }
      }
      ++waveTotalInEndless;
      while (!units.lsObjInSquad.empty()) co_await NextFrame();
      co_await Seconds(kBreathBetweenWaves);
    }
    if (waveCount > 0 || type == GameType::Campaign) co_await Seconds(kLullAfterWaves);
  }

  co_await WhilePaused();
  if (IsDecided()) co_return;
  if (type == GameType::Boss || (type == GameType::Campaign && units.levelData->EndsWithBoss())) {
    // The page would close a revive offer.
    if (!Ship().isDie) UIServer::main->ShowPage("BossUI");
    co_await AnnounceBoss();
    // A boss battle has no waves to count, so its banner names the boss as it comes in.
    if (type == GameType::Boss) gameUI->ShowWave(0, 0);
    // From here on it is the boss's death, or the ship's, that decides.
    if (StartBoss() != nullptr) co_return;
  }
  co_await JudgeLastWave();
}

// A pause that falls between two waves must not pass for the end of the battle.
Routine GameController::WhilePaused() const {
  while (state_ == GameState::IsPause) co_await NextFrame();
}

Routine GameController::JudgeLastWave() {
  const BaseUnitData& ship = Ship().Data;
  // Once a revive has been offered, the player's answer decides.
  while (reviveOffered_ && ship.CurrentHP <= 0 && !IsDecided()) co_await NextFrame();
  if (IsDecided()) co_return;

  if (ship.CurrentHP >= 1) co_return SetState(GameState::Win);
  SetState(GameState::Lose);
  // A dying ship ends the battle itself, but one with a fraction of a hit point would fly on.
  if (ship.CurrentHP > 0) End(GameState::Lose);
}

void GameController::ScaleForEndless(BaseEnemyData& group) const {
  const QuestInfo& stage =
      LevelDataController::Instance->endLessQuest.listQuestInfo[Global::Instance->EndlessMode];
  const float growth = kEndlessGrowth * static_cast<float>(currentWave);
  const float increaseValueHP = static_cast<float>(stage.index_Hp) * growth;
  const float increaseValueATK = static_cast<float>(stage.index_Atk) * growth;
  group.CurrentHP = group.HP += increaseValueHP;
  group.Dame += increaseValueATK;
}

void GameController::SpawnGroup(const BaseEnemyData& group) {
  UnitController& units = *UnitController::Instance;
  const std::string name = fmt::format("EnemyRetro{:02}", group.ID);
  for (int place = 0; place < group.Amount; ++place) {
    auto* enemy = ObjectPool::Spawn<BaseEnemy>(name, units.SpawnField, SpawnPointOf(group));
    if (enemy == nullptr) return LogFailure("A wave cannot hold the enemy {}", group.ID);

    enemy->object->layer = layers::kEnemyUnit;
    enemy->IsActive = true;
    units.lsObjInSquad.emplace_back(enemy);
    enemy->isOfWave = true;
    AllEnemyCount += KillsIn(group);
    enemy->SetUp(group);
    enemy->Data.Timing = group.Timing * static_cast<float>(place);
    enemy->StartMove();
  }
}

Routine GameController::PlayEndlessBoss(int enemyId) {
  isBossEndless = true;
  UnitController::Instance->CheckStageState();
  while (!isStartBossInEndlessMode) co_await NextFrame();

  co_await AnnounceBoss();
  const Ref<BaseEnemy> boss = StartBoss(BossName(enemyId - enemy_id::kFirstBoss + 1));
  isBossEndless = false;
  while (isStartBossInEndlessMode && boss) co_await NextFrame();
  isStartBossInEndlessMode = false;
}

Routine GameController::AnnounceBoss() {
  const float bonus = DataController::Instance->Player.Tech_Player[tech::kBossDamage];
  Ship().BaseBulletDamage *= 1 + bonus / 100;
  SoundController::Instance->PlayOneShot(UISfxController::Instance->Sfx_Warning);
  if (gameUI->BossStartUI) gameUI->BossStartUI->ShowUp();
  co_await Seconds(kBossWarningTime);
}

BaseEnemy* GameController::StartBoss(std::string_view bossName) {
  UnitController& units = *UnitController::Instance;
  const Global& global = *Global::Instance;
  std::string name(bossName);
  if (global.Type == GameType::Campaign || global.Type == GameType::Boss) {
    idBoss = global.Type == GameType::Boss ? global.BossNumber : units.levelData->Boss;
    name = BossName(idBoss);
  }
  Log("StartBoss {}", name);

  auto* boss = ObjectPool::Spawn<BaseEnemy>(name, units.SpawnField, kBossEntrance);
  if (boss == nullptr) {
    LogFailure("There is no boss \"{}\"", name);
    return nullptr;
  }
  units.lsObjInSquad.emplace_back(boss);
  Log("StartBoss Endless:{}", bossName);

  const Glide* glide = std::ranges::find(kGlides, name, &Glide::boss);
  const bool glides = glide != std::end(kGlides);
  boss->object->SetLocalScale(glides ? glide->scale : kBossScale);
  if (glides) {
    TweenLocalMoveY(*boss->object, glide->toY, glide->seconds);
  } else {
    boss->BossRun();
  }
  return boss;
}

}  // namespace ember
