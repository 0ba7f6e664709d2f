/*
 * Sizes the calendar's cells, loads its prize list and makes sure that the stored list of days is
 * not empty.
 */
#include "economy/gifts/daily_gift_popup.h"

#include "data/state/setting_keys.h"
#include "engine/storage/resources.h"

namespace ember {

void DailyGiftPopup::Awake() {
  // A layout 656 wide gets cells of 120, and one of 1312 gets 240.
  constexpr float kCellShareOfWidth = 120.0f / 656;
  contentLayout->cellSize = Vec2(RectOf(*contentLayout->object).Size().x * kCellShareOfWidth);
}

void DailyGiftPopup::Start() {
  prizes = Engine::Get().Resources().LoadRecord<MissonPrizeDataList>(meta).value_or(prizes);
  dayGift = setting::kDailyGift.Get();
  // Only an empty list is filled, with 28 zeros; one that has entries is kept as it is.
  if (!dayGift.empty()) return;
  dayGift.resize(kDayCount);
  setting::kDailyGift.Set(dayGift);
}

}  // namespace ember
