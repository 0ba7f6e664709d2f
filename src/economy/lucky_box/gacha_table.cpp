/*
 * Checks that a prize table can be drawn from, and turns a roll into a prize by adding up the
 * rates until they reach it.
 */
#include "economy/lucky_box/gacha_table.h"

#include <algorithm>
#include <cstdint>

#include "economy/prizes.h"

namespace ember {

bool ListRewardGacha::IsUsable() const {
  return !listGiftReward.empty() && std::ranges::all_of(listGiftReward, [](const auto& entry) {
    return entry.Rate >= 0 && IsGrantable(entry.Prize());
  });
}

RewardInfo ListRewardGacha::PrizeFor(int roll) const {
  std::int64_t endValue = 0;
  // The search leaves out the last entry, so finding nothing yields that entry. With rates of 50,
  // 30 and 20, a roll of 60 passes 50 and stops at 80, the second entry.
  const auto won =
      std::find_if(listGiftReward.begin(), listGiftReward.end() - 1, [&](const RewardGacha& entry) {
        endValue += entry.Rate;
        return roll <= endValue;
      });
  return won->Prize();
}

}  // namespace ember
