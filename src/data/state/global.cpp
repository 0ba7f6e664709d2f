/*
 * Keeps the level number and LevelDataController's record in step, starting from level 1.
 */
#include "data/state/global.h"

#include "data/tables/level_data_controller.h"

namespace ember {

void Global::Awake() {
  Instance = this;
  SetLevel(1);
}

void Global::SetLevel(int level) {
  level_ = level;
  LevelDataController::Instance->SetLevelData(level);
}

}  // namespace ember
