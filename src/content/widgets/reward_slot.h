// The views of rewards that several screens share.
#pragma once

#include <string>

#include "content/widgets/kit.h"
#include "screens/controls/quest_item.h"
#include "screens/controls/reward_item.h"

namespace ember {

inline constexpr Vec2 kRewardSlotSize{88, 88};
inline constexpr float kQuestRowHeight = 116;

// A frame with an icon, and the amount along its lower edge.
RewardItem& AddRewardSlot(Object& parent,
                          const Placement& placement = place::Centre(kRewardSlotSize));

// The pulsing frame around a row that can be claimed. Starts hidden.
Object& AddClaimLight(Object& row);

// A row for a list at least 460 wide. Its claim button is named `buttonName`.
QuestItem& AddQuestRow(Object& list, std::string buttonName);

}  // namespace ember
