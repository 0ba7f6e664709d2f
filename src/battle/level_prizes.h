// What a campaign level pays. The end of the battle grants these amounts, and the level popup and
// the result page show the same ones.
#pragma once

#include "data/records/game_type.h"

namespace ember {

struct LevelPrizes {
  int level = 1;
  GameMode mode = GameMode::Easy;
  bool isReplay = false;

  // With no arguments: before the gold of the battle itself and the gold technology's percentage.
  int Gold(int collected = 0, float bonusPercent = 0) const;
  int DronePieces() const;
  // For an entry of `listed` pieces in the level's rewards, which only a first clear pays.
  int ShipPieces(int listed) const;
};

}  // namespace ember
