/*
 * Draws the state of one quest row: its progress, and a button that is counting, claimable or
 * claimed. Every state starts from ShowButton, which resets looks and press handlers.
 */
#include "economy/quests/quest_item.h"

#include <fmt/format.h>

#include <algorithm>

namespace ember {

void QuestItem::ShowProgress(int count, int target) {
  process->text = fmt::format("{}/{}", count, target);
  // A target of zero counts as reached, which avoids a division by zero. 30 of 20 gives 1.5,
  // clamped to a full bar.
  const float fraction = target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1;
  processBar->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

void QuestItem::ShowCounting() { ShowButton(false); }

void QuestItem::ShowClaimed() {
  ShowButton(false);
  // Must follow ShowButton, which sets the icon back to normal.
  khungIcon->look = Look::Grey;
  txtButton->text = "Claimed";
  process->text.clear();
}

void QuestItem::ShowButton(bool claimable) {
  khungIcon->look = Look::Normal;
  button->SetActive(claimable);
  UIButton->avatar->look = claimable ? Look::Normal : Look::Grey;
  // A handler for claiming has to be added after this call, or it is lost here.
  UIButton->onPress.Clear();
}

}  // namespace ember
