// A fixture for what follows a battle: it enters one, and decides it without playing it.
#pragma once

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "data/tables/level_data_controller.h"
#include "services/analytics/analytics.h"
#include "support/game_test.h"

namespace ember {

class BattleEndTest : public GameTest {
 protected:
  struct Showing {
    float hull = 1;
    int escaped = 0;
  };

  static GameController& Battle() { return *GameController::Instance; }
  static PlayerData& Player() { return DataController::Instance->Player; }
  static GameData& Progress() { return DataController::Instance->Data; }

  // Up to the ready sign, with these rewards in place of the level's own.
  void Enter(std::string_view battle, std::vector<RewardInfo> rewards = {}) {
    PLAY(fmt::format("battle {}\n wait 1\n until state == IsPlaying 5", battle));
    auto level = std::make_shared<Level>(*LevelDataController::Instance->levelData);
    level->Reward = std::move(rewards);
    LevelDataController::Instance->levelData = level;
  }

  static void Win(Showing showing) {
    BaseUnitData& ship = UnitController::Instance->SamplePlayer->Data;
    ship.HP = 100;
    ship.CurrentHP = 100 * showing.hull;
    Battle().AllEnemyCount = Battle().EnemyPlayerKill + showing.escaped;
    Battle().End(GameState::Win);
  }
  static void Win() { Win({}); }

  // One parameter of every analytics event so far that has it.
  static std::vector<int> Reported(const std::string& parameter) {
    std::vector<int> values;
    std::ifstream file(Engine::Get().Config().home / AnalyticsClient::kFileName);
    for (std::string line; std::getline(file, line);) {
      const auto parameters = nlohmann::json::parse(line).value("parameters", nlohmann::json());
      if (parameters.contains(parameter)) values.push_back(parameters[parameter]);
    }
    return values;
  }
};

}  // namespace ember
