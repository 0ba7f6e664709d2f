/*
 * Puts one row's emblem, progress and claim button into the state its list asks for. Every button
 * state passes through ShowButton, which drops the earlier press actions before ShowClaimable adds
 * its own.
 */
#include "screens/controls/quest_item.h"

#include <fmt/format.h>

#include <algorithm>

#include "screens/controls/claim_button.h"

namespace ember {

void QuestItem::ShowEmblem(const Sprite* sprite) {
  if (sprite == nullptr) return;
  emblem->sprite = sprite;
  emblem->object->SetActive(true);
  icon->object->SetLocalScale(0.5f);
  icon->object->SetLocalPosition({28, -28});
}

void QuestItem::ShowProgress(int count, int target) {
  process->text = fmt::format("{}/{}", count, target);
  // A target of zero fills the bar. Otherwise 3 of 4 gives 0.75, and 6 of 4 is clamped to 1 while
  // the text still reads 6/4.
  const float fraction = target > 0 ? static_cast<float>(count) / static_cast<float>(target) : 1;
  processBar->fillAmount = std::clamp(fraction, 0.0f, 1.0f);
}

void QuestItem::ShowCounting() { ShowButton(false); }

void QuestItem::ShowClaimed() {
  // Goes first because it restores the normal look, which would undo the grey set below.
  ShowButton(false);
  if (khungIcon) khungIcon->look = emblem->look = Look::Grey;
  if (iconButton) iconButton->sprite = GetSprite("tick");
  txtButton->text = "Claimed";
  processBar->fillAmount = 0;
  process->text.clear();
}

void QuestItem::ShowButton(bool claimable) {
  if (khungIcon) khungIcon->look = emblem->look = Look::Normal;
  button->SetActive(claimable);
  ShowClaimButton(*UIButton, claimable);
  UIButton->onPress.Clear();
}

}  // namespace ember
