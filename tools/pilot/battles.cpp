/*
 * Fills in the global state and the player's aircraft for one battle, then asks for the battle
 * scene and plays a single frame.
 */
#include "pilot/battles.h"

#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "engine/core/world.h"
#include "screens/boot/scene_names.h"

namespace ember::pilot {

void EnterBattle(Driver& driver, GameType type, int number, GameMode mode) {
  Global& global = *Global::Instance;
  global.Type = type;
  global.Mode = mode;
  // Endless stage 3 is kept as 2, and the 3 also goes to SetLevel below, since only a boss takes
  // the other branch.
  if (type == GameType::Endless) global.EndlessMode = number - 1;
  if (type == GameType::Boss) {
    global.BossNumber = number;
  } else {
    global.SetLevel(number);
  }

  PlayerData& player = DataController::Instance->Player;
  const int ship = global.ShipSelected - 1;
  player.currentAircraft = Common::CharacterData(ship, player.PlayerAircraftLevels.at(ship),
                                                 player.PlayerClass.at(ship));

  Time::SetScale(1);
  World::Get().LoadScene(kBattleScene);
  driver.Step();
}

}  // namespace ember::pilot
