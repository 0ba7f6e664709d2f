/*
 * Listens to the map's events and answers them with the start popup, and adds up the stars that
 * the map uses to lock and unlock levels. Awake hands this object to the map as its source of
 * progress, which has to come before Start resets the map.
 */
#include "screens/campaign/level_button_map.h"

#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "engine/core/log.h"
#include "engine/render/particle_control.h"
#include "screens/pages/page_names.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

void OpenStartPopup(int number) {
  // The type and level are set before the page is shown, so that it opens on the chosen level.
  Global::Instance->Type = GameType::Campaign;
  Global::Instance->SetLevel(number);
  UIServer::main->ShowPage(kSelectLevelPage);
}

}  // namespace

void LevelButtonMap::OnEnable() {
  LevelsMap::LevelSelected.Add(*this, &LevelButtonMap::OnLevelSelected);
  LevelsMap::LevelReached.Add(*this, &LevelButtonMap::OnLevelReached);
}

void LevelButtonMap::OnDisable() {
  // The events belong to the class and not to one map, so they would outlast this listener.
  LevelsMap::LevelSelected.Remove(*this);
  LevelsMap::LevelReached.Remove(*this);
}

void LevelButtonMap::Start() {
  LevelsMap::Instance->Reset();
  // Reset has just worked out lastLevel, so the effect must come after it.
  LevelsMap::OnEmitEffectLevel(LevelsMap::Instance->lastLevel, *buttonEffect);
}

int LevelButtonMap::LoadLevelStarsCount(int level) {
  // The level is a row counted from 0: level 1 is row 0. Rows outside the grid have no stars.
  if (level < 0 || level >= kStarGridRows) return 0;
  const GameData& progress = DataController::Instance->Data;
  int stars = 0;
  for (const StarGrid* grid : {&progress.EasyStar, &progress.HardStar, &progress.HellStar}) {
    for (const int earned : (*grid)[level]) AddClamped(stars, earned);
  }
  return stars;
}

void LevelButtonMap::OnLevelSelected(LevelsMap& /*sender*/, LevelReachedEventArgs level) {
  // Without confirmation the map moves its marker first, and OnLevelReached opens the popup on
  // arrival.
  if (Global::Instance->unable || !LevelsMap::GetIsConfirmationEnabled()) return;
  OpenStartPopup(level.Number);
}

void LevelButtonMap::OnLevelReached(LevelsMap& /*sender*/, LevelReachedEventArgs level) {
  Log("Level {} reached.", level.Number);
  LevelsMap::OnEmitEffectLevel(level.Number, *buttonEffect);
  OpenStartPopup(level.Number);
}

void LevelButtonMap::CompleteAllProgress() {
  for (int number = 1; number <= Global::Instance->MAX_LEVEL; ++number) {
    LevelsMap::CompleteLevel(number);
  }
  DataController::Instance->SaveLocalGameData();
  DataController::Instance->SaveLocal();
}

void LevelButtonMap::CompleteAllLevel() {
  if (LevelsMap::IsStarsEnabled()) CompleteAllProgress();
}

}  // namespace ember
