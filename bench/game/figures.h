// What the parts of game_bench share. Each prints its figures as lines of "name<tab>value".
#pragma once

#include <chrono>
#include <string_view>

#include <fmt/format.h>

#include "data/records/game_type.h"
#include "pilot/driver.h"

namespace ember {

inline void Report(std::string_view name, double value) { fmt::print("{}\t{:.3f}\n", name, value); }

class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(Clock::now() - start_).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point start_ = Clock::now();
};

// Enters a battle on the hardest setting, with that ship (from 1) at its best and two drones.
// Returns when the ship can be flown. It cannot die, so the fight is measured to its end.
void EnterHeavyBattle(pilot::Driver& driver, GameType type, int number, int ship);

// Without drawing.
void MeasureBossFights();
// These two need a display.
bool MeasureEmptyWindow();
bool MeasureWindowedGame();
// Level 1 and the heavy battles at 60 frames a second. Each battle's counted span lies between a
// line "begin NAME" and a line "end NAME".
bool MeasurePacedBattles();
// The frame that first opens the pause page of a battle.
bool MeasurePausePage();

}  // namespace ember
