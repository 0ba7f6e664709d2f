// What lies over the three difficulty buttons of the level popup and of the boss panel.
#pragma once

#include <array>

#include "data/records/game_type.h"
#include "engine/ui/rect_transform.h"

namespace ember {

struct DifficultyButtons {
  // By GameMode. A cover dims its button, and blocks it while the difficulty is locked.
  std::array<Ref<Object>, kGameModeCount> modeCover;
  std::array<Ref<Object>, kGameModeCount> modeClock;  // The locks.

  void Show(int chosen, const std::array<bool, kGameModeCount>& open) const {
    for (int mode = 0; mode < kGameModeCount; ++mode) {
      modeCover[mode]->SetActive(mode != chosen || !open[mode]);
      RectOf(*modeCover[mode]).takesTouches = !open[mode];
      modeClock[mode]->SetActive(!open[mode]);
    }
  }
};

}  // namespace ember
