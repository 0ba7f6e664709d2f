/*
 * Plays a battle in two stretches, up to the boss and from there to the end, so that the boss's
 * share of the time can be measured.
 */
#include "career/sortie.h"

#include "battle/game_controller.h"
#include "battle/ship/player_aircraft.h"
#include "battle/unit_controller.h"
#include "pilot/autopilot.h"

namespace ember::pilot {
namespace {

// In seconds, and granted to each stretch separately.
constexpr float kPatience = 30 * 60;

}  // namespace

Sortie PlayBattle(Driver& driver, Hands hands) {
  const GameController& battle = *GameController::Instance;
  const auto playUntil = [&](const std::function<bool()>& enough) {
    if (hands == Hands::Autopilot) return Fly(driver, kPatience, enough);
    driver.WaitFor([&] { return battle.IsDecided() || enough(); }, kPatience);
  };
  playUntil([&] { return battle.idBoss != 0; });
  const float beforeBoss = battle.Game.Time;
  // Skipped if no boss came, which leaves bossSeconds at 0. Otherwise only a decision or kPatience
  // ends it.
  if (battle.idBoss != 0) playUntil([] { return false; });

  return {.outcome = battle.State(),
          .seconds = battle.Game.Time,
          .bossSeconds = battle.Game.Time - beforeBoss,
          .hull = UnitController::Instance->SamplePlayer->HealthFraction(),
          .stars = static_cast<int>(std::ranges::count(battle.MissionsMet(), true))};
}

}  // namespace ember::pilot
