#include "economy/lucky_box/gacha_table.h"

#include <algorithm>
#include <cstdint>

namespace ember {

RewardInfo ListRewardGacha::PrizeFor(int roll) const {
  std::int64_t endValue = 0;
  const auto won =
      std::find_if(listGiftReward.begin(), listGiftReward.end() - 1, [&](const RewardGacha& entry) {
        endValue += entry.Rate;
        return roll <= endValue;
      });
  return {won->id, won->number, won->name};
}

}  // namespace ember
