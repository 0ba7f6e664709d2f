/*
 * Each table is parsed into a fresh object, checked, and moved into its member only once it has
 * passed, so a failed read leaves the earlier rows in use. Problems travel up as return values:
 * Awake hands the first one to Engine::Fail, while the reloads through StartLoading and LoadText
 * log it and go on. The level lookups at the end take endless stages from the rows read here, but
 * load campaign maps from the store.
 */
#include "data/tables/level_data_controller.h"

#include "data/records/game_data.h"
#include "data/records/player_data.h"
#include "data/state/global.h"
#include "data/tables/languages.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/resources.h"

namespace ember {
namespace {

constexpr int kBackgroundCount = 8;
// Each boss's guns, and then the rows of boss 4's brood, boss 5's two hands and boss 7's lasers.
constexpr std::array<std::size_t, kBossCount> kGunRows = {5, 7, 5, 9, 6, 5, 10, 5};

// The list of a table that the game indexes, and how many rows it relies on.
struct Rows {
  // The member name as EMBER_FIELDS lists it in the table's type, since ReadTable looks it up with
  // Find.
  std::string_view list;
  std::size_t atLeast = 0;
};

Resources& Store() { return Engine::Get().Resources(); }

// Leaves the table alone unless the whole text is good.
template <class Table>
Problem ReadTable(const TextAsset& text, Table& table, Rows rows = {}) {
  Table fresh;
  if (Problem problem = text.ReadInto(fresh)) return problem;
  const std::optional<FieldRef> list = FieldRef(fresh).Find(rows.list);
  // A list that is not found counts as short, so a wrong name in Rows is reported too. With
  // atLeast at 0 the check is skipped, as for the daily quests.
  if (rows.atLeast > 0 && (!list || list->Size() < rows.atLeast)) {
    return fmt::format("{}: expected at least {} rows at /{}", text.file.string(), rows.atLeast,
                       rows.list);
  }
  table = std::move(fresh);
  return std::nullopt;
}

// The difficulty factors as the text gives them, so that a missing one is seen: the game's own
// record has room for all three whatever the text holds.
struct GivenFactors {
  std::vector<float> x, y, z, n, o, a;

  EMBER_FIELDS(GivenFactors, x, y, z, n, o, a)
};

Problem ReadFactors(const TextAsset& text, ModeLevelConfig& factors) {
  GivenFactors given;
  if (Problem problem = text.ReadInto(given)) return problem;
  const FieldRef lists(given);
  const std::vector<FieldRef> members = lists.Members();
  for (std::size_t i = 0; i < members.size(); ++i) {
    // With three difficulties, a text whose z holds two numbers stops here with a problem that
    // names /z. Once all six lists are long enough, the text is read a second time, into the fixed
    // arrays.
    if (members[i].Size() < kGameModeCount) {
      return fmt::format("{}: expected a number for each of the {} difficulties at /{}",
                         text.file.string(), kGameModeCount, lists.Type().memberNames[i]);
    }
  }
  return ReadTable(text, factors);
}

Rows AnyRows(std::size_t) { return {}; }
Rows ShipRows(std::size_t) { return {"listCharacterStarts", kShipClassCount}; }
Rows BossModeRows(std::size_t) { return {"lsBossConfig", kGameModeCount}; }
// The index is the boss number less one: index 3, boss 4, needs 9 guns. Resources past the eighth
// have no entry in kGunRows, and their guns are not counted.
Rows GunRows(std::size_t boss) { return {"BossGun", boss < kGunRows.size() ? kGunRows[boss] : 0}; }

template <class Table>
Problem ReadFolder(std::string_view folder, std::size_t atLeast, std::vector<Table>& tables,
                   Rows (*rowsOf)(std::size_t index) = AnyRows) {
  const std::vector<TextAsset> texts = Store().LoadAll(folder);
  if (texts.size() < atLeast) {
    return fmt::format("{}: expected at least {} resources, found {}",
                       Store().Locate(folder).string(), atLeast, texts.size());
  }
  // The whole folder is gathered here first, so one bad resource leaves `tables` as it was.
  // Position in the folder becomes the index, so the order that LoadAll gives decides which ship
  // or boss a table belongs to.
  std::vector<Table> fresh(texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (Problem problem = ReadTable(texts[i], fresh[i], rowsOf(i))) return problem;
  }
  tables = std::move(fresh);
  return std::nullopt;
}

template <class Read>
Problem WithResource(std::string_view path, Read read) {
  if (const std::optional<TextAsset> text = Store().Load(path)) return read(*text);
  return fmt::format("The table {} is missing from {}", path, Store().Root().string());
}

Problem ReadQuests(std::string_view path, ListQuestInfo& quests) {
  return WithResource(path, [&](const TextAsset& text) { return ReadTable(text, quests); });
}

// The arguments are evaluated before this runs, so an early failure does not keep the later tables
// from being read. It only decides which problem is reported.
Problem FirstOf(std::initializer_list<Problem> problems) {
  for (const Problem& problem : problems) {
    if (problem) return problem;
  }
  return std::nullopt;
}

}  // namespace

void LevelDataController::Awake() {
  Instance = this;
  if (Problem problem = ReadEverything()) Engine::Get().Fail(*problem);
}

// Also what is not needed until later: a broken table must be found before the saves are touched.
Problem LevelDataController::ReadEverything() {
  for (int i = 0; i < std::ssize(kPreloadedTables); ++i) {
    const auto read = [&](const TextAsset& text) { return ReadPreloadedTable(i, text); };
    if (Problem problem = WithResource(kPreloadedTables[i], read)) return problem;
  }
  // These two are read for the check alone and dropped on return; the other tables stay in the
  // members.
  std::vector<ListEnemyStats> enemies;
  LanguageKey texts;
  return FirstOf({ReadWakeTables(), ReadFolder(kEnemyStatsFolder, kEnemyKindCount, enemies),
                  Languages::Read(Languages::kEnglish, texts)});
}

Problem LevelDataController::ReadWakeTables() {
  // A braced list is evaluated from left to right, and this one depends on it: BossConfig needs as
  // many resources as lsBossConfig has, which the entry before it has just filled. Swapped, the
  // first start would compare with 0 and accept an empty folder.
  return FirstOf({
      ReadQuests("Stats/DailyMissonStat", dailyQuest),
      ReadQuests("Stats/AchievementStat", achieQuest),
      ReadFolder("Stats/Player", kShipCount, lsCharacters, ShipRows),
      ReadFolder("Stats/Boss", kBossCount, lsBossConfig, BossModeRows),
      ReadFolder("Stats/BossConfig", lsBossConfig.size(), ListBossConfig, GunRows),
      ReadEndlessStages(),
  });
}

Problem LevelDataController::ReadEndlessStages() {
  std::vector<Level> stages;
  if (Problem problem = ReadFolder("EndLess", 1, stages)) return problem;
  // Cleared only after the read has succeeded. Each stage has its own shared pointer, so a stage
  // already selected lives on in levelData.
  endLessModeData.clear();
  for (Level& stage : stages) endLessModeData.push_back(std::make_shared<Level>(std::move(stage)));
  return std::nullopt;
}

// Only the position links a case to its path in kPreloadedTables: index 2 is "Stats/ModeConfig",
// and so goes through ReadFactors. Moving a path there means moving its case here.
Problem LevelDataController::ReadPreloadedTable(int index, const TextAsset& text) {
  switch (index) {
    case 0:
      return ReadTable(text, loadedEquipStats, {"listEquipW", kEquipKindCount});
    case 1:
      return ReadTable(text, loadedEquipAmorStats, {"listEquipA", kEquipKindCount});
    case 2:
      return ReadFactors(text, modeLevel);
    case 3:
      return ReadTable(text, lsBackgroundConfig, {"Maps", kBackgroundCount});
    case 4:
      return ReadTable(text, listbaseDroneConfig, {"ListBaseDrone", kDroneCount});
    case 5:
      return ReadTable(text, endLessQuest, {"listQuestInfo", kEndlessMissionCount});
    default:
      return std::nullopt;
  }
}

void LevelDataController::StartLoading() {
  // If several tables fail, the log names the first in the order of ReadWakeTables.
  if (Problem problem = ReadWakeTables()) LogFailure("{}", *problem);
}

void LevelDataController::LoadText(int index, const TextAsset& text) {
  // A start that has failed has already said why.
  if (Engine::Get().IsQuitting()) return;
  if (Problem problem = ReadPreloadedTable(index, text)) LogFailure("{}", *problem);
}

std::shared_ptr<const Level> LevelDataController::getLevelFromData(int level) const {
  const GameType type = Global::Instance->Type;
  // These maps are loaded again on each call and not kept in a list: level 12 comes from "Map/12".
  if (type == GameType::Campaign || type == GameType::Try) {
    std::optional<Level> record = Store().LoadRecord<Level>(fmt::format("Map/{}", level));
    return record ? std::make_shared<Level>(std::move(*record)) : nullptr;
  }
  // Stages count from 1. With 20 of them, 1 reads element 0 and 20 reads element 19, while 0 and
  // 21 fall through to the log.
  if (level >= 1 && level <= std::ssize(endLessModeData)) return endLessModeData[level - 1];
  LogFailure("There is no endless stage {}", level);
  return nullptr;
}

void LevelDataController::SetLevelData(int level) {
  if (auto record = getLevelFromData(level)) levelData = std::move(record);
}

}  // namespace ember
