// The stars and the score of a result page: each mission row lit or dark, the earned stars
// dropping in one by one whenever nothing covers the page, and the score counting up.
#pragma once

#include <array>
#include <functional>

#include "engine/core/routine.h"

namespace ember {

class ResultUI;

class MissionStars {
 public:
  static constexpr size_t kMissions = 3;
  using Earned = std::array<bool, kMissions>;

  explicit MissionStars(ResultUI& page) : page_(page) {}

  void Show(const Earned& earned);
  // Nothing waits for this. `isCovered` holds while another page or the reveal lies over this one.
  Routine Land(Earned earned, std::function<bool()> isCovered);
  void CountScore(int score);

 private:
  ResultUI& page_;
};

}  // namespace ember
