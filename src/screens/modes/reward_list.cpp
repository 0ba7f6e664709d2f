/*
 * Matches slots and rewards by index, so an empty list hides every slot, and rewards beyond the
 * last slot are not drawn.
 */
#include "screens/modes/reward_list.h"

#include "data/shared/common.h"

namespace ember {

void ShowRewards(std::span<const Ref<RewardItem>> slots, std::span<const RewardInfo> rewards) {
  for (size_t i = 0; i < slots.size(); ++i) {
    RewardItem& slot = *slots[i];
    slot.object->SetActive(i < rewards.size());
    if (i >= rewards.size()) continue;
    Common::SetIconImageReward(*slot.icon, rewards[i].name, false);
    slot.numberTxt->text = std::to_string(rewards[i].number);
  }
}

}  // namespace ember
