// A fixture that plays a level of the test's own making in the real battle scene, with the ship out
// of the fight.
#pragma once

#include <fmt/format.h>

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "pilot/battles.h"
#include "support/game_test.h"

namespace ember {

class WaveTest : public GameTest {
 protected:
  static GameController& Game() { return *GameController::Instance; }
  static UnitController& Units() { return *UnitController::Instance; }
  static PlayerAircraft& Ship() { return *Units().SamplePlayer; }
  static BaseEnemy& Enemy(size_t index = 0) { return *Units().lsObjInSquad.at(index); }
  static size_t EnemyCount() { return Units().lsObjInSquad.size(); }

  // Units that come down from (0, 8) to (0, 2) and hover there.
  static EnemyTypes Group(int id, int amount = 1) {
    return {.ID = id,
            .IdSprite = fmt::format("{}-1", id),
            .Type = "PathLoop",
            .PathName = "Path21",
            .LoopName = "Loop3",
            .Amount = amount,
            .row = 8,
            .BulletSpeed = 4};
  }

  // Returns in the frame in which the first wave is spawned.
  void Begin(Level level, GameType type = GameType::Campaign) {
    pilot::EnterBattle(driver, type, 1, GameMode::Easy);
    Units().levelData = std::make_shared<Level>(std::move(level));
    Units().GetDataFromConfig(*Units().levelData);
    ASSERT_TRUE(driver.WaitFor([] { return Ship().IsAttackStarted; }, 10));
    Ship().StopFire();
    Ship().IsActive = false;
  }
  void Begin(std::vector<Wave> waves) { Begin(Level{.waves = std::move(waves)}); }

  static void Kill(BaseEnemy& enemy) { enemy.OnHit(enemy.Data.CurrentHP, false); }

  void ClearWave() {
    const int wave = Game().currentWave;
    Units().ForEachEnemy(Kill);
    ASSERT_TRUE(driver.WaitFor([wave] { return Game().currentWave > wave; }, 1));
  }

  bool Reaches(GameState state, float seconds) {
    return driver.WaitFor([state] { return Game().State() == state; }, seconds);
  }
};

}  // namespace ember
