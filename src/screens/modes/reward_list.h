// Fills the reward slots of the screens that lead into a battle.
#pragma once

#include <span>

#include "data/records/reward_info.h"
#include "screens/controls/reward_item.h"

namespace ember {

// One slot for each reward, as far as they go. The rest are hidden.
void ShowRewards(std::span<const Ref<RewardItem>> slots, std::span<const RewardInfo> rewards);

}  // namespace ember
