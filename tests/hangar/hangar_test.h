// The real game, with ways to stock the save and to look at the ship that the next battle flies.
#pragma once

#include <functional>

#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "support/game_test.h"

namespace ember {

class HangarTest : public GameTest {
 protected:
  static PlayerData& Player() { return DataController::Instance->Player; }
  static GameData& Progress() { return DataController::Instance->Data; }
  static PlayerAircraft& ShipInBattle() { return *UnitController::Instance->SamplePlayer; }

  void OpenHangar() { PLAY("wait 0.5\n tap Hangar\n wait 0.6"); }
  void RestartIntoBattle() { PLAY("restart\n wait 0.5\n battle campaign 1 easy\n wait 1"); }

  void InNextBattleAndAfterRestart(const std::function<void()>& check) {
    for (const std::string first : {"", "restart\n wait 0.5\n"}) {
      SCOPED_TRACE(first.empty() ? "in the next battle" : "after a restart");
      PLAY(first + "battle campaign 1 easy\n wait 1");
      check();
    }
  }
};

}  // namespace ember
