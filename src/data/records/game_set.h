// The tally of one battle, which the HUD and the result page show.
#pragma once

namespace ember {

struct GameSet {
  int Score = 0;
  float Time = 0;  // seconds of play
  int Gold = 0;
  int Star = 0;
  int Percent_blood = 0;  // hull left at the end
  int UnitsDestroyed = 0;
};

}  // namespace ember
