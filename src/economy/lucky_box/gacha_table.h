// The prizes of a lucky box, and the draw among them.
#pragma once

#include <string>
#include <vector>

#include "data/records/reward_info.h"

namespace ember {

struct RewardGacha {
  RewardKind id = RewardKind::None;
  int number = 0;
  std::string name;
  int Rate = 0;  // In percent.

  RewardInfo Prize() const { return {id, number, name}; }

  EMBER_FIELDS(RewardGacha, id, number, name, Rate)
};

struct ListRewardGacha {
  static constexpr int kHighestRoll = 100;

  std::vector<RewardGacha> listGiftReward;

  bool IsUsable() const;
  // Each entry takes as many rolls as its rate, counted from 1; the last one also takes any that
  // are left over. The list must not be empty.
  RewardInfo PrizeFor(int roll) const;

  EMBER_FIELDS(ListRewardGacha, listGiftReward)
};

}  // namespace ember
