// Holds every tuning table, and the record of the level that is selected. It wakes first of the
// persistent managers, and stops the start if a table is missing, malformed or short of rows; so
// users may index the tables by ship, class, boss, difficulty, drone and equipment id unchecked.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "data/records/level.h"
#include "data/tables/tables.h"
#include "engine/core/component.h"
#include "engine/storage/problem.h"

namespace ember {

struct TextAsset;

class LevelDataController : public Component {
 public:
  static constexpr std::string_view kEnemyStatsFolder = "Stats/Enemy";
  // What a preloader passes to LoadText, in the order of its index.
  static constexpr std::array<std::string_view, 6> kPreloadedTables = {
      "Stats/EquipW",           "Stats/EquipA",      "Stats/ModeConfig",
      "Stats/BackGroundConfig", "Stats/DroneConfig", "Stats/EndLessMissonStat"};

  static inline Ref<LevelDataController> Instance;

  void Awake() override;

  // Reads the quests, ships, bosses and endless stages again. A table that no longer reads is
  // logged, and keeps its rows.
  void StartLoading();
  // Replaces one of the preloaded tables. Any other index does nothing.
  void LoadText(int index, const TextAsset& text);

  // The campaign level of that number or, for the other game types, the endless stage. If there is
  // none, logs that and gives null.
  std::shared_ptr<const Level> getLevelFromData(int level) const;
  // Leaves `levelData` as it was if there is no such level.
  void SetLevelData(int level);

  // Never null. Copy the pointer to keep the record while another level is selected.
  std::shared_ptr<const Level> levelData = std::make_shared<Level>();
  std::vector<std::shared_ptr<const Level>> endLessModeData;

  std::vector<ListCharacterBaseData> lsCharacters;  // by ship number - 1
  std::vector<BaseBossConfig> ListBossConfig;       // by boss number - 1
  std::vector<ListBossModeConfig> lsBossConfig;     // likewise
  ListQuestInfo dailyQuest;
  ListQuestInfo achieQuest;

  ListEquipWeapon loadedEquipStats;
  ListEquipAmor loadedEquipAmorStats;
  ModeLevelConfig modeLevel;
  BackgroundConfig lsBackgroundConfig;
  ListBaseDroneConfig listbaseDroneConfig;
  ListQuestInfo endLessQuest;

 private:
  Problem ReadEverything();
  Problem ReadWakeTables();
  Problem ReadEndlessStages();
  Problem ReadPreloadedTable(int index, const TextAsset& text);
};

}  // namespace ember
