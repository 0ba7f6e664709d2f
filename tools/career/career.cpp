/*
 * Plays the levels in order through the game's own screens and tabulates the results. For each
 * attempt PlayLevel outfits the ship, enters the level, has PlayBattle fight it and restarts the
 * game. PlayCareer stops at the first level that stays unbeaten, so that level is the last row.
 */
#include "career/career.h"

#include <fmt/format.h>

#include "career/outfitting.h"
#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "pilot/script.h"

namespace ember::pilot {
namespace {

CareerStep PlayLevel(Driver& driver, const Habits& habits, int level) {
  CareerStep step{.level = level};
  // A fresh Sortie counts as not won, so there is at least one attempt. Later ones overwrite
  // `last`, which ends up holding the final battle.
  while (step.attempts < kMostAttempts && !step.last.Won()) {
    ++step.attempts;
    if (habits.upgrades) Outfit(driver);
    const PlayerData& player = DataController::Instance->Player;
    // Read after outfitting, so that the step records the ship as it flew.
    step.shipLevel = player.PlayerAircraftLevels.front();
    step.shipClass = player.PlayerClass.front();

    MustPlay(driver, fmt::format("wait 0.5\n tap Level {}\n tap Easy\n tap Play", level));
    MustPlay(driver, "until scene == Game 5");
    step.last = PlayBattle(driver, habits.hands);
    // Neither won nor lost means that PlayBattle ran out of patience.
    if (!step.last.Won() && !step.last.Lost()) {
      throw Failure(fmt::format("level {} would not end", level));
    }
    // Closing the game declines every offer on the result page, and proves the save.
    MustPlay(driver, "until page != default 10\n wait 2\n restart");
  }
  return step;
}

}  // namespace

std::vector<CareerStep> PlayCareer(Driver& driver, const Habits& habits) {
  std::vector<CareerStep> steps;
  for (int level = 1; level <= Global::Instance->MAX_LEVEL; ++level) {
    steps.push_back(PlayLevel(driver, habits, level));
    if (!steps.back().last.Won()) break;
  }
  return steps;
}

std::string CareerTable(const std::vector<CareerStep>& steps) {
  static constexpr char kRow[] = "{:>5} {:>8} {:>7} {:>4} {:>4} {:>5} {:>4} {:>5}\n";
  std::string table =
      fmt::format(kRow, "level", "attempts", "seconds", "boss", "hull", "stars", "ship", "class");
  for (const auto& [level, attempts, last, shipLevel, shipClass] : steps) {
    table += fmt::format(kRow, level, attempts, std::lround(last.seconds),
                         std::lround(last.bossSeconds), std::lround(100 * last.hull), last.stars,
                         shipLevel, "DCBA"[static_cast<int>(shipClass)]);
  }
  return table;
}

}  // namespace ember::pilot
