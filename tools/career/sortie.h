// One battle, played to its end and measured.
#pragma once

#include "battle/game_state.h"
#include "pilot/driver.h"

namespace ember::pilot {

enum class Hands { Autopilot, Off };

struct Sortie {
  GameState outcome = GameState::IsPlaying;  // Still that if the battle would not end.
  float seconds = 0;
  float bossSeconds = 0;  // The part of them that a level's closing boss took.
  float hull = 0;         // The share that was left.
  int stars = 0;

  bool Won() const { return outcome == GameState::Win; }
  bool Lost() const { return outcome == GameState::Lose; }
};

// Plays the battle that has been entered. An offer to revive is left to run out.
Sortie PlayBattle(Driver& driver, Hands hands = Hands::Autopilot);

}  // namespace ember::pilot
