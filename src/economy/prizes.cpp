#include "economy/prizes.h"

#include "data/records/player_data.h"
#include "data/saves/gem_deposit.h"
#include "data/shared/common.h"
#include "screens/hub/main_ui_controller.h"

namespace ember {

bool IsGrantable(const RewardInfo& prize) {
  const int named = Common::NumberInName(prize.name).value_or(0);
  if (IsEquipment(prize)) return named >= 1;
  if (prize.id < RewardKind::Gold || prize.number <= 0) return false;
  if (prize.id == RewardKind::ShipPieces) return named >= 1 && named <= kShipCount;
  if (prize.id == RewardKind::PowerUpItem) return named >= 1 && named <= kItemTypeCount;
  return true;
}

void GrantPrize(const RewardInfo& prize) {
  GemDeposit::Get().gems = 0;
  if (IsEquipment(prize)) {
    Common::RandomEquip(prize);
  } else {
    Common::Reward(prize, false);
  }
}

void TakeGems(int gems) {
  GemDeposit::Get().gems += gems;
  Common::Reward({.id = RewardKind::Gems, .number = -gems}, false);
}

std::string AmountCaption(const RewardInfo& prize) {
  if (IsEquipment(prize)) return "Gear";
  const bool isCurrency = prize.id == RewardKind::Gold || prize.id == RewardKind::Gems;
  return (isCurrency ? "" : "x") + MainUIController::GetFriendlyNumber(prize.number);
}

}  // namespace ember
