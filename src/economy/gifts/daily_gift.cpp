/*
 * The controller loads the gift table when it wakes, and the dialog reads it through Holder(), so
 * the controller must be awake first. Start fills one tile for each day, and ShowUp sets the claim
 * button. The state lives in the game data: numberOfDaily is the current step, counted from 0, and
 * isNewDaily says that its gift is unclaimed. A claim updates that data, saves it, and then
 * redraws just the tile that changed.
 */
#include "economy/gifts/daily_gift.h"

#include "data/audio/ui_sfx_controller.h"
#include "data/saves/data_controller.h"
#include "data/shared/common.h"
#include "screens/controls/claim_button.h"

namespace ember {
namespace {

// Keeps the grey of the days to come in tune with the blue around them.
constexpr Color kAheadTint = Color::Hex(0xa8c4ff);

GameData& Progress() { return DataController::Instance->Data; }
DailyGiftController& Holder() { return *DailyGiftController::Instance; }

// Without a table this is false, so OnClickReward returns before it reaches GiftOf or the tiles,
// which Start has then left empty. A negative numberOfDaily counts as no gift, as it would index
// before the first row.
bool IsGiftWaiting() {
  return Holder().loadedListReward && Progress().isNewDaily && Progress().numberOfDaily >= 0;
}

// Asked for only once the table has loaded.
const RewardInfo& GiftOf(int day) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access)
  return Holder().loadedListReward->dailyRewardConfig[day];
}

}  // namespace

void DailyGiftController::Awake() {
  Instance = this;
  loadedListReward = LoadPrizeTable<DailyConfig>(DailyConfig::kPath);
  dailyNoti->SetActive(IsGiftWaiting());
}

void DailyGiftUI::Start() {
  const bool hasTable = Holder().loadedListReward.has_value();
  group_parents->SetActive(hasTable);
  unavailable->SetActive(!hasTable);
  if (!hasTable) return;

  // Tiles are matched to days by their order here, so there must be at least kDailyGiftCount of
  // them, sorted by day.
  for (ShipItem* tile : group_parents->GetAllInChildren<ShipItem>()) lsItem.emplace_back(tile);
  for (int day = 0; day < kDailyGiftCount; ++day) ShowDay(day);
}

void DailyGiftUI::ShowUp(const std::string& content, bool isYesNo, bool isStatus) {
  SimplePopup::ShowUp(content, isYesNo, isStatus);
  if (!Progress().isNewDaily) Holder().isClick = true;
  EnableClaim(IsGiftWaiting() && Holder().activeReward);
}

void DailyGiftUI::OnClickReward() {
  PlaySound(&UISfxController::Sfx_Button);
  if (!IsGiftWaiting()) return;
  const int today = Progress().numberOfDaily;
  GrantPrize(GiftOf(today));
  // Cleared before the save, so that the gift and its claim are saved together, and before
  // ShowDay, which asks IsGiftWaiting again and must now draw the tile as done.
  Progress().isNewDaily = false;
  DataController::Instance->SaveLocalGameData();

  ShowDay(today);
  todayLight->SetActive(false);
  EnableClaim(false);
  Holder().dailyNoti->SetActive(false);
}

void DailyGiftUI::ShowDay(int day) {
  ShipItem& tile = *lsItem[day];
  tile.nameTxt->text = fmt::format("Day {}", day + 1);
  tile.descTxt->text = AmountCaption(GiftOf(day));
  Common::SetIconImageReward(*tile.iconImg, GiftOf(day).name, true);

  // Exactly one of the three holds. With numberOfDaily at 4, days 0 to 3 are done, day 4 waits
  // until its gift is claimed and is done afterwards, and days from 5 on are ahead.
  const bool ahead = day > Progress().numberOfDaily;
  const bool waiting = day == Progress().numberOfDaily && IsGiftWaiting();
  const bool done = !ahead && !waiting;
  tile.iconTick->object->SetActive(done);
  tile.iconSelected->sprite = done ? khung1 : khung2;
  tile.iconImg->look = tile.iconSelected->look = ahead ? Look::Grey : Look::Normal;
  tile.iconImg->color = tile.iconSelected->color = ahead ? kAheadTint : kWhite;
  if (waiting) {
    todayLight->SetParent(tile.object, Keep::Local);
    todayLight->SetActive(true);
  }
}

void DailyGiftUI::EnableClaim(bool enabled) {
  RewardDaily->SetEnabled(enabled);
  ShowClaimButton(*RewardDaily, enabled);
}

}  // namespace ember
