/*
 * Adds a number to the progress of the quest rows of one type, for daily quests and achievements
 * alike, and then asks for a save, even if no row matched.
 */
#include "data/saves/quest_counters.h"

#include <algorithm>
#include <span>

#include "data/saves/data_controller.h"
#include "data/tables/level_data_controller.h"

namespace ember::QuestCounters {
namespace {

void Count(const ListQuestInfo& table, std::span<Mission> progress, QuestEvent type, int number) {
  // Row n of the table belongs to entry n of the progress. The two may differ in length, so only
  // rows that both have are visited.
  const size_t rows = std::min(table.listQuestInfo.size(), progress.size());
  for (size_t row = 0; row < rows; ++row) {
    // A negative number marks a claimed row, and adding to it could wipe out the mark.
    const bool claimedToday = progress[row].process < 0;
    if (table.listQuestInfo[row].type == static_cast<int>(type) && !claimedToday) {
      AddClamped(progress[row].process, number);
    }
  }
  DataController::Instance->SaveLocalGameDataAtFrameEnd();
}

}  // namespace

void CheckMission(QuestEvent type, int number) {
  Count(LevelDataController::Instance->dailyQuest, DataController::Instance->Data.DailyMission,
        type, number);
}

void CheckAchievement(QuestEvent type, int number) {
  Count(LevelDataController::Instance->achieQuest, DataController::Instance->Data.AchieventMission,
        type, number);
}

}  // namespace ember::QuestCounters
