/*
 * Loads the move paths, shot templates and enemy stats, turns the waves of a level into checked
 * enemy data, and answers queries about the enemies on the field. Awake runs the loading first,
 * because CheckGroup and DataOf look up their names and numbers in those libraries.
 * GetDataFromConfig then passes each group through CheckGroup, and those accepted through DataOf,
 * into lsAllEnemy. The later methods work on live enemies, mostly through lsObjInSquad, whose
 * entries can be null.
 */
#include "battle/unit_controller.h"

#include <algorithm>

#include "battle/field/ui_controller.h"
#include "battle/game_controller.h"
#include "battle/power_ups/items.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/core/engine.h"
#include "engine/storage/resources.h"
#include "weapons/object_pool.h"

namespace ember {
namespace {

constexpr float kBombDamage = 10;
// Room reserved in advance, not a limit: the lists still grow beyond it.
constexpr size_t kCrowdedField = 128;
// A whole group is made in one frame, so a mistyped amount would freeze the game.
constexpr int kLargestGroup = 200;

// What a boss placed in a wave starts with, until it reads its own tables.
constexpr ListEnemyStats kBossStats{
    .Type = 1, .HP = 1000, .Dame = 100, .Drop = 1, .Impact = 100, .DeathType = 1};

}  // namespace

// Campaign and Try play the loaded level. Other types pick a stage by its number from 0, so of ten
// stages 0 to 9 exist, and a number outside them falls back to the loaded level.
std::shared_ptr<const Level> PlayedLevel() {
  const Global& global = *Global::Instance;
  const LevelDataController& tables = *LevelDataController::Instance;
  if (global.Type == GameType::Campaign || global.Type == GameType::Try) return tables.levelData;

  const int stage = global.EndlessMode;
  Log("Endless stage {}", stage);
  const bool exists = stage >= 0 && stage < std::ssize(tables.endLessModeData);
  return exists ? tables.endLessModeData[stage] : tables.levelData;
}

std::vector<const Template*> UnitController::ShotTemplates() {
  std::vector<const Template*> shots = Engine::Get().Catalog().TemplatesIn(kShotFolder);
  std::erase_if(shots, [](const Template* each) { return !each->name.starts_with(kShotPrefix); });
  return shots;
}

void UnitController::Awake() {
  Instance = this;
  lsObjInSquad.reserve(kCrowdedField);
  visiting_.reserve(kCrowdedField);
  if (SquadField) StartRoutine(SwaySquad());
  LoadLibraries();
  GetDataFromConfig(*LevelDataController::Instance->levelData);
  levelData = PlayedLevel();
}

// Swings the field between the screen's edges without end: on a screen 10 wide the goals are -5,
// 5, -5 and so on.
Routine UnitController::SwaySquad() {
  const float edge = UIController::ScreenSize().x / 2;
  for (float goal = -edge;; goal = -goal) {
    co_await TweenLocalMoveX(*SquadField, goal, squadMoveSpeed)
        .SpeedBased()
        .Ease(Ease::Linear)
        .Finished();
    // Gives up at least one frame a round, so that a tween which finishes at once cannot trap the
    // game in this loop.
    co_await NextFrame();
  }
}

void UnitController::LoadLibraries() {
  for (const PathAsset& path : LoadPathAssets("MovePatterns")) movePatterns[path.name] = path;

  buttletPatterns = ShotTemplates();
  for (const Template* shot : buttletPatterns) ObjectPool::CreatePool(shot);

  // A kind's place in this list is its ID less one, so the order of the loaded texts decides which
  // stats an enemy gets.
  const Resources& resources = Engine::Get().Resources();
  for (const TextAsset& stats : resources.LoadAll(LevelDataController::kEnemyStatsFolder)) {
    // A text that does not read still takes its place, or every later kind would shift.
    loadedEnemyStats.push_back(
        Common::LoadFile<ListEnemyStats>(stats.text).value_or(ListEnemyStats{.HP = 1}));
  }
}

const PathAsset* UnitController::FindPath(std::string_view name) const {
  const auto found = movePatterns.find(name);
  return found != movePatterns.end() ? &found->second : nullptr;
}

void UnitController::GetDataFromConfig(const Level& level) {
  lsAllEnemy.clear();
  for (const Wave& wave : level.waves) {
    // The entry is added before its groups are checked, so a wave keeps its place even if all of
    // them are rejected.
    std::vector<BaseEnemyData>& groups = lsAllEnemy.emplace_back();
    // Taken by value, because CheckGroup corrects the group in place and the level is const.
    for (EnemyTypes group : wave.enemies) {
      if (CheckGroup(group)) groups.push_back(DataOf(group));
    }
  }
}

// Reports what the group names in vain. It does without a picture or a bullet way; without its kind
// or its course it is false, since units that never come into reach would hold up their wave.
bool UnitController::CheckGroup(EnemyTypes& group) const {
  // Returns false so that a check can log and fail in one expression. The current wave is already
  // in lsAllEnemy, so its size is the wave's number counted from 1.
  const auto lacks = [this](std::string_view what, const auto& name) {
    LogFailure("Wave {} names an unknown {}: {}", lsAllEnemy.size(), what, name);
    return false;
  };
  const int boss = group.ID - enemy_id::kFirstBoss;
  // A boss is accepted or refused by its ID alone, and none of the checks below apply to it.
  if (boss >= 0) return boss < kBossCount || lacks("enemy", group.ID);
  if (group.ID < 1 || group.ID > std::ssize(loadedEnemyStats)) return lacks("enemy", group.ID);

  // A group of type Path has no loop, whatever it names. Setting kNoPath makes the lookup below
  // skip it.
  if (group.LoopName.empty() || group.Type == "Path") group.LoopName = kNoPath;
  for (const std::string* path : {&group.PathName, &group.LoopName}) {
    if (*path != kNoPath && FindPath(*path) == nullptr) return lacks("path", *path);
  }

  if (group.Amount > kLargestGroup) {
    LogFailure("Wave {} has a group of {}, which is too many", lsAllEnemy.size(), group.Amount);
    group.Amount = kLargestGroup;
  }
  // The result is dropped on purpose: a missing picture is logged but does not reject the group.
  if (FindSprite(group.IdSprite) == nullptr) lacks("sprite", group.IdSprite);
  std::erase_if(group.BulletWay, [&](const BulletWay& way) {
    // Ids count from 1, so with 40 templates 1 to 40 are kept, and others are logged and removed.
    const bool known = way.id >= 1 && way.id <= std::ssize(buttletPatterns);
    if (!known) lacks("bullet way", way.id);
    return !known;
  });
  return true;
}

// Needs a group that CheckGroup has accepted, since the ID indexes the stats without a test here.
BaseEnemyData UnitController::DataOf(const EnemyTypes& group) const {
  const ListEnemyStats& stats =
      group.ID < enemy_id::kFirstBoss ? loadedEnemyStats[group.ID - 1] : kBossStats;
  const auto level = static_cast<float>(Global::Instance->Level());
  // The percent fields are added as plain amounts per level: HP 100 with HPPercent 5 gives 150 at
  // level 10. Damage grows the same way.
  const float hitPoints = stats.HP + stats.HPPercent * level;
  return {.ID = group.ID,
          .IdSprite = group.IdSprite,
          .Type = stats.Type,
          .MoveSpeedPath = group.MoveSpeedPath,
          .MoveSpeedLoop = group.MoveSpeedLoop,
          .HP = hitPoints,
          .Dame = stats.Dame + stats.DamePercent * level,
          .FireRate = group.FireRate,
          .BulletSpeed = group.BulletSpeed,
          .ShieldTime = group.ShieldTime,
          .Amount = group.Amount,
          .Drop = stats.Drop,
          .Impact = stats.Impact,
          .DeathType = stats.DeathType,
          .PathType = group.Type,
          .PathName = group.PathName,
          .LoopName = group.LoopName,
          .MoveDelay = group.MoveDelay,
          .Timing = group.Timing,
          .ButtletWay = group.BulletWay,
          .ButletType = group.ButletType,
          .FireDelay = group.FireDelay,
          .CurrentHP = hitPoints,
          .Column = group.column,
          .row = group.row};
}

// Compares addresses and closes the gap, so the indexes of later enemies shift down.
void UnitController::UpdateObjectCount(const BaseEnemy& enemy) {
  std::erase_if(lsObjInSquad, [&enemy](const BaseEnemy* each) { return each == &enemy; });
}

void UnitController::CheckStageState() {
  GameController* game = GameController::Instance;
  if (game == nullptr || !game->isBossEndless || !IsStageClearInEndless()) return;
  Log("Check boss endless");
  game->isStartBossInEndlessMode = true;
}

bool UnitController::CheckEnemyInStage() const {
  return std::ranges::any_of(lsObjInSquad,
                             [](const BaseEnemy* enemy) { return enemy && enemy->IsInStage(); });
}

// Tries the given index first, then draws at random until it meets an enemy in the stage. An index
// out of range just leads to a draw. The test on the next line is what lets the loop end, because
// with nobody in the stage it would draw forever.
Object* UnitController::CheckInStage(int index) const {
  if (!CheckEnemyInStage()) return nullptr;
  const int count = static_cast<int>(lsObjInSquad.size());
  for (;; index = GameRandom().Range(0, count)) {
    const BaseEnemy* enemy = index >= 0 && index < count ? lsObjInSquad[index].Get() : nullptr;
    if (enemy != nullptr && enemy->IsInStage()) return enemy->object;
  }
}

void UnitController::CheckForDrop(const Object& destroyed) {
  const auto* enemy = destroyed.Get<BaseEnemy>();
  // No gold falls for an object that is not an enemy, before a level is set, or when Drop is zero
  // or less.
  if (enemy == nullptr || !levelData || enemy->Data.Drop <= 0) return;
  auto* gold = ObjectPool::Spawn<ItemUpgrade>("Gold", SpawnField, destroyed.Position());
  if (gold == nullptr) return;
  gold->Value = static_cast<float>(enemy->Data.Drop);
  gold->Activate();
}

void UnitController::BomPower() {
  ForEachEnemy([](BaseEnemy& enemy) {
    // Enemies that are inactive or still outside the stage are spared.
    if (enemy.IsActive && enemy.IsInStage()) enemy.OnHit(kBombDamage, false);
  });
}

}  // namespace ember
