// The tables of the two kinds of gift.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include "data/records/game_data.h"
#include "economy/prizes.h"

namespace ember {

// One gift for each step of online time.
struct ListReward {
  static constexpr std::string_view kPath = "Stats/OnlineReward";

  std::vector<RewardInfo> listGiftReward;

  bool IsUsable() const {
    return listGiftReward.size() >= kOnlineGiftCount &&
           std::ranges::all_of(listGiftReward, IsGrantable);
  }

  EMBER_FIELDS(ListReward, listGiftReward)
};

// One gift for each day of the ladder.
struct DailyConfig {
  static constexpr std::string_view kPath = "Stats/DailyReward";

  std::vector<RewardInfo> dailyRewardConfig;

  bool IsUsable() const {
    return dailyRewardConfig.size() >= kDailyGiftCount &&
           std::ranges::all_of(dailyRewardConfig, IsGrantable);
  }

  EMBER_FIELDS(DailyConfig, dailyRewardConfig)
};

}  // namespace ember
