// A fixture with the data layer's managers up and running on a fresh install: the real tables, both
// records, the sound channels and the English texts.
#pragma once

#include "data/managers.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "engine/storage/clock.h"
#include "engine/storage/settings.h"
#include "services/backend/connectivity.h"
#include "support/engine_test.h"

namespace ember {

class DataTest : public EngineTest {
 protected:
  void SetUp() override { Boot(); }

  // Wakes the managers at noon of `today`, and plays their first frame.
  void Boot() {
    engine->Clock().SetManual(true);
    engine->Clock().Set(today.AddSeconds(12 * 60 * 60));
    // An address that fails at once, so that no test waits for a backend.
    engine->Settings().SetString(kProbeUrlSetting, "offline");
    AddDataManagers(World::Get().KeptRoot());
    Step();
  }

  // Quits, and starts the game again on the same saves.
  void Reboot() {
    Restart();
    Boot();
  }

  static DataController& Saves() { return *DataController::Instance; }
  static PlayerData& Player() { return Saves().Player; }
  static GameData& Progress() { return Saves().Data; }
  static LevelDataController& Tables() { return *LevelDataController::Instance; }

  DateTime today = DateTime::FromDate(2026, 3, 5);
};

}  // namespace ember
