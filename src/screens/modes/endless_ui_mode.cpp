#include "screens/modes/endless_ui_mode.h"

#include "data/saves/data_controller.h"
#include "data/tables/level_data_controller.h"

namespace ember {

void EndLessUIMode::CheckMission(int type, int number) {
  const auto& table = LevelDataController::Instance->endLessQuest.listQuestInfo;
  auto& missions = DataController::Instance->Data.EndLessMission;
  const bool keepsBest = type % 2 != 0;
  for (size_t i = 0; i < std::min(table.size(), missions.size()); ++i) {
    if (table[i].type != type + 1) continue;
    int& process = missions[i].process;
    if (keepsBest) {
      process = std::max(process, number);
    } else if (process >= 0) {
      AddClamped(process, number);
    }
  }
  DataController::Instance->SaveLocalGameData();
}

}  // namespace ember
