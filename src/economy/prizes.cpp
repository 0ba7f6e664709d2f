/*
 * Decides which prizes can be granted, grants them, and carries the gems paid for them. TakeGems
 * enters the gems in GemDeposit and takes them from the player; then either GrantPrize settles the
 * payment or its destructor gives them back. Both ways set gems_ to 0, so no payment counts twice.
 */
#include "economy/prizes.h"

#include "data/records/player_data.h"
#include "data/saves/data_controller.h"
#include "data/saves/gem_deposit.h"
#include "data/shared/common.h"
#include "data/state/notifications.h"
#include "screens/hub/main_ui_controller.h"

namespace ember {

bool IsGrantable(const RewardInfo& prize) {
  const int named = Common::NumberInName(prize.name).value_or(0);
  // Equipment is judged by the number in its name alone, so its amount may be 0. A name without a
  // number counts as 0 and fails.
  if (IsEquipment(prize)) return named >= 1;
  if (prize.id < RewardKind::Gold || prize.number <= 0) return false;
  if (prize.id == RewardKind::ShipPieces) return named >= 1 && named <= kShipCount;
  if (prize.id == RewardKind::PowerUpItem) return named >= 1 && named <= kItemTypeCount;
  return true;
}

GemPayment& GemPayment::operator=(GemPayment&& other) noexcept {
  // Whatever this payment still holds goes back before it takes over the other's gems. Assigning
  // it to itself must not do that, as its prize is still to come.
  if (this != &other) {
    GiveBack();
    gems_ = std::exchange(other.gems_, 0);
  }
  return *this;
}

GemPayment::GemPayment(int gems) : gems_(gems) { GemDeposit::Get().gems_ += gems; }

void GemPayment::Settle() { GemDeposit::Get().gems_ -= std::exchange(gems_, 0); }

void GemPayment::GiveBack() {
  if (gems_ == 0) return;
  // Copied first, because Settle sets gems_ to 0.
  const int gems = gems_;
  Settle();
  // The saved record has kept them all along, so there is nothing to write.
  if (!DataController::Instance) return;
  AddClamped(DataController::Instance->Player.TotalDiamond, gems);
  kSetPlayerInfoUI.Post();
}

GemPayment TakeGems(int gems) {
  // Entered in the deposit before the player loses the gems, so that a write made during Reward
  // already finds them there.
  GemPayment payment(gems);
  Common::Reward({.id = RewardKind::Gems, .number = -gems}, false);
  return payment;
}

void GrantPrize(const RewardInfo& prize, GemPayment payment) {
  payment.Settle();
  if (IsEquipment(prize)) {
    Common::RandomEquip(prize);
  } else {
    Common::Reward(prize, false);
  }
}

std::string AmountCaption(const RewardInfo& prize) {
  if (IsEquipment(prize)) return "Gear";
  const bool isCurrency = prize.id == RewardKind::Gold || prize.id == RewardKind::Gems;
  return (isCurrency ? "" : "x") + MainUIController::GetFriendlyNumber(prize.number);
}

}  // namespace ember
