// The row of reward slots on a result page, and what each kind of reward shows in one. All of it
// was granted before the page opened; the slots only tell.
#pragma once

#include <string>

#include "data/records/reward_info.h"

namespace ember {

class ResultUI;

class RewardSlots {
 public:
  static constexpr size_t kGoldSlot = 0;
  static constexpr size_t kDronePiecesSlot = 1;

  explicit RewardSlots(ResultUI& page) : page_(page) {}

  // The gold, the drone pieces, then the level's own rewards.
  void ShowCampaign(int gold);
  // The level's or the boss's rewards, from `firstSlot` on.
  void ShowList(size_t firstSlot);
  // A kind that the slots do not know leaves its slot as it is.
  void Show(const RewardInfo& reward, size_t index);
  void ShowGold(int gold) { ShowSlot(kGoldSlot, "Gold", gold); }

 private:
  void ShowSlot(size_t index, const std::string& icon, int amount);

  ResultUI& page_;
};

}  // namespace ember
