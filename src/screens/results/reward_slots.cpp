/*
 * Writes rewards into the page's row of slots, by position. ShowCampaign puts gold and drone
 * pieces in front of the level's list, a boss's list starts at the first slot, and both lists go
 * through Show, which picks icon and amount by kind before ShowSlot makes the slot visible.
 */
#include "screens/results/reward_slots.h"

#include "battle/game_controller.h"
#include "battle/level_prizes.h"
#include "data/shared/common.h"
#include "data/state/global.h"
#include "screens/controls/reward_item.h"
#include "screens/results/result_ui.h"

namespace ember {
namespace {

LevelPrizes Prizes() {
  return {Global::Instance->Level(), Global::Instance->Mode, GameController::Instance->isReplay};
}

}  // namespace

void RewardSlots::ShowCampaign(int gold) {
  ShowGold(gold);
  // Gold is in slot 0 and drone pieces in slot 1, so the level's own list runs from slot 2.
  ShowSlot(kDronePiecesSlot, "drone pieces", Prizes().DronePieces());
  ShowList(kDronePiecesSlot + 1);
}

void RewardSlots::ShowList(size_t firstSlot) {
  size_t slot = firstSlot;
  // The slot moves on after every entry, shown or not, so each keeps the place its position in the
  // list gives it.
  for (const RewardInfo& reward : GameController::RewardList()) Show(reward, slot++);
}

void RewardSlots::Show(const RewardInfo& reward, size_t index) {
  const GameController& battle = *GameController::Instance;
  // Entries beyond the last slot are dropped. This has to precede the replay line, which already
  // uses the index.
  if (index >= page_.rewardItems.size()) return;
  // On a replay the slot is hidden, whatever the entry's kind.
  if (battle.isReplay) return page_.rewardItems[index]->object->SetActive(false);

  if (reward.id == RewardKind::Gems) {
    ShowSlot(index, "Gem", reward.number);
  } else if (reward.id == RewardKind::ShipPieces) {
    Log("{}", reward.name);
    const bool isScaled = Global::Instance->Type == GameType::Campaign;
    // Ship pieces are worked out from level, mode and replay in the campaign; elsewhere the
    // entry's number is shown as it stands.
    ShowSlot(index, reward.name, isScaled ? Prizes().ShipPieces(reward.number) : reward.number);
  } else if (reward.id == RewardKind::Equipment) {
    // The entry says only that there is equipment; the piece comes from the battle. With id 5 the
    // icon is "w_5" when equipIndex is 0 and "a_5" otherwise.
    const EquipData& piece = battle.equipReward;
    // An entry grants one piece, whatever its number and the difficulty.
    ShowSlot(index, fmt::format("{}_{}", battle.equipIndex == 0 ? 'w' : 'a', piece.id), 1);
    Image& frame = *page_.rewardItems[index]->Manhghep;
    Common::SetIconImageReward(frame, fmt::format("Class_{}", piece.classEquip), false);
    frame.object->SetActive(true);
  }
}

// Does no range check of its own: Show has checked the index, and the fixed slots 0 and 1 need a
// page with at least two.
void RewardSlots::ShowSlot(size_t index, const std::string& icon, int amount) {
  RewardItem& slot = *page_.rewardItems[index];
  Common::SetIconImageReward(*slot.icon, icon, false);
  slot.numberTxt->text = std::to_string(amount);
  slot.object->SetActive(true);
  // The row starts hidden, so the first slot filled brings it into view.
  page_.rewardRow->SetActive(true);
}

}  // namespace ember
