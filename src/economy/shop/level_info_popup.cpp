/*
 * Lets the player take power-ups and one trial ship out of the saved stock, and offers to sell
 * what has run out. A tap either moves one unit between stock and taken, or calls Offer, which
 * records the choice in isShipTry_ and buyId_ for the price, the purchase and the shortage
 * message. A purchase or a paid video adds one unit to the stock and then repeats the tap, so the
 * new unit is taken at once.
 */
#include "economy/shop/level_info_popup.h"

#include <fmt/format.h>

#include "data/saves/data_controller.h"
#include "data/state/global.h"
#include "economy/shop/coin_confirm_popup.h"
#include "economy/shop/vip.h"
#include "screens/dialogs/message_popup.h"
#include "screens/home/home_bottom_bar.h"
#include "screens/pages/ui_server.h"

namespace ember {
namespace {

constexpr Color kTaken{1, 0, 0, 1};
constexpr int kHomeShopScreen = 3;
constexpr int kShipTryVideo = 2;

PlayerData& Player() { return DataController::Instance->Player; }

bool IsFree(int ship) { return ship < VipReward::numberFreeShipOnStart; }

// Free ships are not counted, so choosing or releasing one leaves the record alone.
void AddTries(int ship, int count) {
  if (!IsFree(ship)) AddClamped(Player().NumberOfTryShip[ship], count);
}

}  // namespace

void LevelInfoPopup::Start() {
  Instance = this;
  // It begins with nothing taken. What was ticked elsewhere has been paid for, so it goes back.
  for (int id = 0; id < kItemTypeCount; ++id) {
    // The exchange reads the taken count and clears it in one step: 3 in stock and 2 taken become
    // 5 and 0.
    AddClamped(Player().SpecialItems[id], std::exchange(Player().SpecialItemsUsed[id], 0));
  }
  Refresh();
}

void LevelInfoPopup::Update() {
  // The flag is cleared as it is read, so one paid video gives one trial.
  if (std::exchange(isWatchToAds, false)) OnWatchAds();
}

void LevelInfoPopup::OnButtonItemStart(int id) {
  int& stock = Player().SpecialItems[id];
  int& taken = Player().SpecialItemsUsed[id];
  // An empty stock leads to an offer only if nothing is taken; a taken last unit can still be put
  // back.
  if (taken == 0 && stock <= 0) return Offer(false, id);
  // The tap is a toggle. From 3 in stock and 0 taken it gives 2 and 1, and the next tap gives 3
  // and 0 again.
  const int change = taken > 0 ? -1 : 1;
  taken += change;
  AddClamped(stock, -change);
  Refresh();
}

void LevelInfoPopup::OnButtonShip() {
  shipTryPopup->SetActive(true);
  Refresh();
}

void LevelInfoPopup::OnButtonShipOnclick(int id) {
  const bool releases = shipIdUse == id;
  // Releasing the chosen ship needs no try left, so it is let through even at zero.
  if (!releases && !IsFree(id) && Player().NumberOfTryShip[id] <= 0) return Offer(true, id);
  // The old ship gets its try back before the new one is charged. On a release shipIdUse is empty
  // by the second test, so nothing is charged.
  if (shipIdUse) AddTries(*shipIdUse, 1);
  shipIdUse = releases ? std::nullopt : std::optional(id);
  if (shipIdUse) AddTries(id, -1);
  Refresh();
}

void LevelInfoPopup::Offer(bool isShipTry, int id) {
  // Both fields must be set before Price() is called below, since it reads them.
  isShipTry_ = isShipTry;
  buyId_ = id;
  UIServer::main->ShowCurrentPage(coinConfirm->object->name);
  coinConfirm->SetInfo(!isShipTry, id, Price());
  coinConfirm->ShowUp("", true, false);
  coinConfirm->txtBtnNo->text = isShipTry ? "Video ads" : "No";
  coinConfirm->SetOnButtonYes(*this, &LevelInfoPopup::OnButtonBuyYes);
  coinConfirm->SetOnButtonNo(
      *this, isShipTry ? &LevelInfoPopup::OnButtonBuyNo : &LevelInfoPopup::CloseOffer);
}

void LevelInfoPopup::CloseOffer() {
  // The offer is hidden only while it is still the current page, so that a late call leaves
  // another page alone.
  if (UIServer::main->currentPage == coinConfirm->object->name) coinConfirm->Hide();
}

void LevelInfoPopup::OnButtonBuyYes() {
  CloseOffer();
  if (Player().TotalCoin <= Price()) return ShowShortage();
  Player().TotalCoin -= Price();
  GiveOffered();
  DataController::SetInfoUser();
  // Saved once, after both the payment and the goods, so the stored record does not hold one
  // without the other.
  DataController::Instance->SaveLocal();
}

void LevelInfoPopup::OnButtonBuyNo() {
  // This only asks for the video. The trial is given later, when isWatchToAds is set and Update
  // calls OnWatchAds.
  Global::Instance->WatchVideoAdsIndex = kShipTryVideo;
  Global::Instance->clickAds = true;
}

void LevelInfoPopup::OnWatchAds() {
  CloseOffer();
  if (isShipTry_) GiveOffered();
}

void LevelInfoPopup::GiveOffered() {
  if (isShipTry_) {
    // The added try is spent again by the tap that follows: 0 becomes 1, then 0 with the ship
    // chosen.
    AddTries(buyId_, 1);
    OnButtonShipOnclick(buyId_);
  } else {
    AddClamped(Player().SpecialItems[buyId_], 1);
    OnButtonItemStart(buyId_);
  }
}

void LevelInfoPopup::ShowShortage() {
  MessagePopup& message = *MessagePopup::instance;
  message.ShowCurrentPage();
  message.ShowUp(fmt::format("Your {} are not enough ! Do you want to get anymore ?",
                             isShipTry_ ? "golds" : "coin"),
                 false, true);
  message.AddOnButtonOK(*this, [this] {
    HomeBottomBar::Instance->SwitchScreen(kHomeShopScreen);
    if (coinConfirm->shopUi) coinConfirm->shopUi->OnButtonTab(ShopUI::kGold);
  });
}

void LevelInfoPopup::Refresh() {
  for (int id = 0; id < kItemTypeCount; ++id) {
    items[id].image->color = Player().SpecialItemsUsed[id] > 0 ? kTaken : kWhite;
    items[id].count->text = std::to_string(Player().SpecialItems[id]);
  }
  for (int id = 0; id < kShipCount; ++id) {
    ships[id].image->color = shipIdUse == id ? kTaken : kWhite;
    ships[id].count->text = fmt::format("x{}", Player().NumberOfTryShip[id]);
  }
  // With no ship chosen, the picture of ship 0 is shown.
  chosenShip->sprite = ships[shipIdUse.value_or(0)].image->sprite;
}

}  // namespace ember
